#pragma once
// The base of the slice-puzzle activities: the chosen picture, the picture menu with its piece-count
// buttons, and completion at every finished puzzle. Play never ends by itself: the child leaves with
// the header's back button.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "foundation/windows/ui_animated_window.h"
#include "framework/datamodel/puzzles_data.h"
#include "framework/logic/activity.h"

namespace a_4_2_3::Interface {
class UISliceButton;
}  // namespace a_4_2_3::Interface

namespace a_4_2_3::Logic {

class ActivityPuzzle : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_4_2_3.Logic.ActivityPuzzle";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kDelayReturn = "DelayReturn";

  // Scene values.
  float returnDelay = 0;
  engine::Handle<UIAnimatedWindow> menuWindow;

  // The chosen picture; none in the menu until a picture is tapped.
  std::optional<DataModel::PuzzleData> currentPuzzleData;
  std::vector<engine::Handle<Interface::UISliceButton>> slicesButtons;

  // Marks the activity completed, then "DelayReturn" waits returnDelay and calls `callback` when given.
  void End(std::function<void()> callback);
  // Back to the picture menu: no picture chosen, every count button off, the menu shown.
  void ReturnToMenu();
  void SetSlicesEnabled(bool enabled);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  ActivityPuzzle() = default;

 private:
  engine::Routine DelayReturn(std::function<void()> callback);
};

}  // namespace a_4_2_3::Logic
