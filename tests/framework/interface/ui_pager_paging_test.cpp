/*
 * Checks how a pager moves through its pages, when its arrows show and in which order it reports a
 * change. The tests build a pager whose page count they can set freely, move it by direct calls or
 * by taps on the arrows, and compare the index, the arrows and a shared list of recorded events.
 * That list receives entries from both the overridden hook and the public event, so it also shows
 * which of them comes first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui_event_listener.h"
#include "framework/interface/ui_pager.h"
#include "framework/interface/ui_pager_test.h"
#include "tests/framework/interface/ui_widget_scene.h"

namespace widget_test {
namespace {

using Common::Interface::UIPager;
using Common::Interface::UIPagerTest;

// A pager of any number of pages that records the pages it was told to show.
class CountedPager : public UIPager {
 public:
  // Read again on each PageCount call, so a test can change the number of pages under a living
  // pager.
  int pages = 3;
  // Not owned; while it is null, page changes go unrecorded.
  std::vector<std::string>* events = nullptr;
  int PageCount() const override { return pages; }

 protected:
  void PageChanged() override {
    if (events != nullptr) events->push_back("page " + std::to_string(currentPageIndex));
  }
};

class PagerTest : public WidgetScene {
 protected:
  // Builds two arrows and a pager that uses them, and points the fixture's arrow members at the
  // new pair. The build scope covers the whole function, so the pager starts with the pages, loop
  // flag and arrows assigned after AddComponent.
  CountedPager& MakePager(int pages, bool loop, std::function<void()> beforeCreation = nullptr) {
    engine::World::BuildScope scope(world());
    Object& o = root_->AddChild("Pager");
    previous = &Tappable("Previous", o, {-300, 0});
    next = &Tappable("Next", o, {300, 0});
    // Runs when the arrows exist but the pager does not, so a test can attach its own listener
    // ahead of the pager's.
    if (beforeCreation) beforeCreation();
    auto& pager = o.AddComponent<CountedPager>();
    pager.pages = pages;
    pager.loop = loop;
    pager.previousButton = previous;
    pager.nextButton = next;
    pager.events = &events;
    // The prefix "changed" tells the public event from the hook's "page" in the shared list.
    pager.OnPageChanged.Connect(
        [this](UIPager& p) { events.push_back("changed " + std::to_string(p.CurrentPageIndex())); });
    return pager;
  }

  Object* previous = nullptr;
  Object* next = nullptr;
  std::vector<std::string> events;
};

TEST_F(PagerTest, EndsOfThePages) {
  using Move = std::function<void(UIPager&)>;
  const Move toNext = [](UIPager& p) { p.OnNextClick(); };
  const Move toPrevious = [](UIPager& p) { p.OnPreviousClick(); };
  // Wraps a page number in a move, so that jumps and arrow clicks fit in the same list.
  auto setPage = [](int index) { return Move([index](UIPager& p) { p.SetPage(index); }); };
  struct Case {
    const char* name;
    int pages;
    bool loop;
    std::vector<Move> moves;
    int index;
    bool previousShown;
    bool nextShown;
  };
  // Without looping, the index is held within the pages and an arrow that leads nowhere is hidden:
  // SetPage(7) on three pages gives 2, and SetPage(-4) gives 0. With looping, three steps forward
  // go 1, 2, 0, one step back from 0 gives 2, and both arrows stay visible. With no pages the
  // index rests at 0 in both modes.
  const std::vector<Case> cases = {
      {"first page", 3, false, {}, 0, false, true},
      {"middle page", 3, false, {toNext}, 1, true, true},
      {"last page", 3, false, {toNext, toNext}, 2, true, false},
      {"back to the first", 3, false, {toNext, toPrevious}, 0, false, true},
      {"SetPage beyond the last", 3, false, {setPage(7)}, 2, true, false},
      {"SetPage below the first", 3, false, {toNext, setPage(-4)}, 0, false, true},
      {"one page", 1, false, {setPage(3)}, 0, false, false},
      {"no pages", 0, false, {setPage(3)}, 0, false, false},
      {"no pages, below", 0, false, {setPage(-2)}, 0, false, false},
      {"looping: next on the last", 3, true, {toNext, toNext, toNext}, 0, true, true},
      {"looping: previous on the first", 3, true, {toPrevious}, 2, true, true},
      {"looping, no pages: next", 0, true, {toNext}, 0, true, true},
      {"looping, no pages: previous", 0, true, {toPrevious}, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& pager = MakePager(c.pages, c.loop);
    for (const Move& move : c.moves) move(pager);
    EXPECT_EQ(pager.CurrentPageIndex(), c.index);
    EXPECT_EQ(previous->activeSelf(), c.previousShown);
    EXPECT_EQ(next->activeSelf(), c.nextShown);
    // The old pager goes before the next case builds another in the same place.
    world().Destroy(pager.object());
    Step();
  }
}

TEST_F(PagerTest, ClampsTheIndexEvenWithoutPages) {
  auto& pager = MakePager(4, false);
  for (int index : {-1, 0, 2, 3, 9}) {
    pager.SetCurrentPageIndex(index);
    EXPECT_EQ(pager.CurrentPageIndex(), std::clamp(index, 0, 3));
  }
  pager.pages = 0;
  // The expected 0 is written out because std::clamp needs a lower bound no greater than the upper
  // one, and with no pages the last index would be -1.
  pager.SetCurrentPageIndex(5);
  EXPECT_EQ(pager.CurrentPageIndex(), 0);
}

TEST_F(PagerTest, ArrowsStepPagesBesideTheirOtherListeners) {
  int otherClicks = 0;
  auto& pager = MakePager(3, false, [&] {
    engine::UIEventListener::Get(*next).onClick.Connect([&](Object&) { ++otherClicks; });
  });
  Step();
  Tap({300, 0});
  EXPECT_EQ(pager.CurrentPageIndex(), 1);
  EXPECT_EQ(otherClicks, 1);
  // One tap gives one change, with the hook called before the event is raised.
  EXPECT_EQ(events, (std::vector<std::string>{"page 1", "changed 1"}));
  Tap({300, 0});
  EXPECT_EQ(pager.CurrentPageIndex(), 2);
  EXPECT_FALSE(next->activeSelf());
  // A hidden arrow cannot be tapped.
  Tap({300, 0});
  EXPECT_EQ(pager.CurrentPageIndex(), 2);
  Tap({-300, 0});
  EXPECT_EQ(pager.CurrentPageIndex(), 1);
  EXPECT_TRUE(next->activeSelf());
}

TEST_F(PagerTest, ArrowsAreWiredAtCreation) {
  auto& pager = MakePager(3, false);
  // Before the first frame, the arrows are already shown as the first page wants and wired.
  EXPECT_FALSE(previous->activeSelf());
  EXPECT_TRUE(next->activeSelf());
  // Raised by hand, without a tap or a frame, so it is answered only if the pager connected its
  // handler during creation.
  engine::UIEventListener::Get(*next).onClick.Raise(*next);
  EXPECT_EQ(pager.CurrentPageIndex(), 1);
}

TEST_F(PagerTest, TestPagerHasFivePagesAndLogsEachChange) {
  UIPagerTest* pager = nullptr;
  {
    engine::World::BuildScope scope(world());
    Object& o = root_->AddChild("TestPager");
    pager = &o.AddComponent<UIPagerTest>();
    // The previous arrow is left unset, so this also runs a pager with a single arrow.
    pager->nextButton = &Tappable("Next", o, {300, 0});
  }
  // Six clicks go past the fifth page, and each of them still logs its line.
  for (int i = 0; i < 6; ++i) pager->OnNextClick();
  EXPECT_EQ(pager->PageCount(), 5);
  EXPECT_EQ(Infos(), std::vector<std::string>(6, std::string(UIPagerTest::kPageChangedText)));
}

}  // namespace
}  // namespace widget_test
