// Delivery of the UI camera's messages: press, release, click, drags, several fingers, and the
// hand-over of a touch to another object.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_event_listener.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::Object;
using engine::TouchPhase;
using engine::UICamera;
using engine::Vec2;
using engine::Vec3;
using Log = std::vector<std::string>;

// Box A covers x from -50 to 50 and box B from 250 to 350, both around y = 0, with empty space
// between them. The tests pick their touch points from these spans and compare log_, where each
// entry reads "object:message".
class UIEventsTest : public ui_test::UIScene {
 protected:
  UIEventsTest() {
    panel_ = &Panel("Panel", *root_, 0);
    a_ = &Box("A", *panel_, {0, 0}, 100, 100);
    b_ = &Box("B", *panel_, {300, 0}, 100, 100);
  }
  Object* panel_;
  Object* a_;
  Object* b_;
};

TEST_F(UIEventsTest, TapPressesReleasesAndClicks) {
  Tap({10, 10});
  EXPECT_EQ(log_, (Log{"A:OnPress(true)", "A:OnPress(false)", "A:OnClick"}));
}

// Both phases are queued before the single Step, so one update has to deliver the press, the
// release and the click in that order.
TEST_F(UIEventsTest, TapWithinOneFrameIsNotLost) {
  input().InjectTouch(0, TouchPhase::Began, Screen({0, 0}));
  input().InjectTouch(0, TouchPhase::Ended, Screen({0, 0}));
  Step();
  EXPECT_EQ(log_, (Log{"A:OnPress(true)", "A:OnPress(false)", "A:OnClick"}));
}

// The release goes to the object that was pressed, not to the one under the finger: B lies at the
// release point and gets no message at all.
TEST_F(UIEventsTest, ReleaseElsewhereReleasesThePressedObjectWithoutClick) {
  Press({0, 0});
  Move({300, 0});
  Release({300, 0});
  EXPECT_EQ(log_, (Log{"A:OnPress(true)", "A:OnDragStart", "A:OnDrag(300,0)", "A:OnPress(false)"}));
}

TEST_F(UIEventsTest, DragStartsPastTheThresholdCarryingTheWholeWay) {
  Press({0, 0});
  Move({6, 0});  // below the touch threshold of 10 pixels
  EXPECT_EQ(log_, (Log{"A:OnPress(true)"}));
  // The way held back below the threshold is not lost: the first OnDrag is measured from the press
  // point, so it is (20,-4) and not (14,-4). The next one counts from the previous position: 45 -
  // 20 = 25 across and 0 down.
  Move({20, -4});
  Move({45, -4});
  Release({45, -4});
  // Travelled 45 pixels: past the click threshold of 40, so no click although it ends on A.
  EXPECT_EQ(log_, (Log{"A:OnPress(true)", "A:OnDragStart", "A:OnDrag(20,-4)", "A:OnDrag(25,0)",
                       "A:OnPress(false)"}));
}

// A move of (3,2) is about 3.6 pixels long, under the 10 a drag needs, so neither OnDragStart nor
// OnDrag appears and the click still comes.
TEST_F(UIEventsTest, SmallJitterStillClicks) {
  Press({0, 0});
  Move({3, 2});
  Release({3, 2});
  EXPECT_EQ(log_, (Log{"A:OnPress(true)", "A:OnPress(false)", "A:OnClick"}));
}

TEST_F(UIEventsTest, CancelledTouchReleasesWithoutClick) {
  Press({0, 0});
  input().InjectTouch(0, TouchPhase::Canceled, Screen({0, 0}));
  Step();
  EXPECT_EQ(log_, (Log{"A:OnPress(true)", "A:OnPress(false)"}));
}

TEST_F(UIEventsTest, SecondQuickClickIsADoubleClick) {
  Tap({0, 0});
  Tap({0, 0});
  // The first tap leaves three entries and the second four: the double click is sent on top of the
  // second tap's own messages and comes last.
  ASSERT_EQ(log_.size(), 7u);
  EXPECT_EQ(log_.back(), "A:OnDoubleClick");
  log_.clear();
  // With a second in between, the next tap no longer pairs with the earlier ones. The log was
  // cleared first, so back() can only be a message of this tap.
  world_->RunFor(1);
  Tap({0, 0});
  EXPECT_EQ(log_.back(), "A:OnClick") << "a second later it is a click again";
}

