#pragma once
// The palette of the name painting, the element "patterns" of config.xml: one "pattern" element per
// option, in file order, its attribute "type" (0 a picture, 1 a colour) and its text the value: a
// colour as "red,green,blue[,alpha]" in bytes, or the id of one of the activity's pictures.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"
#include "engine/xml/mapper.h"

namespace Common::Logic {
class Activity;
}

namespace a_7_2_1::DataModel {

enum class PatternType { Texture = 0, Color = 1 };

class PatternData {
 public:
  // Type 0 is a picture, 1 a colour; other numbers are neither.
  int TypeNumber() const { return type; }
  bool IsTexture() const { return type == static_cast<int>(PatternType::Texture); }
  bool IsColor() const { return type == static_cast<int>(PatternType::Color); }
  const std::string& Value() const { return value; }

  // The colour the value gives, read once. A value that is not three or four bytes warns "Pattern:
  // Not valid color" (once) and gives white.
  engine::Color GetColor();
  // The activity's picture named by the value, fetched once.
  engine::TexturePtr GetTexture(const Common::Logic::Activity& activity);

  void Serialize(engine::xml::Mapper& m);

  // Read as a number, so that one entry of an unknown type does not lose the whole palette.
  int type = static_cast<int>(PatternType::Color);
  std::string value;

 private:
  bool colorRead_ = false;
  engine::Color color_ = engine::Color::White();
  bool textureRead_ = false;
  engine::TexturePtr texture_;
};

class PatternsData {
 public:
  static constexpr std::string_view kXmlRoot = "patterns";

  std::vector<PatternData>& Patterns() { return patterns; }

  void Serialize(engine::xml::Mapper& m) { m.Repeated("pattern", patterns); }

  std::vector<PatternData> patterns;
};

}  // namespace a_7_2_1::DataModel
