#pragma once
// One activity's listing entry, the content of its activity.xml (root "data"): identity, scene number,
// icon placement, localised title and instructions, and the run-time flags the menus share.

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/math.h"
#include "engine/xml/mapper.h"
#include "foundation/locale/i18n_string.h"
#include "framework/datamodel/activity_base_data.h"

namespace Common::DataModel {

class ActivityData : public ActivityBaseData {
 public:
  static constexpr std::string_view kTypeName = "Common.DataModel.ActivityData";
  static constexpr std::string_view kXmlRoot = "data";

  int scene = 0;            // "scene": the activity's own scene, 2 and up
  std::string iconOffset;   // "icon_offset": "x,y"
  float iconScale = 0;      // "icon_scale"
  I18nString title;         // "title"
  I18nString instructions;  // "instructions"

  int Scene() const { return scene; }
  const std::string& IconOffset() const { return iconOffset; }
  float IconScale() const { return iconScale; }
  const I18nString& Title() const { return title; }
  const I18nString& Instructions() const { return instructions; }

  // The run-time flags; never part of any file. Completed: in the report. Selected: chosen by the
  // teacher. Enabled: the teacher's choice for the level has been worked through (set by the selector).
  bool Completed() const { return completed_; }
  void SetCompleted(bool value) { completed_ = value; }
  bool Selected() const { return selected_; }
  void SetSelected(bool value) { selected_ = value; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool value) { enabled_ = value; }

  // IconOffset's two pieces as x and y. A piece that is missing or not a number reads as 0 (warned).
  engine::Vec2 Offset() const;
  // Whether the tile may be tapped: teacher mode off, or Selected, or Enabled. The first form asks the
  // live settings controller for teacher mode (off when there is none).
  bool Interactable() const;
  bool Interactable(bool teacherModeOn) const { return !teacherModeOn || selected_ || enabled_; }

  void Serialize(engine::xml::Mapper& m) {
    ActivityBaseData::Serialize(m);
    m.Element("scene", scene);
    m.Element("icon_offset", iconOffset);
    m.Element("icon_scale", iconScale);
    m.Element("title", title);
    m.Element("instructions", instructions);
  }

 private:
  bool completed_ = false;
  bool selected_ = false;
  bool enabled_ = false;
};

// The controller owns every entry; menus, report, settings and the open activity share the same objects,
// so a flag set in one place is seen everywhere at once.
using ActivityDataPtr = std::shared_ptr<ActivityData>;

}  // namespace Common::DataModel