TEST_F(UIEventsTest, FingersKeepTheirOwnRecords) {
  // Which touch each drag belongs to, as a joystick asks while it handles one.
  Log ids;
  auto& listener = engine::UIEventListener::Get(*b_);
  // The id is read inside the callback because the current touch exists only while a touch is
  // being handled.
  listener.onDrag.Connect([&](Object&, Vec2) { ids.push_back(std::to_string(UICamera::currentTouchID())); });

  // The two fingers are interleaved on purpose: finger 2 drags and lifts while finger 1 is still
  // down, so a shared record would mix up their pressed objects or distances.
  Press({0, 0}, 1);
  Press({300, 0}, 2);
  Move({360, 0}, 2);
  Move({0, 5}, 1);  // finger 1 barely moves: no drag
  // Finger 2 ends 60 pixels from its start and outside B, so B gets no click. Finger 1 has moved 5
  // pixels and still clicks A.
  Release({360, 0}, 2);
  Release({0, 5}, 1);
  EXPECT_EQ(log_, (Log{"A:OnPress(true)", "B:OnPress(true)", "B:OnDragStart", "B:OnDrag(60,0)",
                       "B:OnPress(false)", "A:OnPress(false)", "A:OnClick"}));
  EXPECT_EQ(ids, (Log{"2"}));
  // The record of a lifted finger can still be fetched by its id, but it no longer names a pressed
  // object.
  EXPECT_EQ(UICamera::GetTouch(2)->pressed.Get(), nullptr);
  // Finger 1 was the last to be handled, so the last position is its own and not that of finger 2.
  EXPECT_EQ(UICamera::lastTouchPosition(), Screen({0, 5}));
}

TEST_F(UIEventsTest, TouchStateIsReadableWhileHandling) {
  // Inside a press handler: the record, the hovered object and where the touch is.
  struct Seen {
    Object* pressed = nullptr;
    Object* hovered = nullptr;
    Vec2 position;
    Vec3 world;
  } seen;
  // The handler copies everything into seen, since currentTouch() is null again by the time the
  // checks below run.
  engine::UIEventListener::Get(*a_).onPress.Connect([&](Object&, bool down) {
    if (!down) return;
    seen.pressed = UICamera::currentTouch()->pressed.Get();
    seen.hovered = UICamera::hoveredObject();
    seen.position = UICamera::lastTouchPosition();
    seen.world = UICamera::lastWorldPosition();
  });
  Press({12, -7});
  EXPECT_EQ(seen.pressed, a_);
  EXPECT_EQ(seen.hovered, a_);
  EXPECT_EQ(seen.position, Screen({12, -7}));
  // The world position comes back in the coordinates given to Press, while lastTouchPosition is in
  // screen coordinates. The tolerance allows for rounding in the conversion.
  EXPECT_NEAR(seen.world.x, 12, 1e-3);
  EXPECT_NEAR(seen.world.y, -7, 1e-3);
  EXPECT_EQ(UICamera::currentTouch(), nullptr) << "no touch is being handled between frames";
}

TEST_F(UIEventsTest, AFingerEntersAndLeavesWhatItMovesOver) {
  Log hovers;
  for (Object* o : {a_, b_}) {
    engine::UIEventListener::Get(*o).onHover.Connect(
        [&](Object& over, bool in) { hovers.push_back(over.name() + (in ? " in" : " out")); });
  }
  // The press lands on nothing, so no object owns this touch, and hovering still follows the
  // finger. The move to (20,0) stays inside A and must not report "A in" a second time.
  Press({-200, 0});  // on nothing
  Move({0, 0});
  Move({20, 0});
  Move({300, 0});
  Move({300, 30});
  Release({300, 30});
  EXPECT_EQ(hovers, (Log{"A in", "A out", "B in", "B out"}));
  hovers.clear();
  // A finger hovers only while it is down: lifting it sends the "out" even though it never left A.
  Tap({0, 0});
  EXPECT_EQ(hovers, (Log{"A in", "A out"}));
}

TEST_F(UIEventsTest, EventListenerCallbacksAreSetAddedAndRemoved) {
  auto& listener = engine::UIEventListener::Get(*a_);
  EXPECT_EQ(&engine::UIEventListener::Get(*a_), &listener) << "one listener per object";
  Log calls;
  listener.onClick.Connect([&](Object& o) { calls.push_back("first " + o.name()); });
  // The returned connection is kept so that this one callback can be removed later without
  // touching the first.
  auto second = listener.onClick.Connect([&](Object&) { calls.push_back("second"); });
  listener.onPress.Connect([&](Object&, bool down) { calls.push_back(down ? "down" : "up"); });
  Tap({0, 0});
  EXPECT_EQ(calls, (Log{"down", "up", "first A", "second"}));

  calls.clear();
  second.Disconnect();
  Tap({0, 0});
  EXPECT_EQ(calls, (Log{"down", "up", "first A"}));

  calls.clear();
  // SetOnClick replaces the click callbacks already connected, so "first" is gone, while the
  // onPress callback stays in place.
  listener.SetOnClick([&](Object&) { calls.push_back("only"); });
  world_->RunFor(1);
  Tap({0, 0});
  EXPECT_EQ(calls, (Log{"down", "up", "only"}));
}

// A creator of pieces: a press makes a piece and hands the touch to it.
class Creator : public engine::Cloneable<Creator> {
 public:
  Log* log = nullptr;
  Object* piece = nullptr;
  // Set during the release: true if the touch record still named the creator as its pressed object
  // at that moment.
  bool pressedWasCreatorOnRelease = false;

