// The picture board for two: the names and the start, the turns with the board's tint, drops on
// empty squares only, undo and the double tap, the full board, and saving from the first pass on.

#include "activities/feelings/a_6_1_2/logic/activity_6_1_2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/feelings/a_6_1_2/interface/remove_button.h"
#include "activities/feelings/a_6_1_2/interface/ui_cell_draggable.h"
#include "activities/feelings/a_6_1_2/interface/ui_cell_draggable_creator.h"
#include "activities/feelings/a_6_1_2/interface/ui_cell_droppable.h"
#include "activities/feelings/a_6_1_2/interface/ui_game_start_button.h"
#include "activities/feelings/a_6_1_2/logic/droppables.h"
#include "activities/feelings/a_6_1_2/logic/droppables_pooleable.h"
#include "activities/feelings/a_6_1_2/scene.h"
#include "engine/messages/message.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_inspect.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_6_1_2::Interface::RemoveButton;
using a_6_1_2::Interface::UICellDraggable;
using a_6_1_2::Interface::UICellDraggableCreator;
using a_6_1_2::Interface::UICellDroppable;
using a_6_1_2::Logic::Activity_6_1_2;

// Plays the picture board through its scene on a clock that the tests move themselves. SetUp
// copies the shipped activity, Start loads it, and Play goes on to player 1's first turn; a test
// calls one of the two before it touches the scene. Drop then stands in for a drag, while buttons
// and double taps are sent as messages to their objects. Turns pass after a delay, so the tests
// check state both before and after running the clock past it.
constexpr std::string_view kRoot = "Activity_6_1_2/UI/";
// In index order: Source(i) builds the object's name from entry i, so an entry must match the name
// in the scene.
constexpr std::array<std::string_view, 10> kSources = {"house", "tree", "sun",  "flower", "cat",
                                                       "dog",   "car",  "boat", "cloud",  "bird"};

class PictureBoardTest : public activity_test::ActivityTest {
 protected:
  PictureBoardTest() : ActivityTest(a_6_1_2::kActivity, a_6_1_2::BuildScene) {}

  void SetUp() override { CopyShippedActivity(); }

  void Start() {
    StartAlone();
    ASSERT_TRUE(RunUntilLoaded(600));
    world.Step();
  }
  Activity_6_1_2& activity() { return Activity<Activity_6_1_2>(); }
  // Dereferences the result at once, so the path must exist below kRoot.
  engine::Object& Find(const std::string& path) { return *ActivityTest::Find(std::string(kRoot) + path); }
  // Any number other than 1 means player 2.
  engine::UIInput& Field(int player) {
    return *(player == 1 ? activity().player1 : activity().player2).Get()->input.Get();
  }
  engine::Object& Start_() { return activity().startButton.Get()->object(); }
  void Names(std::string_view one, std::string_view two) {
    Field(1).SetValue(one);
    Field(2).SetValue(two);
    world.Step();
  }
  // Both names, the start, and the wait of half the start clip.
  void Play() {
    Start();
    Names("ANA", "PAU");
    engine::SendMessage(Start_(), "OnClick");
    world.RunFor(1.5f);
    ASSERT_EQ(activity().CurrentPlayer(), activity().player1.Get());
  }
  // Square names carry two digits: 9 gives "Droppable - 09" and 10 gives "Droppable - 10". The
  // board's squares run from 0 to 11.
  UICellDroppable& Square(int i) {
    return *Find("Board/Squares/Droppable - " + std::string(i <= 9 ? "0" : "") + std::to_string(i))
                .GetComponent<UICellDroppable>();
  }
  UICellDraggableCreator& Source(int i) {
    return *Find("Sources/Source " + std::string(kSources[static_cast<std::size_t>(i)]))
                .GetComponent<UICellDraggableCreator>();
  }
  // What a drag from the source onto the square ends in: a picture from the source's pool, dropped
  // there as the release would (the square takes it when Hit accepts it).
  UICellDraggable* Drop(int source, int square) {
    engine::Transform* item = Source(source).Create();
    // No picture came from the source, so there is nothing to drop; callers that need one assert
    // on the result.
    if (item == nullptr) return nullptr;
    auto* picture = item->object().GetComponent<UICellDraggable>();
    // Hit decides and OnItemDrop acts on it. A refused picture takes the Return path instead, and
    // its pointer is still handed back so that a test can look at what became of it.
    if (picture->Hit(&Square(square))) {
      picture->OnItemDrop(Square(square));
    } else {
      picture->Return();
    }
    world.Step();
    return picture;
  }
  RemoveButton& Undo() { return *Find("ButtonUndo").GetComponent<RemoveButton>(); }
  // Compares pointers, so it is also false while nobody has the turn, as before the start has
  // finished.
  bool Player1sTurn() { return activity().CurrentPlayer() == activity().player1.Get(); }
  engine::Color BoardColour() { return activity().gridSprite.Get()->color(); }
};

