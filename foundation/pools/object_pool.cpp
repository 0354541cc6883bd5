#include "foundation/pools/object_pool.h"

#include <optional>
#include <utility>

#include "engine/ui/ui_widget.h"

namespace {

// A private copy of the layer helper, so that pools need nothing but the engine.
void SetLayerRecursively(engine::Object& object, int layer) {
  object.layer = layer;
  object.ForEachChild([layer](engine::Object& child) { SetLayerRecursively(child, layer); });
}

// Widgets are laid out in their parent's units, so a widget keeps its local placement.
bool IsUiRectangle(const engine::Object& object) {
  return object.GetComponent<engine::UIWidget>() != nullptr;
}

}  // namespace

ObjectPool::ObjectPool(engine::Object* parentObject, ObjectTemplate copied, bool reset, int initialSize,
                       Action instantiator, Action disabler, Action activator, Action recycler, bool hide)
    : parent(parentObject), resetTransform(reset), hideInHierarchy(hide) {
  original = std::move(copied);
  Instantiator = std::move(instantiator);
  Recycler = std::move(recycler);
  Disabler = [given = std::move(disabler)](engine::Object& item) {
    item.SetActive(false);
    if (given) given(item);
  };
  Activator = [given = std::move(activator)](engine::Object& item) {
    item.SetActive(true);
    if (given) given(item);
  };
  Fill(initialSize);
}

ObjectPool::ObjectPool(engine::Transform& parentTransform, ObjectTemplate copied, bool reset, int initialSize,
                       Action instantiator, Action disabler, Action activator, Action recycler, bool hide)
    : ObjectPool(&parentTransform.object(), std::move(copied), reset, initialSize, std::move(instantiator),
                 std::move(disabler), std::move(activator), std::move(recycler), hide) {}

engine::World* ObjectPool::PoolWorld() const {
  if (engine::Object* p = parent.Get()) return &p->world();
  if (engine::Object* o = original.object()) return &o->world();
  return engine::World::Current();
}

engine::Object* ObjectPool::MakeNew() {
  engine::Handle<engine::Object> handle;
  {
    std::optional<engine::World::BuildScope> scope;
    if (engine::World* world = PoolWorld()) scope.emplace(*world);
    if (engine::Object* made = CopyOrConstruct()) {
      Place(*made);
      handle = made;
    }
  }
  // Its creation hooks ran as the scope closed, and may have destroyed it.
  engine::Object* made = handle.Get();
  if (!pool_detail::IsLive(made)) return nullptr;
  Instantiated(*made);
  if (Disabler) Disabler(*made);
  return made;
}

void ObjectPool::Instantiated(engine::Object& copy) {
  if (Instantiator) Instantiator(copy);
}

void ObjectPool::Place(engine::Object& copy) const {
  if (engine::Object* p = parent.Get(); p != nullptr && !p->destroying()) {
    copy.SetParent(p, !IsUiRectangle(copy));
    SetLayerRecursively(copy, p->layer);
  }
  if (resetTransform) copy.transform().Reset();
}
