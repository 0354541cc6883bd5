#pragma once
// The round number badge of an activity, tinted in its level's colours: a new value slides the badge
// down out of sight, changes the number there and slides it back. Keeps the level colour tables.

#include <functional>
#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "framework/logic/activity.h"

namespace Common::Interface {

class UICounter : public engine::Cloneable<UICounter, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UICounter";
  std::string_view TypeName() const override { return kTypeName; }

  using StateHandler = std::function<void(UICounter& sender)>;

  // How far the badge slides out of sight, in its local units.
  static constexpr float offset = 160;
  static constexpr float kSlideTime = 0.5f;

  // The colours of the levels 1 to 3, shared by every widget tinted by level. Any other level gives
  // opaque white with a warning.
  static engine::Color GetBackgroundColor(int level);
  static engine::Color GetBorderColor(int level);

  // Scene values.
  engine::Handle<Common::Logic::Activity> activity;
  engine::Handle<engine::UISprite> background;
  engine::Handle<engine::UISprite> border;
  engine::Handle<engine::UILabel> label;
  bool startsVisible = true;
  int defaultValue = 0;
  bool applyDefaultValue = false;  // false: the label stays empty until the first value

  // The slide out has finished (the new number is shown); the slide back has finished.
  engine::Event<UICounter&> OnHide;
  engine::Event<UICounter&> OnShow;

  int GetValue() const { return currentValue; }
  // Out by `offset` over 0.5 s, the number changes, back over 0.5 s. Not animated, the badge ends in
  // that final state at once. A call during a slide runs beside the earlier one.
  void SetValue(int value, bool animated);
  bool IsVisible() const { return isVisible; }
  float DefaultPosY() const { return defaultPosY; }
  float HiddenPosY() const { return hiddenPosY; }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Needs the activity: without one it logs "UICount: no activity set" and sets nothing up.
  void Awake() override;

  int currentValue = 0;
  float defaultPosY = 0;
  float hiddenPosY = 0;
  bool isVisible = true;

 private:
  void ShowNumber();
};

}  // namespace Common::Interface