TEST_F(PictureBoardTest, BothNamesShowTheStartWhichLocksTheNamesAndGivesPlayer1TheFirstTurn) {
  Start();
  EXPECT_EQ(Field(1).defaultText(), "Nombre");
  EXPECT_FALSE(Start_().activeSelf());
  // Typed in lower case on purpose, to show the field turning it into capitals; the start must
  // stay hidden while only one name is filled in.
  Field(1).Insert("ana");
  world.Step();
  EXPECT_EQ(Field(1).value(), "ANA") << "names read in capitals";
  EXPECT_FALSE(Start_().activeSelf());
  Field(2).Insert("pau 2");
  world.Step();
  EXPECT_EQ(Field(2).value(), "PAU 2") << "digits and signs stay";
  EXPECT_TRUE(Start_().activeSelf());
  EXPECT_TRUE(activity().tutorialItemStart.Get()->object().activeSelf());
  Field(1).SetValue("");
  world.Step();
  EXPECT_FALSE(Start_().activeSelf()) << "a name cleared hides the start again";
  EXPECT_FALSE(activity().tutorialItemStart.Get()->object().activeSelf());
  Field(1).SetValue("ANA");
  world.Step();

  // Both names are in and the start is showing, yet no picture can be taken until the start has
  // been pressed and its wait is over.
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(Source(i).IsEnabled());
  engine::SendMessage(Start_(), "OnClick");
  engine::SendMessage(Start_(), "OnClick");  // a second press does nothing
  // Clearing a name hid the start a moment ago; after the press the same change must leave it
  // showing until the wait ends.
  Field(1).SetValue("");
  world.Step();
  EXPECT_TRUE(Start_().activeSelf()) << "once pressed, names change nothing";
  EXPECT_EQ(activity().CurrentPlayer(), nullptr) << "not before half the start clip";
  world.RunFor(1.5f);
  EXPECT_FALSE(Start_().activeSelf());
  EXPECT_TRUE(Player1sTurn());
  // With their colliders off, the name fields can no longer be tapped during the game.
  EXPECT_FALSE(activity().player1.Get()->InputCollider()->enabled());
  EXPECT_FALSE(activity().player2.Get()->InputCollider()->enabled());
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(Source(i).IsEnabled());
  EXPECT_TRUE(activity().tutorialItemDrag.Get()->object().activeSelf());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(PictureBoardTest, EachPictureOnAnEmptySquarePassesTheTurnWithTheTintAfterTheDelay) {
  Play();
  EXPECT_FALSE(activity().gallerySaveButton.Get()->IsEnabled()) << "nothing to save before a pass";
  EXPECT_EQ(Square(9).object().name(), "Droppable - 09");
  EXPECT_EQ(Square(10).object().name(), "Droppable - 10");

  TakeStarted();
  ASSERT_NE(Drop(0, 0), nullptr);
  EXPECT_FALSE(Square(0).IsEmpty());
  EXPECT_FALSE(Square(0).root.Get()->activeSelf()) << "the placeholder hides";
  EXPECT_TRUE(Undo().IsEnabled());
  EXPECT_TRUE(Player1sTurn()) << "not before the delay";
  // Long enough for the delayed pass to happen; the check just before shows that the drop alone
  // does not move the turn.
  world.RunFor(1.6f);
  EXPECT_FALSE(Player1sTurn());
  EXPECT_TRUE(activity().gallerySaveButton.Get()->IsEnabled()) << "the first pass allows saving";
  // The tint reaches its colour later than the turn changes, so the exact comparison waits until
  // about 2.7 s after the drop.
  world.RunFor(1.1f);
  EXPECT_EQ(BoardColour(), activity().player2Color);

  // A filled square refuses a second picture, which goes back to its source: nothing passes.
  UICellDraggable* refused = Drop(1, 0);
  ASSERT_NE(refused, nullptr);
  EXPECT_FALSE(refused->object().activeSelf());
  // Ids start at 1 while source indexes start at 0: the picture from source 0 has id 1, so the
  // first one still holds the square.
  EXPECT_EQ(Square(0).Target()->Id(), 1);
  // Outlasts the pass delay, so a pass wrongly set off by the refused drop would show here.
  world.RunFor(2);
  EXPECT_FALSE(Player1sTurn());

  // The newest picture lies on top.
  UICellDraggable* first = Square(0).Target();
  UICellDraggable* second = Drop(2, 1);
  EXPECT_GT(second->Panel()->depth(), first->Panel()->depth());
}

TEST_F(PictureBoardTest, UndoTakesTheLastPictureBackAndPassesAtOnce) {
  Play();
  Drop(0, 3);
  // Right after the drop: the undo's pass and the delayed one leave the turn with the same child.
  engine::SendMessage(Undo().object(), "OnClick");
  EXPECT_TRUE(Square(3).IsEmpty());
  EXPECT_FALSE(Undo().IsEnabled());
  EXPECT_FALSE(Player1sTurn());
  // Traced: player 1 drops, undo gives the turn to player 2 at once, and the drop's own pass,
  // still pending, brings it back to player 1.
  world.RunFor(1.6f);
  EXPECT_TRUE(Player1sTurn());

  // After the pass: undo gives the turn back.
  Drop(4, 5);
  world.RunFor(1.6f);
  EXPECT_FALSE(Player1sTurn());
  // Here the drop's pass has already happened, so undo's single pass takes the turn from player 2
  // back to player 1.
  engine::SendMessage(Undo().object(), "OnClick");
  EXPECT_TRUE(Square(5).IsEmpty());
  EXPECT_TRUE(Player1sTurn());
  engine::SendMessage(Undo().object(), "OnClick");  // nothing to take back: nothing happens
  EXPECT_TRUE(Player1sTurn());
}

TEST_F(PictureBoardTest, ADoubleTapEmptiesASquareWithoutPassing) {
  Play();
  Drop(0, 2);
  world.RunFor(1.6f);
  // Read once the drop's pass is over; otherwise that pass would change the turn during the wait
  // below and look like an effect of the double tap.
  const bool player1 = Player1sTurn();
  engine::SendMessage(Square(2).object(), "OnDoubleClick");
  EXPECT_TRUE(Square(2).IsEmpty());
  world.RunFor(2);
  EXPECT_EQ(Player1sTurn(), player1);
  // The square was the last filled: undo now clears nothing more and only passes.
  engine::SendMessage(Undo().object(), "OnClick");
  EXPECT_NE(Player1sTurn(), player1);
}

TEST_F(PictureBoardTest, TheDropThatFillsTheBoardEndsTheGameWithoutPassing) {
  Play();
  // Fills squares 0 to 10, leaving 11 empty. There are ten sources for eleven drops, so i % 10
  // makes the last one use source 0 again.
  for (int i = 0; i < 11; ++i) Drop(i % 10, i);
  world.RunFor(0.1f);
  // A double tap empties a square: the board is no longer full and the game goes on.
  engine::SendMessage(Square(4).object(), "OnDoubleClick");
  // Square 11 is filled but 4 was emptied, so 11 of the 12 squares hold a picture and the game is
  // not complete.
  Drop(3, 11);
  EXPECT_FALSE(activity().Completed());
  // Lets the passes still pending from the quick drops finish, so that the turn noted next changes
  // only if the final drop passes it.
  world.RunFor(2);
  const bool player1 = Player1sTurn();
  TakeStarted();
  // Square 4 was the last gap, so this drop fills the board.
  Drop(7, 4);
  EXPECT_TRUE(activity().Completed());
  EXPECT_FALSE(Undo().IsEnabled()) << "the full board keeps undo off";
  for (int i = 0; i < 12; ++i) {
    EXPECT_FALSE(Square(i).IsEnabled());
    EXPECT_TRUE(Square(i)
                    .Target()
                    ->object()
                    .GetComponentInChildren<Common::Interface::UITextureAnimation>()
                    ->IsPlaying())
        << i;
  }
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(Source(i).IsEnabled());
  // Well past the pass delay, and enough for the music to have gone silent and stopped.
  world.RunFor(3);
  EXPECT_EQ(Player1sTurn(), player1) << "no pass after the last picture";
  // The circle of the player whose turn it was must not be left animating after the end.
  EXPECT_FALSE(engine::Tween::IsTweening(activity().CurrentPlayer()->circle.Get()->transform()));
  EXPECT_FLOAT_EQ(activity().audioLoop.Get()->volume(), 0);
  EXPECT_FALSE(activity().audioLoop.Get()->isPlaying());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(PictureBoardTest, TheGalleryButtonTakesNoTapWhileTheGalleryIsEmpty) {
  Play();
  EXPECT_FALSE(activity().galleryButton.Get()->enabled());
  Drop(0, 0);
  // Saving is enabled only by the first pass, so the delay has to run out before the save button
  // is clicked.
  world.RunFor(1.6f);
  engine::SendMessage(activity().gallerySaveButton.Get()->object(), "OnClick");
  // The saved page is looked for a few frames after the click, not at once.
  world.RunFrames(5);
  EXPECT_EQ(activity().gallery.Get()->PageCount(), 1);
  EXPECT_TRUE(activity().galleryButton.Get()->enabled());
}

}  // namespace
