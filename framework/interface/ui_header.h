#pragma once
// The header across the top of the activity selector and of every activity: the level's title in
// the menus, the level's sheep as the way back inside an activity.

#include <string_view>

#include "engine/physics/collider2d.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_base_screen.h"

namespace Common::Interface {

class UIReturnActivityButton;

class UIHeader : public UIBaseScreen {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIHeader";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Mode { Title = 0, Button = 1 };

  // Scene values.
  Mode startMode = Mode::Title;
  engine::Handle<engine::UIWidget> top;
  engine::Handle<engine::UILabel> titleLabel;
  engine::Handle<engine::UISprite> sheepSprite;
  engine::Handle<engine::Collider2D> sheepCollider;
  // A close button of the header's own, shown only while no shell runs.
  engine::Handle<engine::Object> closeButton;

  // Found at creation: the first under the header, inactive ones included.
  UIReturnActivityButton* ActivityButton() const;
  Mode CurrentMode() const { return mode_; }

  // The current level's title and sheep, the mode, then the base show.
  void Show(Mode mode);
  using UIBaseScreen::Show;
  // Title: the title shown, the sheep hidden and untouchable; Button: the other way round.
  void ChangeMode(Mode mode);
  bool CanReturn() override { return false; }
  // Clicks the header's back button, which leads from the activity back to the activity selector.
  void ReturnToActivitiesSelector();
  // Ties `top` to the root's top edge, across the whole width of the screen.
  void UpdateAnchor(engine::UIRoot& root);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Handle<UIReturnActivityButton> activityButton;
  Mode mode_ = Mode::Title;
};

}  // namespace Common::Interface
