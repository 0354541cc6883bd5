/*
 * Hands out slots that tie an entity to a generation number, reusing the last freed slot first;
 * releasing a slot raises its generation.
 */
#include "engine/scene/handle.h"

#include <vector>

namespace engine::detail {
namespace {
struct Registry {
  // Slot 0 is filled from the start, so the first entity gets slot 1.
  std::vector<EntitySlot> slots{EntitySlot{}};
  std::vector<std::uint32_t> free;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}
}  // namespace

// Growth in AllocateSlot can move the array, so don't keep this pointer across an allocation.
EntitySlot* EntitySlots() { return TheRegistry().slots.data(); }

std::uint32_t AllocateSlot(Entity* entity, std::uint32_t& generation) {
  Registry& r = TheRegistry();
  std::uint32_t slot;
  if (!r.free.empty()) {
    slot = r.free.back();
    r.free.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  r.slots[slot].entity = entity;
  generation = r.slots[slot].generation;
  return slot;
}

void ReleaseSlot(std::uint32_t slot) {
  Registry& r = TheRegistry();
  r.slots[slot].entity = nullptr;
  ++r.slots[slot].generation;  // every handle to the old occupant now reads as none
  r.free.push_back(slot);
}

}  // namespace engine::detail
