#pragma once
// The screen of one level: the level's colour and sheep, one tile per activity of the level popping
// in after the window's show, the teacher's rule of which tiles may be played, and the opening of the
// chosen activity.

#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_activity_viewer.h"
#include "framework/interface/ui_base_screen.h"

namespace Common::Interface {

class UIActivitySelector : public UIBaseScreen {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIActivitySelector";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<engine::UISprite> sheepSprite;
  engine::Handle<UIActivityViewer> viewer;
  engine::Handle<engine::UILabel> emptyLabel;  // shown when the level has no activity

  // From the start of an animated hide until the tiles have gone and the window hide begins.
  bool IsWaitingViewer() const { return isWaitingViewer; }

  // The header in title mode when it is not visible, the base show, the level's sheep and colour.
  void Show() override;
  // Works out the teacher's rule for the level and fills the viewer.
  void OnShow(UIWindow& sender) override;
  bool CanReturn() override;
  // The animated hide: the tiles pop out last first, then the window hides.
  void Hide() override;
  // `fast`: the tiles and the window gone at once (an activity scene starts loading).
  void Hide(bool fast);
  // When the hide has finished and a level is still current: the level selector.
  void OnHide(UIWindow& sender) override;
  // The second tap on a tile: the activity opens, unless one is already being opened.
  void OnActivitySelected(UIActivityViewer& sender, UIActivityItem& item);

 protected:
  void Awake() override;

 private:
  engine::Routine WaitViewer(float seconds);

  bool isWaitingViewer = false;
  engine::ScopedConnection itemSelected_;
};

}  // namespace Common::Interface
