/*
 * Scrolls a view by fixed steps while an arrow is held and keeps the arrows' enabled state in line
 * with the amount reached. A press starts a named coroutine that calls Forward or Rewind once a
 * frame, and a release stops it by that name. Both steps work on the shared currentScrollAmount,
 * which DoReset sets back to the start.
 */
#include "framework/interface/arrows_controller.h"

#include <string>

#include "engine/ui/ui_event_listener.h"
#include "foundation/windows/ui_animated_window.h"

namespace Common::Interface {

void Arrow::SetIsEnabled(bool enabled) {
  UIButton::SetIsEnabled(enabled);
  // The collider is handed over after the base class has applied the new state, so the window is
  // told of the change once it is made.
  engine::Collider2D* collider = Collider();
  if (collider == nullptr) return;
  if (auto* window = object().GetComponentInParent<UIAnimatedWindow>())
    window->UpdateCollider2D(*collider, true);
}

void ArrowsController::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(prevButton);
  visitor(nextButton);
  visitor(scrollView);
}

void ArrowsController::Awake() {
  const engine::Handle<ArrowsController> self(this);
  if (Arrow* prev = prevButton.Get()) {
    prevPress_ = engine::UIEventListener::Get(prev->object())
                     .onPress.Connect([self](engine::Object& sender, bool pressed) {
                       if (auto* controller = self.Get()) controller->OnButtonPrev(sender, pressed);
                     });
  }
  if (Arrow* next = nextButton.Get()) {
    nextPress_ = engine::UIEventListener::Get(next->object())
                     .onPress.Connect([self](engine::Object& sender, bool pressed) {
                       if (auto* controller = self.Get()) controller->OnButtonNext(sender, pressed);
                     });
  }
  // Runs even when an arrow or the view is unset, as each handle is tested before use.
  DoReset();
}

void ArrowsController::DoReset() {
  currentScrollAmount = 0;
  if (Arrow* prev = prevButton.Get()) prev->SetIsEnabled(false);
  if (Arrow* next = nextButton.Get()) next->SetIsEnabled(true);
}

void ArrowsController::OnButtonPrev(engine::Object& /*sender*/, bool pressed) {
  if (pressed) {
    StartCoroutine(std::string(kCheckMovement), CheckMovement(-1));
  } else {
    StopCoroutine(kCheckMovement);
  }
}

void ArrowsController::OnButtonNext(engine::Object& /*sender*/, bool pressed) {
  if (pressed) {
    StartCoroutine(std::string(kCheckMovement), CheckMovement(1));
  } else {
    StopCoroutine(kCheckMovement);
  }
}

engine::Routine ArrowsController::CheckMovement(int sign) {
  // Has no end of its own: at the limit, passes go on clamping the amount until the release stops
  // them.
  while (true) {
    if (sign > 0) {
      Forward();
    } else {
      Rewind();
    }
    co_await engine::NextFrame();
  }
}

void ArrowsController::Scroll() {
  if (auto* view = scrollView.Get()) view->SetDragAmount(currentScrollAmount, 0, false);
}

// The previous arrow lights first, since any step forward leaves the start. From 0.98 a step of
// 0.05 gives 1.03, so the amount becomes 1, the view is not moved and the next arrow goes off.
void ArrowsController::Forward() {
  currentScrollAmount += offset;
  if (Arrow* prev = prevButton.Get()) prev->SetIsEnabled(true);
  if (currentScrollAmount <= 1) {
    Scroll();
    if (Arrow* next = nextButton.Get()) next->SetIsEnabled(true);
  } else {
    currentScrollAmount = 1;
    if (Arrow* next = nextButton.Get()) next->SetIsEnabled(false);
  }
}

// The mirror of Forward: from 0.03 the step gives -0.02, so the amount becomes 0 without a scroll
// and the previous arrow goes off. After a clamp at 1, the first step back asks the view for 0.95.
void ArrowsController::Rewind() {
  currentScrollAmount -= offset;
  if (Arrow* next = nextButton.Get()) next->SetIsEnabled(true);
  if (currentScrollAmount >= 0) {
    Scroll();
    if (Arrow* prev = prevButton.Get()) prev->SetIsEnabled(true);
  } else {
    currentScrollAmount = 0;
    if (Arrow* prev = prevButton.Get()) prev->SetIsEnabled(false);
  }
}

}  // namespace Common::Interface
