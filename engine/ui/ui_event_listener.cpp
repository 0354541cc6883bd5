/*
 * Turns the touch messages sent to an object into signals that other code can connect to. The
 * message table leads each name to a handler, which raises the matching signal with the listener's
 * object first and then the message's value, if it has one.
 */
#include "engine/ui/ui_event_listener.h"

#include "engine/scene/object.h"

namespace engine {

UIEventListener& UIEventListener::Get(Object& object) {
  // Reuses a listener already present, so callers that come through here share its signals.
  if (auto* listener = object.GetComponent<UIEventListener>()) return *listener;
  return object.AddComponent<UIEventListener>();
}

Connection UIEventListener::SetOnClick(std::function<void(Object&)> callback) {
  // Drops every earlier click callback, including those connected to onClick directly; connect to
  // the signal itself to add one beside them.
  onClick.Clear();
  return onClick.Connect(std::move(callback));
}

const MessageTable& UIEventListener::Messages() const {
  // Built on the first call and shared by all listeners.
  static const MessageTable table = MessageTable::For<UIEventListener>(
      Behaviour::Messages(), {{"OnClick", &UIEventListener::OnClick},
                              {"OnDoubleClick", &UIEventListener::OnDoubleClick},
                              {"OnPress", &UIEventListener::OnPress},
                              {"OnHover", &UIEventListener::OnHover},
                              {"OnDragStart", &UIEventListener::OnDragStart},
                              {"OnDrag", &UIEventListener::OnDrag}});
  return table;
}

// The raise may destroy this listener's object (deferred) but never the listener itself, so the
// object reference stays good for the call.
void UIEventListener::OnClick() { onClick.Raise(object()); }
void UIEventListener::OnDoubleClick() { onDoubleClick.Raise(object()); }
void UIEventListener::OnPress(bool pressed) { onPress.Raise(object(), pressed); }
void UIEventListener::OnHover(bool over) { onHover.Raise(object(), over); }
void UIEventListener::OnDragStart() { onDragStart.Raise(object()); }
void UIEventListener::OnDrag(Vec2 delta) { onDrag.Raise(object(), delta); }

}  // namespace engine
