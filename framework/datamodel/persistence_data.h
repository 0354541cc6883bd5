#pragma once
// The saved state of report.xml and settings.xml: a list of activity keys (root "data", wrapper
// "activities", one "activity" element per key with the attributes "category", "level" and "id").

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/xml/document.h"
#include "engine/xml/mapper.h"
#include "engine/xml/result.h"

namespace Common::DataModel {

class PersistenceData {
 public:
  static constexpr std::string_view kTypeName = "Common.DataModel.PersistenceData";
  static constexpr std::string_view kXmlRoot = "data";

  // A saved key, not the listing entry.
  class ActivityData {
   public:
    int category = 0;
    int level = 0;
    int id = 0;

    int Category() const { return category; }
    int Level() const { return level; }
    int Id() const { return id; }
    bool Is(int otherCategory, int otherLevel, int otherId) const {
      return category == otherCategory && level == otherLevel && id == otherId;
    }
    bool operator==(const ActivityData&) const = default;

    void Serialize(engine::xml::Mapper& m) {
      m.Attribute("category", category);
      m.Attribute("level", level);
      m.Attribute("id", id);
    }
  };

  // In the order the keys were added.
  std::vector<ActivityData> activities;

  std::vector<ActivityData>& Activities() { return activities; }
  const std::vector<ActivityData>& Activities() const { return activities; }

  // The compact text form: "1_2_3,4_1_2". Nothing stores it; the XML form is the one kept.
  std::string Serialize() const;
  // Appends the keys of such a text; empty pieces are skipped, and so is a piece that is not three
  // whole numbers joined by "_" (warned).
  void Deserialize(std::string_view data);

  void Serialize(engine::xml::Mapper& m) { m.List("activities", "activity", activities); }

  // Reading a saved file so that one bad entry costs only itself: appends the keys of every
  // "activities" list under `root`, in order. A key that does not read (a word or a number too
  // large for a value) or repeats an earlier triple is left out, and so is noted in `problems`, as
  // is a second list.
  void ReadKeys(const engine::xml::Node& root, std::vector<std::string>& problems);
  // The fields beside the keys; a derived class with fields of its own hides this.
  void ReadFields(const engine::xml::Node& /*root*/, std::vector<std::string>& /*problems*/) {}
};

// A saved document (root "data") read entry by entry with ReadKeys and ReadFields, into a U derived
// from PersistenceData. Fails only when the document does not parse or has another root; `problems`
// then says what was left out of what was read.
template <class U>
engine::xml::Result<U> ReadSaved(std::span<const std::uint8_t> bytes, std::vector<std::string>& problems) {
  auto document = engine::xml::Document::Parse(bytes);
  if (!document) return engine::xml::Result<U>::Failure(document.Error());
  const engine::xml::Node root = document->Root();
  if (root.Name() != PersistenceData::kXmlRoot) {
    return engine::xml::Result<U>::Failure("the root element is <" + std::string(root.Name()) +
                                           ">, expected <" + std::string(PersistenceData::kXmlRoot) + ">");
  }
  U value{};
  value.ReadKeys(root, problems);
  value.ReadFields(root, problems);
  return engine::xml::Result<U>::Success(std::move(value));
}

}  // namespace Common::DataModel
