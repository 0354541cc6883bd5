#pragma once
// A pile of draggable pieces: a press on it takes a fresh piece from its pool and hands it the touch
// in progress, so the same finger goes on dragging the new piece. It may limit the pieces in use.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/transform.h"
#include "foundation/pools/pooleable_typed_behaviour.h"

namespace Common::Interface {

// Every piece it hands out is told that it comes from here, and a piece given back is put under the
// pool's container again before it is deactivated, wherever a drop had moved it: a piece left under a
// hidden drop target would otherwise come out of the pool unable to take the touch, and stay counted
// as in use, so that a creator with a limit would run dry.
class UIDraggableCreator : public PooleableTypedBehaviour<engine::Transform> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIDraggableCreator";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value: most pieces in use at once; 0 or less for no limit. A positive value is also the
  // number of pieces the pool makes at creation.
  int itemMaxCount = -1;

  // The toolkit's press: on a press, Create unless the limit is reached; a release does nothing.
  virtual void OnPress(bool pressed);
  // Takes a piece from the pool and hands it the current touch; returns it, or none when the pool had
  // none to give.
  virtual engine::Transform* Create();

  void Return(engine::Transform& item) override;

  const engine::MessageTable& Messages() const override;

 protected:
  // The pool's initial size from itemMaxCount, then the pool's creation hook.
  void Awake() override;
  void ItemActivate(engine::Object& item) override;
};

}  // namespace Common::Interface
