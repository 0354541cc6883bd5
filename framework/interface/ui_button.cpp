/*
 * Keeps no flag for the enabled or blinking state: IsEnabled reads the 2D collider and IsBlinking
 * looks for a tween on the button's transform, so switching that collider elsewhere also changes
 * the answer. Awake fills the buttonScale handle, through which Blink switches the press-scale
 * behaviour off and OnPress switches it on again, so that it and the pulse do not both drive the
 * scale.
 */
#include "framework/interface/ui_button.h"

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "foundation/ui/ui_extensions.h"

namespace Common::Interface {

const engine::MessageTable& UIButton::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<UIButton>(
      Behaviour::Messages(), {{"OnPress", &UIButton::OnPress}, {"OnClick", &UIButton::OnClick}});
  return table;
}

void UIButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(root);
  visitor(buttonScale);
}

engine::Collider2D* UIButton::Collider() const { return object().GetComponent<engine::Collider2D>(); }

engine::AudioSource* UIButton::Source() const { return object().GetComponent<engine::AudioSource>(); }

std::shared_ptr<engine::AudioClip> UIButton::Clip() const {
  const engine::AudioSource* source = Source();
  return source != nullptr ? source->clip() : nullptr;
}

void UIButton::SetClip(std::shared_ptr<engine::AudioClip> clip) {
  if (auto* source = Source()) source->SetClip(std::move(clip));
}

void UIButton::Awake() {
  buttonScale = object().GetComponent<engine::UIButtonScale>();
  // Comes after the handle is filled, because Blink switches the press-scale behaviour off through
  // it.
  if (startsBlinking) Blink(kStartBlinkSize, -1);
  // A button without a collider counts as disabled, so it is dimmed here too.
  if (!IsEnabled()) {
    if (auto* widget = root.Get()) widget->SetAlpha(minAlpha());
  }
}

bool UIButton::IsEnabled() const {
  const engine::Collider2D* collider = Collider();
  return collider != nullptr && collider->enabled();
}

void UIButton::SetIsEnabled(bool enabled) {
  if (auto* collider = Collider()) collider->SetEnabled(enabled);
  if (auto* widget = root.Get()) {
    // The collider has already switched, so taps start or stop counting before the fade ends.
    UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, enabled ? 1.f : minAlpha());
  }
}

bool UIButton::IsBlinking() const { return engine::Tween::IsTweening(transform()); }

void UIButton::Blink(float size, int loops) {
  if (auto* scale = buttonScale.Get()) scale->SetEnabled(false);
  // The pulse starts from exactly 1, so with size 1.1 two loops go 1, 1.1, 1, while a single loop
  // ends at 1.1.
  transform().SetLocalScale({1, 1, 1});
  engine::Tween::To(transform(), engine::Prop::LocalScale, engine::Vec3{size, size, size}, kBlinkTime)
      .Loops(loops, engine::LoopType::Yoyo);
}

void UIButton::StopBlink(bool resetTransform) {
  if (engine::Tween::IsTweening(transform())) engine::Tween::KillAll(transform());
  if (resetTransform) transform().SetLocalScale({1, 1, 1});
}

void UIButton::OnPress(bool pressed) {
  if (!pressed) return;
  StopBlink(false);
  if (auto* scale = buttonScale.Get()) scale->SetEnabled(true);
}

void UIButton::OnClick() {
  // A missing source or clip only silences the click; OnSelected is still raised.
  if (auto* source = Source(); source != nullptr && source->clip() != nullptr) source->Play();
  OnSelected.Raise(*this);
}

}  // namespace Common::Interface
