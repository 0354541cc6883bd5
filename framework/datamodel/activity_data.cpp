/*
 * Turns an activity's stored icon text into coordinates and decides whether its tile may be
 * tapped. Both answers are worked out afresh on every call.
 */
#include "framework/datamodel/activity_data.h"

#include <vector>

#include "engine/log/log.h"
#include "engine/scene/world.h"
#include "engine/text/numbers.h"
#include "framework/datamodel/teacher_mode_source.h"

namespace Common::DataModel {

engine::Vec2 ActivityData::Offset() const {
  std::vector<std::string_view> pieces;
  const std::string_view text = iconOffset;
  std::size_t start = 0;
  while (true) {
    // The pieces are views into iconOffset, so nothing is copied. "12,-5" gives "12" and "-5"; an
    // empty text still gives one empty piece.
    const std::size_t comma = text.find(',', start);
    pieces.push_back(
        text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  const std::string where = "Activity " + std::to_string(category) + "." + std::to_string(level) + "." +
                            std::to_string(id) + ": icon_offset \"" + iconOffset + "\"";
  // "12" fails here yet still yields (12, 0), while "1,2,3" passes: the loop below stops after two
  // pieces, so a third goes unnoticed.
  bool ok = pieces.size() >= 2;
  float values[2] = {0, 0};
  for (std::size_t i = 0; i < 2 && i < pieces.size(); ++i) {
    if (const auto value = engine::text::ParseFloat(pieces[i])) {
      values[i] = *value;
    } else {
      ok = false;
    }
  }
  // A data error: the tiles place the icon as well as they can, and the log says which file to mend.
  if (!ok) engine::log::Warning(where + " is not two numbers \"x,y\"; the missing parts read as 0");
  return {values[0], values[1]};
}

bool ActivityData::Interactable() const {
  // Without a world or a settings object teacher mode counts as off, which makes the tile
  // tappable.
  const engine::World* world = engine::World::Current();
  const auto* settings = world != nullptr ? world->FindObjectOfType<TeacherModeSource>() : nullptr;
  return Interactable(settings != nullptr && settings->TeacherModeOn());
}

}  // namespace Common::DataModel
