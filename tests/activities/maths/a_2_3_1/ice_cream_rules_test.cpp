// The ice-cream machine's rules, without a scene: the shot bookkeeping (order and match against
// falling, tilting and the verdict) and the order drawn from the catalogue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/maths/a_2_3_1/logic/order_draw.h"
#include "activities/maths/a_2_3_1/logic/shot_book.h"

namespace {

using namespace a_2_3_1::Logic;

// Checks the rules on plain values, with no scene or world. One half feeds rows of shots to a
// ShotBook and compares the slot, fall and tilt of each shot, then the verdict on the whole. The
// other half asks CatalogueFault whether a catalogue can give an order and DrawOrder for the order
// itself, with a draw function that always answers 0 in place of chance.
struct Fire {
  int layer;
  bool matches;
  bool falls;
  bool tilted = false;
};

TEST(A_2_3_1Shots, OrderAndMatchDecideFallTiltAndVerdict) {
  struct Case {
    const char* what;
    std::vector<Fire> shots;
    bool verdict;
    PositionType positions;
  };
  // Layer 1 is the cone, 2 to 4 the scoops and 5 the topping. A scoop out of order falls, with or
  // without a wrong flavour before it. After a wrong flavour a late topping stacks upright and a
  // late cone stacks tilted.
  const std::vector<Case> cases = {
      {"five in order, as ordered",
       {{1, true, false}, {2, true, false}, {3, true, false}, {4, true, false}, {5, true, false}},
       true,
       PositionType::BaseFirst},
      {"a scoop first falls at once", {{2, true, true}}, false, PositionType::BaseNotFirst},
      {"in order with a wrong flavour: right only at the check",
       {{1, true, false}, {2, false, false}, {3, true, false}, {4, true, false}, {5, true, false}},
       false,
       PositionType::BaseFirst},
      {"after a wrong flavour a scoop out of order still falls",
       {{1, true, false}, {2, false, false}, {4, true, true}},
       false,
       PositionType::BaseFirst},
      {"after a wrong flavour a late cone or topping stacks, the cone tilted",
       {{1, false, false}, {2, true, false}, {5, true, false}, {1, true, false, true}},
       false,
       PositionType::BaseFirst},
      {"four layers in order are not yet right",
       {{1, true, false}, {2, true, false}, {3, true, false}, {4, true, false}},
       false,
       PositionType::BaseFirst},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShotBook book;
    book.Reset();
    // Slots follow the number of shots and not the layer, and a shot that falls takes its slot as
    // well.
    int slot = 1;
    for (const Fire& f : c.shots) {
      const ShotBook::Shot shot = book.Shoot(f.layer, f.matches);
      EXPECT_EQ(shot.slot, slot++);
      EXPECT_EQ(shot.falls, f.falls) << "layer " << f.layer;
      EXPECT_EQ(shot.tilted, f.tilted) << "layer " << f.layer;
    }
    EXPECT_EQ(book.Verdict(), c.verdict);
    EXPECT_EQ(book.Positions(), c.positions);
  }
}

TEST(A_2_3_1Shots, AResetStartsTheNextIceCreamAfresh) {
  ShotBook book;
  book.Reset();
  book.Shoot(3, true);
  // Shows that the book really is out of order before the second reset; without this the checks
  // below could pass on a book that never changed.
  ASSERT_FALSE(book.OrderCorrect());
  book.Reset();
  EXPECT_EQ(book.NextSlot(), 1);
  EXPECT_TRUE(book.OrderCorrect());
  EXPECT_TRUE(book.Correct());
  EXPECT_FALSE(book.Shoot(1, true).falls);
}

// All three scoops get the same five colours, so nothing but the draw itself keeps two scoops from
// being alike.
Catalogue Shipped() {
  const engine::Color strawberry{1, 0.6f, 0.7f, 1}, chocolate{0.45f, 0.27f, 0.15f, 1},
      vanilla{1, 0.95f, 0.75f, 1}, mint{0.6f, 0.95f, 0.75f, 1}, lemon{1, 0.95f, 0.45f, 1};
  const std::vector<engine::Color> all = {strawberry, chocolate, vanilla, mint, lemon};
  return {{"icecream/cone_1", "icecream/cone_2"},
          {all, all, all},
          {"icecream/topping_1", "icecream/topping_2", "icecream/topping_3"}};
}

TEST(A_2_3_1Orders, ThreeScoopsOfThreeColoursEvenWhenEveryDrawAsksForTheFirst) {
  const Catalogue catalogue = Shipped();
  EXPECT_EQ(CatalogueFault(catalogue), "");
  // A draw that always answers 0 would loop for ever on "draw until the colour is new".
  const auto order = DrawOrder(catalogue, [](int) { return 0; });
  ASSERT_TRUE(order.has_value());
  // The numbers are places in each scoop's own list. As the lists are equal, 0, 1, 2 stand for
  // three different colours: the second scoop passes over strawberry, the third over strawberry
  // and chocolate.
  EXPECT_EQ(order->scoops[0], 0);
  EXPECT_EQ(order->scoops[1], 1);
  EXPECT_EQ(order->scoops[2], 2);
}

TEST(A_2_3_1Orders, ACatalogueThatCannotGiveAnOrderIsNamed) {
  const engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  struct Case {
    Catalogue catalogue;
    std::string fault;
  };
  // Scoop n needs n different colours, so that one is left after the scoops before it. Repeats do
  // not count: red, red is one colour and red, blue, red is two. The first case also has too few
  // colours for scoop 3, yet the cone is named, so a missing cone is reported ahead of the scoops.
  const std::vector<Case> cases = {
      {{{}, {{red}, {red, blue}, {red, blue, red}}, {"t"}}, "no cone"},
      {{{"c"}, {{red}, {red, blue}, {red, blue, {0, 1, 0, 1}}}, {}}, "no topping"},
      {{{"c"}, {{}, {red, blue}, {red, blue, {0, 1, 0, 1}}}, {"t"}}, "scoop 1 has 0 colours, not at least 1"},
      {{{"c"}, {{red}, {red, red}, {red, blue, {0, 1, 0, 1}}}, {"t"}},
       "scoop 2 has 1 colours, not at least 2"},
      {{{"c"}, {{red}, {red, blue}, {red, blue, red}}, {"t"}}, "scoop 3 has 2 colours, not at least 3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CatalogueFault(c.catalogue), c.fault);
    if (!c.fault.empty()) {
      // The draw ends, with no order, instead of looking for a colour that is not there.
      EXPECT_FALSE(DrawOrder(c.catalogue, [](int) { return 0; }).has_value()) << c.fault;
    }
  }
}

}  // namespace
