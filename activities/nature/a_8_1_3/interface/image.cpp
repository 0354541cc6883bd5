/*
 * Holds one picture slot through its cycle: SetImage fills it and opens it to taps, Show fades it
 * in, Hide fades it out and ResetImage frees it. The identifier decides whether the activity may
 * fill the slot, while the tint of the background shows the verdict on a tap.
 */
#include "activities/nature/a_8_1_3/interface/image.h"

#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_8_1_3::Interface {

const engine::MessageTable& Image::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<Image>(Behaviour::Messages(), {{"OnClick", &Image::OnClick}});
  return table;
}

void Image::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(myImage);
  visitor(background);
  visitor(tutorialItem);
}

void Image::Awake() {
  // Fades act on the widget of the slot's own object, not on the picture or the background.
  if (auto* widget = object().GetComponent<engine::UIWidget>()) widget->SetAlpha(0);
  EnableCollider(false);
}

engine::Color Image::BackgroundColor() const {
  const engine::UISprite* sprite = background.Get();
  return sprite != nullptr ? sprite->color() : engine::Color::White();
}

bool Image::ColliderEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void Image::EnableCollider(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void Image::ResetImage() {
  // Only the state is cleared; the old picture stays on the widget, so the slot should be faded
  // out before this.
  different = false;
  identifier = 0;
  if (auto* hint = tutorialItem.Get()) hint->Hide();
}

void Image::SetImage(int id, const engine::TexturePtr& texture, bool value) {
  // Any id but 0 marks the slot as taken, so ids have to start at 1.
  identifier = id;
  if (auto* picture = myImage.Get()) {
    picture->SetMainTexture(texture);
    // Comes after the texture, whose size it takes.
    picture->MakePixelPerfect();
  }
  different = value;
  ResetColor();
  EnableCollider(true);
}

void Image::SetBackground(engine::Color colour) {
  if (auto* sprite = background.Get()) sprite->SetColor(colour);
}

void Image::SetColor(bool value) { SetBackground(value ? okColor : wrongColor); }

void Image::ResetColor() { SetBackground(defaultColor); }

void Image::Show() {
  if (auto* widget = object().GetComponent<engine::UIWidget>())
    UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, 1.f);
}

void Image::Hide() {
  // Fading does not block taps; the collider is switched separately.
  if (auto* widget = object().GetComponent<engine::UIWidget>())
    UIExtensions::Animate(*widget, kFadeTime, engine::Prop::Alpha, 0.f);
}

}  // namespace a_8_1_3::Interface
