/*
 * Ties a tutorial window to its animated window's show events and runs the timed demonstration.
 * Awake finds the window and subscribes; the start of showing sets the button's state, and the end
 * of showing launches PlayDemonstration, which closes the window through Hide after the last play.
 * With no demonstration the routine is not started and the window stays until Hide is called.
 */
#include "framework/interface/ui_tutorial_window.h"

#include "engine/tween/tween.h"
#include "framework/interface/ui_counter.h"

namespace Common::Interface {

namespace {
constexpr const char* kDemonstration = "PlayDemonstration";
}  // namespace

void UITutorialWindow::Awake() {
  window = object().GetComponent<UIAnimatedWindow>();
  const engine::Handle<UITutorialWindow> self(this);
  if (auto* shown = window.Get()) {
    showStarted_ = shown->OnShowStarted.Connect([self](UIWindow&) {
      if (auto* me = self.Get()) me->OnWindowShowStarted();
    });
    shown_ = shown->OnShow.Connect([self](UIWindow&) {
      if (auto* me = self.Get()) me->OnWindowShow();
    });
  }
  if (const auto* owner = activity.Get()) {
    if (auto* sprite = border.Get()) sprite->SetColor(UICounter::GetBorderColor(owner->Level()));
  }
  ShowSheep();
}

void UITutorialWindow::OnWindowShowStarted() {
  if (auto* waiting = button.Get()) waiting->SetActive(tutorialAnim.IsNone());
}

void UITutorialWindow::OnWindowShow() {
  if (tutorialAnim.IsNone()) return;
  // Stopped by name first, so showing again cannot leave two routines counting down the same
  // loopCount.
  StopCoroutine(kDemonstration);
  StartCoroutine(kDemonstration, PlayDemonstration());
}

engine::Routine UITutorialWindow::PlayDemonstration() {
  if (auto* waiting = button.Get()) waiting->SetActive(false);
  co_await engine::NextFrame();
  // Each play takes animDelay plus the clip's length: a delay of 2, a clip of 3 seconds and
  // loopCount 2 close the window after about 10 seconds.
  while (loopCount != 0) {
    engine::Animation* animation = tutorialAnim.Get();
    if (animation == nullptr || animation->clip == nullptr) break;
    const std::string name = animation->clip->name;
    if (engine::AnimationState* state = animation->GetState(name)) {
      // Time 0 with speed 0 holds the first frame while animDelay runs.
      state->time = 0;
      state->speed = 0;
    }
    animation->Play(name);
    co_await engine::WaitSeconds(animDelay);
    float length = 0;
    // The handle is read again because the animation may have gone during the wait; length then
    // stays 0 and the loop ends at its next check.
    if (engine::Animation* held = tutorialAnim.Get()) {
      if (engine::AnimationState* state = held->GetState(name)) {
        state->speed = 1;
        length = state->length();
      }
    }
    co_await engine::WaitSeconds(length);
    --loopCount;
  }
  if (auto* animation = tutorialAnim.Get()) animation->Stop();
  Hide();
}

void UITutorialWindow::Hide() {
  if (auto* waiting = button.Get()) StopBlink(waiting->transform(), true);
  if (auto* shown = window.Get()) shown->Hide();
}

void UITutorialWindow::Blink(engine::Transform& transform, float size, int loops) {
  // The pulse runs between the starting scale and size, so the start is fixed at 1.
  transform.SetLocalScale({1, 1, 1});
  engine::Tween::To(transform, engine::Prop::LocalScale, engine::Vec3{size, size, size}, kBlinkTime)
      .Loops(loops, engine::LoopType::Yoyo);
}

void UITutorialWindow::StopBlink(engine::Transform& transform, bool reset) {
  engine::Tween::KillAll(transform);
  if (reset) transform.SetLocalScale({1, 1, 1});
}

void UITutorialWindow::ShowSheep() {
  const auto* owner = activity.Get();
  if (owner == nullptr) return;
  engine::Object* character = nullptr;
  switch (owner->Level()) {
    case 3:
      character = drusela.Get();
      break;
    case 2:
      character = rundela.Get();
      break;
    case 1:
      character = quelvina.Get();
      break;
    default:
      break;
  }
  if (character != nullptr) character->SetActive(true);
}

}  // namespace Common::Interface
