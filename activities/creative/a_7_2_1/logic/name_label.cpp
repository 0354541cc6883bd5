/*
 * Shows one letter through two separate alphas: the row shows or hides the whole letter by
 * canvasGroup, while the text alone is blanked for a frame at each enabling. Init prepares a label
 * for a new letter and Set paints it. Taps come in as the OnClick message, must pass the
 * collider's state, and leave through OnSelected. Missing parts are tolerated: setters do nothing
 * and getters give a neutral value.
 */
#include "activities/creative/a_7_2_1/logic/name_label.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/messages/message.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/text/utf8.h"
#include "engine/tween/tween.h"

namespace a_7_2_1::Logic {

void NameLabel::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(canvasGroup);
  visitor(text);
  visitor(textMask);
  visitor(layoutElement);
  visitor(collider);
}

const engine::MessageTable& NameLabel::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<NameLabel>(Behaviour::Messages(), {{"OnClick", &NameLabel::OnPointerClick}});
  return table;
}

// These two are looked up on the letter's own object; until then IsEnabled is false and widths and
// collider sizes are not stored.
void NameLabel::Awake() {
  layoutElement = object().GetComponent<engine::UILayoutElement>();
  collider = object().GetComponent<engine::BoxCollider2D>();
}

void NameLabel::OnEnable() {
  SetTextAlpha(0);
  StartCoroutine("DelayShow", DelayShow());
}

engine::Routine NameLabel::DelayShow() {
  co_await engine::NextFrame();
  SetTextAlpha(1);
}

void NameLabel::SetTextAlpha(float alpha) {
  if (auto* label = text.Get()) label->SetAlpha(alpha);
}

// White text and an active mask undo what Set did to a pooled label in earlier use. It stays
// hidden until the row calls SetAlpha(1).
void NameLabel::Init(char32_t letter) {
  SetAlpha(0);
  const std::string shown = engine::text::ToUtf8(letter);
  if (auto* label = text.Get()) {
    label->SetText(shown);
    label->SetColor(engine::Color::White());
  }
  if (auto* mask = textMask.Get()) {
    mask->SetText(shown);
    mask->object().SetActive(true);
  }
  FitCollider();
}

void NameLabel::Set(engine::Color colour) {
  if (auto* mask = textMask.Get()) mask->object().SetActive(false);
  if (auto* label = text.Get()) label->SetColor(colour);
}

std::string_view NameLabel::Text() const {
  const engine::UILabel* label = text.Get();
  return label != nullptr ? std::string_view(label->text()) : std::string_view();
}

void NameLabel::SetTextSize(int size) {
  textSize = size;
  if (auto* label = text.Get()) label->SetFontSize(size);
  if (auto* mask = textMask.Get()) mask->SetFontSize(size);
  // Runs after the font change, since the box takes its width from the newly printed text.
  FitCollider();
}

void NameLabel::FitCollider() {
  if (auto* box = collider.Get()) {
    // At size 200 the box is 200 * 1.2 = 240 high and as wide as the letter.
    box->size = {LabelWidth(), static_cast<float>(textSize) * kTapHeight};
  }
}

// The collider's enabled state is the only record of whether taps count; a letter without a
// collider takes none.
bool NameLabel::IsEnabled() const {
  const engine::BoxCollider2D* box = collider.Get();
  return box != nullptr && box->enabled();
}

void NameLabel::SetIsEnabled(bool enabled) {
  if (auto* box = collider.Get()) box->SetEnabled(enabled);
}

float NameLabel::Alpha() const {
  const engine::UIWidget* group = canvasGroup.Get();
  return group != nullptr ? group->alpha() : 0.f;
}

void NameLabel::SetAlpha(float alpha) {
  if (auto* group = canvasGroup.Get()) group->SetAlpha(alpha);
}

float NameLabel::LabelWidth() const {
  engine::UILabel* label = text.Get();
  if (label == nullptr) return 0;
  // Lays the text out now, so printedSize reflects a text or size set just before.
  label->ProcessText();
  return label->printedSize().x;
}

float NameLabel::PreferredWidth() const {
  const engine::UILayoutElement* element = layoutElement.Get();
  return element != nullptr ? element->preferredWidth : -1.f;
}

void NameLabel::SetPreferredWidth(float width) {
  if (auto* element = layoutElement.Get()) element->preferredWidth = width;
}

void NameLabel::Blink(bool resetTransform, float size, int loops) {
  if (resetTransform) transform().SetLocalScale({1, 1, 1});
  engine::Tween::To(transform(), engine::Prop::LocalScale, engine::Vec3{size, size, size}, kBlinkTime)
      .Loops(loops, engine::LoopType::Yoyo);
}

void NameLabel::StopBlink(bool resetTransform) {
  // A letter at rest gets no needless ease. One still easing back counts as tweening, so a further
  // call restarts the ease or snaps it to 1.
  if (!engine::Tween::IsTweening(transform())) return;
  engine::Tween::KillAll(transform());
  if (resetTransform) {
    transform().SetLocalScale({1, 1, 1});
  } else {
    engine::Tween::To(transform(), engine::Prop::LocalScale, engine::Vec3{1, 1, 1}, kBlinkTime);
  }
}

void NameLabel::OnPointerClick() {
  if (!IsEnabled()) return;
  // Must come before OnSelected, whose listener in LabelsPooleable calls StopBlink(false) on every
  // letter and would otherwise ease this one.
  StopBlink(true);
  if (auto* source = object().GetComponent<engine::AudioSource>(); source != nullptr && source->clip()) {
    source->Play();
  }
  OnSelected.Raise(*this);
}

}  // namespace a_7_2_1::Logic
