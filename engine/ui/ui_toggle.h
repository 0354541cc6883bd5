#pragma once
// Toggles: an on/off value flipped by a click, shown by a widget that is opaque while on and
// clear while off, with change listeners that code may or may not notify when it sets the value.

#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {

class UIWidget;

enum class Notify { Yes, No };

class UIToggle : public Cloneable<UIToggle, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.UIToggle";
  std::string_view TypeName() const override { return kTypeName; }

  // The value at creation, taken silently.
  bool startsActive = false;
  // Shown at alpha 1 while on and 0 while off.
  Handle<UIWidget> activeSprite;
  // A click may turn an on toggle off.
  bool optionCanBeNone = true;

  // Raised with the new value on every change made with Notify::Yes (clicks included).
  Event<bool> onChange;

  bool value() const { return value_; }
  // A change notifies the listeners unless told not to (a refresh of what the toggle shows).
  void SetValue(bool value, Notify notify = Notify::Yes);

  const MessageTable& Messages() const override;
  void VisitReferences(ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void OnClick();
  void Show();

  bool value_ = false;
};

}  // namespace engine
