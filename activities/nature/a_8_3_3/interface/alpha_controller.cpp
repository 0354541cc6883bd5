/*
 * Fades the picture windows in and out and lets each small window step through its candidate
 * pictures. The activity resets a small window, adds its pictures and then shows it; each tap
 * moves to the next picture, records its id and raises OnClickedWindow. The recorded id is what
 * the activity later compares with the right answer. Taps are gated by the collider, which follows
 * the activity's state in Update.
 */
#include "activities/nature/a_8_3_3/interface/alpha_controller.h"

#include "activities/nature/a_8_3_3/logic/activity_8_3_3.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"

namespace a_8_3_3::Interface {

void AlphaController::VisitReferences(engine::ReferenceVisitor& visitor) { visitor(myTexture); }

void AlphaController::Awake() {
  if (auto* texture = myTexture.Get()) texture->SetAlpha(0);
}

void AlphaController::ShowTexture() {
  if (auto* texture = myTexture.Get()) UIExtensions::Animate(*texture, kFadeTime, engine::Prop::Alpha, 1.f);
}

void AlphaController::HideTexture() {
  if (auto* texture = myTexture.Get()) UIExtensions::Animate(*texture, kFadeTime, engine::Prop::Alpha, 0.f);
}

void AlphaController::Display(const engine::TexturePtr& picture) {
  if (auto* texture = myTexture.Get()) {
    texture->SetMainTexture(picture);
    // The size is taken from the current picture, so this has to follow SetMainTexture.
    texture->MakePixelPerfect();
  }
}

const engine::MessageTable& SmallWindow::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<SmallWindow>(Behaviour::Messages(), {{"OnClick", &SmallWindow::OnClick}});
  return table;
}

void SmallWindow::VisitReferences(engine::ReferenceVisitor& visitor) {
  AlphaController::VisitReferences(visitor);
  visitor(activity);
  visitor(tutorialItem);
}

void SmallWindow::Awake() {
  AlphaController::Awake();
  if (auto* hint = tutorialItem.Get()) hint->Hide();
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
}

void SmallWindow::Update() {
  const Logic::Activity_8_3_3* owner = activity.Get();
  const bool taps = owner != nullptr && owner->WindowsTakeTaps();
  auto* collider = object().GetComponent<engine::Collider2D>();
  // The state is polled each frame, but the collider is touched only when it has to change.
  if (collider != nullptr && collider->enabled() != taps) collider->SetEnabled(taps);
}

bool SmallWindow::ColliderEnabled() const {
  const auto* collider = object().GetComponent<engine::Collider2D>();
  return collider != nullptr && collider->enabled();
}

void SmallWindow::ResetWindow() {
  Display(question.lock());
  // The question mark takes slot 0 with id 0, so pictures added afterwards start at slot 1.
  texturesList.assign(1, Image{question, 0});
  currentImg = 0;
  currentTextureId = 0;
}

void SmallWindow::AddImage(const engine::TexturePtr& tex, int id) { texturesList.push_back(Image{tex, id}); }

void SmallWindow::ShowQuestion() {
  Display(question.lock());
  currentImg = 0;
}

void SmallWindow::OnClick() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  const int last = static_cast<int>(texturesList.size()) - 1;
  if (last < 1) return;  // only the question mark: nothing to show
  // With five pictures last is 5: the slots run 0, 1, 2, 3, 4, 5 and then 1 again, so tapping
  // never returns to the question mark.
  currentImg = currentImg >= last ? 1 : currentImg + 1;
  const Image& entry = texturesList[static_cast<std::size_t>(currentImg)];
  Display(entry.Tex());
  currentTextureId = entry.Id();
  // Raised last, so that listeners already see the new picture and id.
  OnClickedWindow.Raise(*this);
}

}  // namespace a_8_3_3::Interface
