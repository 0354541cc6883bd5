#include "activities/creative/a_7_2_1/datamodel/patterns_data.h"

#include "engine/log/log.h"
#include "foundation/extensions/string_extensions.h"
#include "framework/logic/activity.h"

namespace a_7_2_1::DataModel {

void PatternData::Serialize(engine::xml::Mapper& m) {
  m.Attribute("type", type);
  m.Text(value);
}

engine::Color PatternData::GetColor() {
  if (!colorRead_) {
    colorRead_ = true;
    // A part that is not a byte is refused as a missing one is: painting with a colour read from a
    // half-understood text would show something the data never meant.
    if (!StringExtensions::RgbaToColor(value, color_)) engine::log::Warning("Pattern: Not valid color");
  }
  return color_;
}

engine::TexturePtr PatternData::GetTexture(const Common::Logic::Activity& activity) {
  if (!textureRead_) {
    textureRead_ = true;
    texture_ = activity.Texture(value);
  }
  return texture_;
}

}  // namespace a_7_2_1::DataModel
