/*
 * Wires the two buttons once, at creation: yes asks the engine to quit, no hides this screen. A
 * button left unset gets no handler.
 */
#include "framework/interface/ui_exit_confirmation.h"

#include "engine/display/platform.h"
#include "engine/ui/ui_event_listener.h"

namespace Common::Interface {

void UIExitConfirmation::Awake() {
  UIBaseScreen::Awake();
  if (engine::Object* yes = yesButton.Get()) {
    engine::UIEventListener::Get(*yes).SetOnClick([](engine::Object&) { engine::RequestQuit(); });
  }
  if (engine::Object* no = noButton.Get()) {
    // The callback holds a handle, not a bare pointer, so a click after this screen is gone does
    // nothing.
    engine::Handle<UIExitConfirmation> self(this);
    engine::UIEventListener::Get(*no).SetOnClick([self](engine::Object&) {
      if (auto* confirmation = self.Get()) confirmation->Hide();
    });
  }
}

}  // namespace Common::Interface
