#pragma once
// The teacher's settings, kept in settings.xml: a key per selected activity and the teacher-mode flag,
// the per-level counts the menus show, and the hold-to-open gesture of the settings screen.

#include <string>
#include <string_view>
#include <vector>

#include "engine/messages/message.h"
#include "engine/time/routine.h"
#include "framework/datamodel/activity_data.h"
#include "framework/datamodel/settings_data.h"
#include "framework/datamodel/teacher_mode_source.h"
#include "framework/logic/persistence_controller.h"

namespace Common::Logic {

class SettingsController : public PersistenceController<SettingsController, Common::DataModel::SettingsData>,
                           public Common::DataModel::TeacherModeSource {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.SettingsController";
  static constexpr float swipeScreenFactor = 0.3f;

  // True while a hold is in progress.
  bool checkStart = false;
  // Where a swipe began (screen pixels).
  static inline float startX = 0;

  std::string Filename() const override { return "settings.xml"; }

  // Writing it does not save; the teacher-mode toggle saves right after.
  bool TeacherModeOn() const override { return data.teacherModeOn; }
  void SetTeacherModeOn(bool on) { data.teacherModeOn = on; }
  // settings.xml holds at least one key.
  bool Activated() const { return !data.activities.empty(); }

  void SelectAll(int level) { ToggleActivities(level, true); }
  void UnselectAll(int level) { ToggleActivities(level, false); }
  // Sets Selected on every activity of the level, then writes the file once (when anything changed).
  void ToggleActivities(int level, bool selected);

  std::vector<Common::DataModel::ActivityDataPtr> All(int level) const;
  std::vector<Common::DataModel::ActivityDataPtr> Selected(int level) const;
  int Count(int level) const;
  int SelectedCount(int level) const;
  int SelectedCompletedCount(int level) const;
  bool AllSelected(int level) const { return SelectedCount(level) == Count(level); }

  // The press notification of the UI toolkit on this object ("OnPress"). Counts only while the message
  // dialog shows the settings hint: a hold for the whole loading animation opens the settings screen,
  // an earlier release opens nothing ("LoadingAnimation").
  void OnPress(bool isPressed);
  // The swipe opener: a horizontal swipe of the primary pointer longer than swipeScreenFactor times
  // the screen width opens the settings screen. To be called once a frame; nothing calls it.
  static void CheckSwipe();

  const engine::MessageTable& Messages() const override;

 protected:
  void OnItemInit(Common::DataModel::ActivityData& activityData) override { activityData.SetSelected(true); }
  bool Check(const Common::DataModel::ActivityData& activityData) const override {
    return activityData.Selected();
  }

 private:
  engine::Routine LoadingAnimation();
};

}  // namespace Common::Logic
