/*
 * Tests whether a catalogue can always yield an order, by counting the distinct colours of each
 * scoop list. Colours match only when all four components are exactly equal.
 */
#include "activities/maths/a_2_3_1/logic/order_draw.h"

#include <vector>

namespace a_2_3_1::Logic {

bool SameColour(engine::Color a, engine::Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

namespace {

// Repeats count once: red, red, green gives 2.
int Distinct(const std::vector<engine::Color>& list) {
  std::vector<engine::Color> seen;
  for (const engine::Color& c : list) {
    bool known = false;
    for (const engine::Color& s : seen) known = known || SameColour(s, c);
    if (!known) seen.push_back(c);
  }
  return static_cast<int>(seen.size());
}

}  // namespace

std::string CatalogueFault(const Catalogue& catalogue) {
  if (catalogue.cones.empty()) return "no cone";
  if (catalogue.toppings.empty()) return "no topping";
  for (int s = 0; s < 3; ++s) {
    const int colours = Distinct(catalogue.scoops[static_cast<std::size_t>(s)]);
    // Earlier scoops may have taken s of this list's colours, so s + 1 are needed: the third
    // scoop, with two taken, still finds one among three.
    if (colours < s + 1) {
      return "scoop " + std::to_string(s + 1) + " has " + std::to_string(colours) +
             " colours, not at least " + std::to_string(s + 1);
    }
  }
  return {};
}

}  // namespace a_2_3_1::Logic
