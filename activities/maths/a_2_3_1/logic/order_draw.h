#pragma once
// A customer's order drawn from the machine's catalogue: a cone, three scoops of three different
// colours and a topping. Each scoop is drawn among the colours not yet taken, so the draw ends even
// when a list runs short.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace a_2_3_1::Logic {

struct Catalogue {
  std::vector<std::string> cones;                     // sprite names
  std::vector<std::vector<engine::Color>> scoops{3};  // the colours of scoops 1, 2 and 3
  std::vector<std::string> toppings;                  // sprite names
};

struct Order {
  int cone = 0;               // index into the cones
  int scoops[3] = {0, 0, 0};  // index into each scoop list
  int topping = 0;            // index into the toppings
};

// Empty when an order can always be drawn: no list empty, and the second and third scoop lists
// holding at least two and three different colours. Else the fault.
std::string CatalogueFault(const Catalogue& catalogue);

// `pick(n)` answers an index from 0 to n - 1. None when a scoop list has no colour left.
template <class Pick>
std::optional<Order> DrawOrder(const Catalogue& catalogue, Pick pick);

bool SameColour(engine::Color a, engine::Color b);

template <class Pick>
std::optional<Order> DrawOrder(const Catalogue& catalogue, Pick pick) {
  if (catalogue.cones.empty() || catalogue.toppings.empty()) return std::nullopt;
  Order order;
  order.cone = pick(static_cast<int>(catalogue.cones.size()));
  std::vector<engine::Color> taken;
  for (int s = 0; s < 3; ++s) {
    const auto& list = catalogue.scoops[static_cast<std::size_t>(s)];
    std::vector<int> free;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
      bool used = false;
      for (const engine::Color& c : taken) used = used || SameColour(c, list[static_cast<std::size_t>(i)]);
      if (!used) free.push_back(i);
    }
    if (free.empty()) return std::nullopt;
    order.scoops[s] = free[static_cast<std::size_t>(pick(static_cast<int>(free.size())))];
    taken.push_back(list[static_cast<std::size_t>(order.scoops[s])]);
  }
  order.topping = pick(static_cast<int>(catalogue.toppings.size()));
  return order;
}

}  // namespace a_2_3_1::Logic
