/*
 * Drives draggable pieces over droppables with injected touches and checks where a piece ends up,
 * which callbacks ran and in what order. The fixture builds a creator, an empty slot, an occupied
 * slot and a wall. Creator-made pieces and both slots append to one shared event list, so a
 * piece's drop and the slot's answer can be compared as one sequence. Building records an event
 * too, so tests that compare the list clear it afterwards. A creator hands out pieces from a pool,
 * and much of the checking is about whether a piece stays out or goes back there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "framework/interface/ui_default_droppable.h"
#include "framework/interface/ui_draggable.h"
#include "framework/interface/ui_draggable_creator.h"
#include "framework/interface/ui_draggable_test.h"
#include "framework/interface/ui_droppable.h"
#include "tests/framework/interface/ui_widget_scene.h"

namespace widget_test {
namespace {

using Common::Interface::UIDefaultDroppable;
using Common::Interface::UIDraggable;
using Common::Interface::UIDraggableCreator;
using Common::Interface::UIDraggableTest;
using Common::Interface::UIDroppable;
using Common::Interface::UIDroppableBase;

// A piece that records what happens to it and, as activities do, hands itself to the droppable it
// was dropped on, optionally moving under it.
class RecordingPiece : public engine::Cloneable<RecordingPiece, UIDraggable> {
 public:
  // Not owned. While null, the piece records nothing, as with the resident of the full slot.
  std::vector<std::string>* events = nullptr;
  bool moveUnderTarget = false;

  void OnItemDrop(UIDroppableBase& droppable) override {
    // Recorded before the hand-over, since SetTarget makes the slot record as well; the tests
    // expect "drop Slot" before "slot holds Piece".
    Record("drop " + droppable.object().name());
    // The cast gives null for a droppable of another item type; the piece then counts as dropped
    // but is held by nobody.
    if (auto* slot = dynamic_cast<UIDroppable<UIDraggable>*>(&droppable)) slot->SetTarget(this);
    if (moveUnderTarget) object().SetParent(&droppable.object(), false);
  }
  void OnItemDropMissed() override { Record("missed"); }
  void OnCentered() override { Record("centred"); }

 private:
  void Record(const std::string& what) {
    if (events != nullptr) events->push_back(what);
  }
};

// A default droppable that records its own drops and clears.
class RecordingSlot : public engine::Cloneable<RecordingSlot, UIDroppable<UIDraggable>> {
 public:
  std::vector<std::string>* events = nullptr;

 protected:
  // Reads Target(), so it relies on the target being set before this callback runs.
  void OnItemDrop() override { Record("slot holds " + Target()->object().name()); }
  void OnItemClear() override { Record("slot cleared"); }

 private:
  void Record(const std::string& what) {
    if (events != nullptr) events->push_back(what);
  }
};

// How the creator's pieces behave in one test. Tests name just the fields they change, as in
// {.returnOnMiss = false}; such initializers must follow the order of declaration here.
struct PieceSettings {
  bool returnOnMiss = true;
  bool disableOnDrop = false;
  bool centerOnTarget = false;
  // In seconds. Tests that wait for the glide run a little longer, 0.35 or 0.4.
  float centerTime = 0.3f;
  bool moveUnderTarget = false;
};

class DragDropTest : public WidgetScene {
 protected:
  // Scene positions with the origin at the middle of the screen. Press, Move and Release take the
  // same coordinates that a piece's position() reports, so the two can be compared directly.
  static constexpr Vec2 kCreatorAt{-400, 0};
  static constexpr Vec2 kSlotAt{300, 0};
  static constexpr Vec2 kFullSlotAt{300, 250};
  static constexpr Vec2 kWallAt{0, 250};
  static constexpr Vec2 kEmptyAt{0, -250};

  // A creator of recording pieces (80 units square, drawn above the rest), an empty slot, a slot
  // holding a piece of its own, and a wall that takes touches but is no droppable.
  void Build(int itemMaxCount = -1, PieceSettings settings = {}) {
    // Spans all the wiring, because the creator gets its limit and template only after
    // AddComponent, and its pool needs both when it fills.
    engine::World::BuildScope scope(world());
    Object& creatorObject = Tappable("Creator", *root_, kCreatorAt);
    creator = &creatorObject.AddComponent<UIDraggableCreator>();
    creator->itemMaxCount = itemMaxCount;
    // The settings are captured by value because the template can run after Build has returned,
    // when the parameter is gone. The pieces also keep a pointer to the fixture's event list.
    creator->itemTemplate = engine::Prefab{"Piece", [this, settings](Object& piece) {
                                             piece.AddComponent<engine::UIWidget>().SetDimensions(80, 80);
                                             piece.GetComponent<engine::UIWidget>()->SetDepth(10);
                                             piece.AddComponent<engine::BoxCollider2D>().size = {80, 80};
                                             auto& draggable = piece.AddComponent<RecordingPiece>();
                                             draggable.events = &events;
                                             draggable.returnOnMiss = settings.returnOnMiss;
                                             draggable.disableOnDrop = settings.disableOnDrop;
                                             draggable.centerOnTarget = settings.centerOnTarget;
                                             draggable.centerTime = settings.centerTime;
                                             draggable.moveUnderTarget = settings.moveUnderTarget;
                                           }};
    slot = &MakeSlot("Slot", kSlotAt);
    fullSlot = &MakeSlot("FullSlot", kFullSlotAt);
    Object& resident = fullSlot->object().AddChild("Resident");
    resident.AddComponent<RecordingPiece>();
    // This slot records, so taking the resident already adds a line to events before the test has
    // touched anything.
    fullSlot->SetTarget(resident.GetComponent<RecordingPiece>());
    Tappable("Wall", *root_, kWallAt);
  }

  // Makes a slot whose placeholder child serves as its root: shown while the slot is empty, hidden
  // while it holds a piece.
  RecordingSlot& MakeSlot(const std::string& name, Vec2 at) {
    Object& o = Tappable(name, *root_, at);
    auto& droppable = o.AddComponent<RecordingSlot>();
    droppable.events = &events;
    droppable.root = &o.AddChild("Placeholder");
    return droppable;
  }

  // Presses the creator, drags the new piece to `to` in a few moves and releases it there.
  void DragFromCreator(Vec2 to) {
    Press(kCreatorAt);
    const int moves = 4;
    // Moves in quarters of the way: towards kSlotAt, x goes from -400 to -225, -50, 125 and 300.
    // The last move already lands on the target, so the release itself adds no movement.
    for (int i = 1; i <= moves; ++i) {
      const float t = static_cast<float>(i) / moves;
      Move({kCreatorAt.x + (to.x - kCreatorAt.x) * t, kCreatorAt.y + (to.y - kCreatorAt.y) * t});
    }
    Release(to);
  }

  // Pieces now out of the pool, in the order they were handed out; the limit test matches them by
  // index with its drop points.
  std::vector<RecordingPiece*> UsedPieces() {
    std::vector<RecordingPiece*> out;
    for (auto* item : creator->GetUsedItems()) out.push_back(item->object().GetComponent<RecordingPiece>());
    return out;
  }
  // The piece handed out most recently, or null when none is out, as after a press at the limit.
  RecordingPiece* LastPiece() {
    auto used = UsedPieces();
    return used.empty() ? nullptr : used.back();
  }
  // Counts pooled pieces and those in use that still sit under the creator. A piece that moved
  // under a slot is not included until it returns.
  int ContainerChildren() { return creator->object().childCount(); }
  // Drops z, so position checks ignore depth.
  static Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

  UIDraggableCreator* creator = nullptr;
  RecordingSlot* slot = nullptr;
  RecordingSlot* fullSlot = nullptr;
  std::vector<std::string> events;
};

// Releases a new piece over each kind of place. Only an empty droppable accepts it; an occupied
// one counts as a miss, just like the wall or bare space.
TEST_F(DragDropTest, ReleaseOutcomes) {
  struct Case {
    const char* name;
    Vec2 releaseAt;
    bool returnOnMiss;
    std::vector<std::string> events;
    // A pooled piece is inactive and no longer counted as used.
    bool backInPool;
  };
  const std::vector<Case> cases = {
      {"empty target", kSlotAt, true, {"drop Slot", "slot holds Piece"}, false},
      {"occupied target", kFullSlotAt, true, {"missed"}, true},
      {"no droppable", kWallAt, true, {"missed"}, true},
      {"nothing", kEmptyAt, true, {"missed"}, true},
      {"nothing, staying", kEmptyAt, false, {"missed"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    Build(-1, {.returnOnMiss = c.returnOnMiss});
    Step();
    // Removes the line that the full slot recorded when Build gave it its resident.
    events.clear();
    Press(kCreatorAt);
    RecordingPiece* piece = LastPiece();
    ASSERT_NE(piece, nullptr);
    // Lifted: its collider is off while held, so the release sees what lies beneath.
    EXPECT_FALSE(piece->dragCollider()->enabled());
    EXPECT_EQ(piece->Creator(), creator);
    // One jump is enough here. The press was on the creator's centre, so the piece has no offset
    // from the finger and its position equals the touch.
    Move(c.releaseAt);
    EXPECT_EQ(Flat(piece->transform().position()), c.releaseAt);
    Release(c.releaseAt);
    EXPECT_EQ(events, c.events);
    EXPECT_TRUE(piece->dragCollider()->enabled());
    EXPECT_EQ(piece->object().activeSelf(), !c.backInPool);
    EXPECT_EQ(creator->UsedItemCount(), c.backInPool ? 0 : 1);
    // Checked only for pieces that stay out: without centring they remain exactly where they were
    // let go.
    if (!c.backInPool) {
      EXPECT_EQ(Flat(piece->transform().position()), c.releaseAt);
    }
    // Two events occur only in the accepted case, so this also says that the slot holds nothing
    // after any miss.
    EXPECT_EQ(slot->Target() == piece, c.events.size() == 2);
    EXPECT_EQ(slot->root.Get()->activeSelf(), slot->IsEmpty());
    // Clears the scene, since the next case builds the same objects at the same places and
    // leftovers would take its touches.
    for (Object* o : {&creator->object(), &slot->object(), &fullSlot->object(), root_->Find("Wall")}) {
      world().Destroy(*o);
    }
    Step();
  }
}

// Covers both ways of centring: a glide that ends with a "centred" event, and a jump with no time
// that raises none.
TEST_F(DragDropTest, CentresOnTheTargetAfterTheDrop) {
  struct Case {
    const char* name;
    float centerTime;
    bool centredLater;
  };
  for (const Case& c : {Case{"glides", 0.3f, true}, Case{"jumps", 0, false}}) {
    SCOPED_TRACE(c.name);
    events.clear();
    Build(-1, {.centerOnTarget = true, .centerTime = c.centerTime});
    Step();
    events.clear();
    // Away from the slot's centre but still on the slot, so that there is a distance left to
    // close.
    const Vec2 offCentre{kSlotAt.x + 30, kSlotAt.y - 20};
    DragFromCreator(offCentre);
    RecordingPiece* piece = LastPiece();
    // The drop is told at once, before any centring has finished.
    EXPECT_EQ(events, (std::vector<std::string>{"drop Slot", "slot holds Piece"}));
    if (c.centredLater) {
      EXPECT_NE(Flat(piece->transform().position()), kSlotAt);
      EXPECT_TRUE(piece->IsCentering());
      // Longer than the 0.3 second glide, so it has finished by the next check.
      Run(0.35f);
      EXPECT_EQ(events.back(), "centred");
    } else {
      EXPECT_FALSE(piece->IsCentering());
      Run(0.35f);
      // Still just the drop and the slot's answer, even after time has passed: a jump never
      // reports "centred".
      EXPECT_EQ(events.size(), 2u);
    }
    EXPECT_NEAR(piece->transform().position().x, kSlotAt.x, 1e-3f);
    EXPECT_NEAR(piece->transform().position().y, kSlotAt.y, 1e-3f);
    for (Object* o : {&creator->object(), &slot->object(), &fullSlot->object(), root_->Find("Wall")}) {
      world().Destroy(*o);
    }
    Step();
  }
}

// The counterpart of the normal drop, after which the collider comes back on.
TEST_F(DragDropTest, DisableOnDropKeepsTheDroppedPieceDown) {
  Build(-1, {.disableOnDrop = true});
  Step();
  DragFromCreator(kSlotAt);
  RecordingPiece* piece = LastPiece();
  EXPECT_FALSE(piece->dragCollider()->enabled());
  // A touch there reaches the slot beneath, never the piece.
  Press(kSlotAt);
  // A piece that had caught the press would follow this move 100 units to the left; the check
  // below finds it still on the slot.
  Move({kSlotAt.x - 100, kSlotAt.y});
  Release({kSlotAt.x - 100, kSlotAt.y});
  EXPECT_EQ(Flat(piece->transform().position()), kSlotAt);
}

// Touches arrive in pixels while pieces move in root units, so the drag has to be multiplied by
// units per pixel: 1440 / 720 = 2.
TEST_F(DragDropTest, DragIsScaledByTheRootsPixelAdjustment) {
  // The screen shows 1440 units on 720 pixels: two units a pixel.
  uiRoot_->manualHeight = 1440;
  Object* piece = nullptr;
  {
    engine::World::BuildScope scope(world());
    piece = &Tappable("Loose", *root_, {0, 0}, 80, 80);
    piece->AddComponent<UIDraggableTest>();
  }
  Step();
  // The middle of the 1280 by 720 screen, which is where the piece lies. Touches are injected in
  // raw pixels here because the pixel distance is what is being tested.
  const Vec2 start{640, 360};
  input().InjectTouch(0, engine::TouchPhase::Began, start);
  Step();
  input().InjectTouch(0, engine::TouchPhase::Moved, {start.x + 100, start.y + 36});
  Step();
  // 100 and 36 pixels at two units each give 200 and 72.
  EXPECT_EQ(Flat(piece->transform().localPosition()), (Vec2{200, 72}));
  EXPECT_EQ(piece->transform().localPosition().z, 0);
  // A tenth of the screen's height in pixels is a tenth of it in units.
  input().InjectTouch(0, engine::TouchPhase::Moved, {start.x + 100, start.y + 36 + 72});
  Step();
  // The finger is now 108 pixels above its start, which makes 216 units in total.
  EXPECT_FLOAT_EQ(piece->transform().localPosition().y, 72 + 144);
  input().InjectTouch(0, engine::TouchPhase::Ended, {start.x + 100, start.y + 108});
  Step();
  EXPECT_EQ(Infos(), (std::vector<std::string>{"MISSED"}));
}

TEST_F(DragDropTest, TestPieceLogsItsDropsAndMisses) {
  Object* piece = nullptr;
  {
    engine::World::BuildScope scope(world());
    piece = &Tappable("Loose", *root_, {0, 0}, 80, 80);
    piece->GetComponent<engine::UIWidget>()->SetDepth(10);  // above the target, to be picked up there
    piece->AddComponent<UIDraggableTest>();
    Object& target = Tappable("Target", *root_, {300, 0});
    // The id appears in the log after the object's name, giving "Target 4".
    target.AddComponent<UIDefaultDroppable>().id = 4;
  }
  Step();
  Press({0, 0});
  Move({300, 0});
  Release({300, 0});
  EXPECT_EQ(Infos(), (std::vector<std::string>{"DROP: Target 4"}));
  // UIDraggableTest does not take the target, which stays empty and accepts again.
  Press({300, 0});
  Move({300, -300});
  Release({300, -300});
  // The log keeps its earlier lines, so the second drag adds to the first one's.
  EXPECT_EQ(Infos(), (std::vector<std::string>{"DROP: Target 4", "MISSED"}));
  // Without a creator a missed piece stays where it was let go.
  EXPECT_EQ(Flat(piece->transform().position()), (Vec2{300, -300}));
}

// Takes a creator to its limit, checks that it then refuses, and frees one piece to see it reused
// rather than a new one made.
TEST_F(DragDropTest, CreatorHandsTheTouchToANewPieceWithinItsLimit) {
  // Missed pieces stay out, so each drag uses up one of the three places.
  Build(3, {.returnOnMiss = false});
  // The pool fills itself with the limit's pieces at creation.
  EXPECT_EQ(ContainerChildren(), 3);
  Step();
  const std::vector<Vec2> drops = {{-100, -250}, {0, -250}, {100, -250}};
  for (const Vec2& at : drops) DragFromCreator(at);
  ASSERT_EQ(UsedPieces().size(), 3u);
  for (std::size_t i = 0; i < drops.size(); ++i)
    EXPECT_EQ(Flat(UsedPieces()[i]->transform().position()), drops[i]);

  // At the limit, a press gives nothing and makes nothing.
  events.clear();
  // With no piece handed out there is nothing to release, hence not even a "missed".
  DragFromCreator({200, -250});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(creator->UsedItemCount(), 3);
  EXPECT_EQ(ContainerChildren(), 3);

  // One back, and the next press hands that piece out again from the creator.
  RecordingPiece* first = UsedPieces().front();
  first->Return();
  EXPECT_FALSE(first->object().activeSelf());
  Press(kCreatorAt);
  // The same object comes back; the container still holds three children at the end.
  EXPECT_EQ(LastPiece(), first);
  EXPECT_EQ(Flat(first->transform().position()), kCreatorAt);
  Move({200, -250});
  Release({200, -250});
  EXPECT_EQ(Flat(first->transform().position()), (Vec2{200, -250}));
  EXPECT_EQ(ContainerChildren(), 3);
}

TEST_F(DragDropTest, ADroppedPieceClearedFromItsTargetGoesHome) {
  // The piece moves under the slot when dropped; the slot is then hidden with the piece on it.
  Build(1, {.moveUnderTarget = true});
  Step();
  // With a limit of one, each later round works only if the round before gave the piece back;
  // otherwise the press would yield no piece.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    events.clear();
    DragFromCreator(kSlotAt);
    RecordingPiece* piece = LastPiece();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->object().parent(), &slot->object());
    EXPECT_EQ(creator->UsedItemCount(), 1);
    // Hidden before the clear, so the return must also work for a piece that is inactive through
    // its parent.
    slot->object().SetActive(false);
    slot->Clear();
    EXPECT_EQ(events, (std::vector<std::string>{"drop Slot", "slot holds Piece", "slot cleared"}));
    EXPECT_TRUE(slot->IsEmpty());
    // activeSelf is the placeholder's own flag, which is true even while the slot above it is
    // hidden.
    EXPECT_TRUE(slot->root.Get()->activeSelf());
    // Back in the creator's pool, under its container.
    EXPECT_EQ(creator->UsedItemCount(), 0);
    EXPECT_EQ(piece->object().parent(), &creator->object());
    // Shown again so that the next round's release can find the slot.
    slot->object().SetActive(true);
  }
  EXPECT_EQ(ContainerChildren(), 1);
}

TEST_F(DragDropTest, AQuickTapOnTheCreatorGivesThePieceBack) {
  // Press and release within one frame: the piece is released before its first frame.
  Build(1);
  Step();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    events.clear();
    // Both phases are queued before the single Step, so press and release are handled in the same
    // frame.
    input().InjectTouch(0, engine::TouchPhase::Began, Screen(kCreatorAt));
    input().InjectTouch(0, engine::TouchPhase::Ended, Screen(kCreatorAt));
    Step();
    // The release lies over the creator, which is no droppable, so it is a miss and the piece
    // returns.
    EXPECT_EQ(events, (std::vector<std::string>{"missed"}));
    EXPECT_EQ(creator->UsedItemCount(), 0);
  }
}

// A glide must end when its piece returns to the pool; otherwise it would pull the piece away
// after it was handed out again.
TEST_F(DragDropTest, APieceSentHomeWhileGlidingStaysHome) {
  Build(1, {.centerOnTarget = true});
  Step();
  DragFromCreator({kSlotAt.x + 30, kSlotAt.y});
  RecordingPiece* piece = LastPiece();
  ASSERT_TRUE(piece->IsCentering());
  // Clearing the slot in the middle of the glide sends the piece home.
  slot->Clear();
  EXPECT_FALSE(piece->IsCentering());
  Press(kCreatorAt);
  ASSERT_EQ(LastPiece(), piece);
  // Longer than the default glide of 0.3 seconds: one that had survived would by now have carried
  // the piece to the slot and recorded "centred".
  Run(0.4f);
  EXPECT_EQ(Flat(piece->transform().position()), kCreatorAt);
  EXPECT_EQ(std::count(events.begin(), events.end(), "centred"), 0);
  Release(kCreatorAt);
}

// Clearing with no target raises no callback and leaves the placeholder shown.
TEST_F(DragDropTest, ClearOfAnEmptySlotDoesNothing) {
  Build();
  events.clear();
  slot->Clear();
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(slot->root.Get()->activeSelf());
  EXPECT_TRUE(slot->IsEnabled());
  slot->SetIsEnabled(false);
  EXPECT_FALSE(slot->IsEnabled());
}

TEST_F(DragDropTest, ReturnWithoutCreatorLeavesThePieceWithAWarning) {
  Build();
  // The resident was added directly to the slot's object, not handed out by a creator, so it has
  // no pool to return to.
  auto* resident = fullSlot->Target();
  fullSlot->Clear();
  EXPECT_TRUE(resident->object().activeSelf());
  EXPECT_TRUE(fullSlot->IsEmpty());
  // An ASSERT, because the next line indexes the first warning.
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("no creator"), std::string::npos);
}

// Reports a touch position of its own choosing.
class PlacedPiece : public UIDraggable {
 public:
  Vec2 at;
  // Stands in for a real touch, so IsOffScreen can be checked at exact points without any input.
  Vec2 lastTouchPosition() const override { return at; }
  void OnItemDrop(UIDroppableBase&) override {}
  void OnItemDropMissed() override {}
};

// The borders belong to the screen: (0, 0) and (1280, 720) are on it, while one pixel further,
// such as x = -1 or y = 721, is off.
TEST_F(DragDropTest, OffScreenIsOutsideTheScreenRectangle) {
  auto& piece = root_->AddChild("Placed").AddComponent<PlacedPiece>();
  struct Case {
    Vec2 at;
    bool off;
  };
  for (const Case& c :
       {Case{{0, 0}, false}, Case{{1280, 720}, false}, Case{{640, 360}, false}, Case{{-1, 300}, true},
        Case{{1281, 300}, true}, Case{{600, -5}, true}, Case{{600, 721}, true}}) {
    piece.at = c.at;
    EXPECT_EQ(piece.IsOffScreen(), c.off) << c.at.x << ", " << c.at.y;
  }
}

}  // namespace
}  // namespace widget_test
