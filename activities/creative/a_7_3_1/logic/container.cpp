/*
 * Lays a two-row grid of places over the root widget and shuffles the list once in Start().
 * GetRandomDroppable() draws nothing new: it walks that list and returns the first empty place, so
 * repeated calls agree until a place is taken. A dropped item relies on this, asking once to test
 * the hit and again to settle.
 */
#include "activities/creative/a_7_3_1/logic/container.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/creative/a_7_3_1/logic/item_droppable.h"
#include "engine/physics/collider2d.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"

namespace a_7_3_1::Logic {

void Container::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDroppableBase::VisitReferences(visitor);
  visitor(clip);
  visitor(root);
  for (auto& place : droppables) visitor(place);
}

void Container::Start() {
  const engine::UIWidget* area = root.Get();
  const float width = area != nullptr ? static_cast<float>(area->width()) : 0.f;
  const float height = area != nullptr ? static_cast<float>(area->height()) : 0.f;
  const int half = capacity / 2;
  // Each row has half the places: a capacity of 10 over a width of 500 gives columns of 500 / 5 =
  // 100.
  const float column = capacity > 0 ? width / (static_cast<float>(capacity) * 0.5f) : 0.f;
  engine::Object& parent = area != nullptr ? area->object() : object();
  std::vector<std::pair<std::uint32_t, engine::Handle<ItemDroppable>>> keyed;
  for (int i = 0; i < capacity; ++i) {
    const bool firstRow = i < half;
    const int b = firstRow ? i : i - half;
    const int row = firstRow ? 1 : 2;
    engine::Object& placeObject = parent.AddChild(std::to_string(b + 1) + "x" + std::to_string(row));
    placeObject.layer = object().layer;
    // With columns of 100, b from 0 to 4 gives x from -200 to 200. The fixed shift of two columns
    // centres a row of five.
    placeObject.transform().SetLocalPosition(
        {column * static_cast<float>(b) - 2 * column, firstRow ? height / 4 : -height / 4, 0});
    auto& collider = placeObject.AddComponent<engine::BoxCollider2D>();
    collider.size = {column, height / 2};
    collider.SetEnabled(false);
    auto& place = placeObject.AddComponent<ItemDroppable>();
    place.Init(i);
    place.colliderWidth = column;
    place.colliderHeight = height / 2;
    keyed.emplace_back(engine::random::NextUInt32(), engine::Handle<ItemDroppable>(&place));
  }
  // Sorting by the random keys is the shuffle; the ids given by Init() keep the grid order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  droppables.clear();
  for (auto& [key, place] : keyed) droppables.push_back(place);
}

ItemDroppable* Container::GetRandomDroppable() const {
  for (const auto& handle : droppables) {
    if (ItemDroppable* place = handle.Get(); place != nullptr && place->IsEmpty()) return place;
  }
  return nullptr;
}

}  // namespace a_7_3_1::Logic
