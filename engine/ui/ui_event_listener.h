#pragma once
// Per-object callbacks for the UI camera's messages, for code that reacts to another object's
// clicks, presses and drags without a component of its own there.

#include <functional>
#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class UIEventListener : public Cloneable<UIEventListener, Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "engine.UIEventListener";
  std::string_view TypeName() const override { return kTypeName; }

  // The listener of `object`, added when it has none.
  static UIEventListener& Get(Object& object);

  // Each receives the object the listener sits on. Connect adds a callback beside the others and
  // gives the connection that removes it; SetOnClick replaces every click callback with one.
  Event<Object&> onClick;
  Event<Object&> onDoubleClick;
  Event<Object&, bool> onPress;
  Event<Object&, bool> onHover;
  Event<Object&> onDragStart;
  Event<Object&, Vec2> onDrag;

  Connection SetOnClick(std::function<void(Object&)> callback);

  const MessageTable& Messages() const override;

 private:
  void OnClick();
  void OnDoubleClick();
  void OnPress(bool pressed);
  void OnHover(bool over);
  void OnDragStart();
  void OnDrag(Vec2 delta);
};

}  // namespace engine