  // The table maps message names to member functions. Being static, it is built once and shared by
  // every Creator.
  const engine::MessageTable& Messages() const override {
    static const auto table = engine::MessageTable::For<Creator>({{"OnPress", &Creator::OnPress}});
    return table;
  }

 private:
  void OnPress(bool down) {
    log->push_back(std::string("Creator:OnPress(") + (down ? "true" : "false") + ")");
    // The hand-over sends the creator its own OnPress(false), which arrives in this same handler.
    // Without the return below, the creator would try to hand the touch over again.
    if (!down) {
      // The release comes first, while the touch is still the creator's.
      pressedWasCreatorOnRelease = UICamera::currentTouch()->pressed.Get() == &object();
      return;
    }
    piece->SetActive(true);
    UICamera::current()->SetDraggable(*piece);
  }
};

class Piece : public engine::Cloneable<Piece> {
 public:
  Log* log = nullptr;
  // A copy of the touch record taken during the press, because the test looks at it after the
  // frame, when there is no current touch.
  engine::UITouch seen;

  const engine::MessageTable& Messages() const override {
    static const auto table = engine::MessageTable::For<Piece>(
        {{"OnPress", &Piece::OnPress}, {"OnDrag", &Piece::OnDrag}, {"OnClick", &Piece::OnClick}});
    return table;
  }

 private:
  void OnPress(bool down) {
    log->push_back(std::string("Piece:OnPress(") + (down ? "true" : "false") + ")");
    if (down) seen = *UICamera::currentTouch();
  }
  void OnDrag(Vec2 delta) {
    log->push_back("Piece:OnDrag(" + std::to_string(static_cast<int>(delta.x)) + "," +
                   std::to_string(static_cast<int>(delta.y)) + ")");
  }
  void OnClick() { log->push_back("Piece:OnClick"); }
};

TEST_F(UIEventsTest, SetDraggableHandsTheTouchOverInOrder) {
  Object& creatorObject = Box("CreatorBox", *panel_, {-300, 0}, 100, 100);
  // Box has put a Recorder on this object. Its log is taken away so that log_ holds only the lines
  // written by Creator and Piece.
  creatorObject.GetComponent<ui_test::Recorder>()->log = nullptr;
  auto& creator = creatorObject.AddComponent<Creator>();
  creator.log = &log_;
  Object& pieceObject = creatorObject.AddChild("Piece");
  // The offset differs from zero and from the press point, so the delta of (15,25) checked below
  // can only have come from here.
  pieceObject.transform().SetLocalPosition({15, 25, 0});
  pieceObject.AddComponent<engine::UIWidget>();
  auto& piece = pieceObject.AddComponent<Piece>();
  piece.log = &log_;
  pieceObject.SetActive(false);
  creator.piece = &pieceObject;

  Press({-300, 0});
  EXPECT_EQ(log_, (Log{"Creator:OnPress(true)", "Creator:OnPress(false)", "Piece:OnPress(true)"}));
  EXPECT_TRUE(creator.pressedWasCreatorOnRelease);
  EXPECT_EQ(piece.seen.current.Get(), &pieceObject);
  EXPECT_EQ(piece.seen.pressed.Get(), &pieceObject);
  EXPECT_EQ(piece.seen.dragged.Get(), &pieceObject);
  EXPECT_TRUE(piece.seen.pressStarted);
  EXPECT_TRUE(piece.seen.dragStarted);
  EXPECT_EQ(piece.seen.delta, (Vec2{15, 25})) << "the delta is the piece's local position";

  // The drag has started already: the very first small move drags the piece.
  Move({-295, 0});
  Release({-295, 0});
  // The finger has moved 5 pixels, within the distance that would normally click, yet the list has
  // no Piece:OnClick after the hand-over.
  EXPECT_EQ(log_, (Log{"Creator:OnPress(true)", "Creator:OnPress(false)", "Piece:OnPress(true)",
                       "Piece:OnDrag(5,0)", "Piece:OnPress(false)"}));
}

// The call comes between frames, when no touch is current. It must leave every object without a
// message and only write a line to the world's log, which is separate from log_.
TEST_F(UIEventsTest, SetDraggableOutsideATouchDoesNothing) {
  Step();
  uiCamera_->SetDraggable(*b_);
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(world_->log().ContainsText("outside the handling of a touch"));
}

// The object has a collider, so the tap hits it, but no component here handles the messages. That
// is a normal case and must not be reported as an error.
TEST_F(UIEventsTest, MessagesWithoutReceiversLogNothing) {
  Object& bare = panel_->AddChild("Bare");
  bare.transform().SetLocalPosition({-300, 0, 0});
  bare.AddComponent<engine::BoxCollider2D>().size = {100, 100};
  Tap({-300, 0});
  EXPECT_EQ(world_->log().Count(engine::log::Level::Error), 0);
}

}  // namespace
