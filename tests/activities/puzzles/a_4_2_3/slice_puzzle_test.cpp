// The slice puzzle played as a child plays it, with real touches: a picture, a count, pieces dragged
// onto their places, onto wrong places and beside the board, the restore and return buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/puzzles/a_4_2_3/logic/activity_4_2_3.h"
#include "activities/puzzles/a_4_2_3/scene.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/arrows_controller.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/slice_puzzle/drag_pool.h"
#include "framework/interface/slice_puzzle/drop_area.h"
#include "framework/interface/slice_puzzle/ui_picture_button.h"
#include "framework/interface/slice_puzzle/ui_slice_button.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_4_2_3::Logic::Activity_4_2_3;
using a_4_2_3::Logic::Draggable;
using a_4_2_3::Logic::DragPool;

const std::string kMenu = "Activity_4_2_3/UI/Menu/";
const std::string kPuzzle = "Activity_4_2_3/UI/Puzzle/";

class SlicePuzzleTest : public activity_test::ActivityTest {
 protected:
  SlicePuzzleTest() : ActivityTest(a_4_2_3::kActivity, a_4_2_3::BuildScene) {}

  void Start() {
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded());
    world.RunFor(1);
  }

  std::string Picture(int id) { return kMenu + "Pictures/Picture" + std::to_string(id); }
  std::string Count(int pieces) { return kMenu + "Slices/Slices" + std::to_string(pieces); }
  a_4_2_3::Interface::UISliceButton& SliceButton(int pieces) {
    return *Find(Count(pieces))->GetComponent<a_4_2_3::Interface::UISliceButton>();
  }
  // The puzzle screen is inactive while hidden, where paths do not reach.
  DragPool& Tray() { return *Activity<Activity_4_2_3>().controller.Get()->dragPool.Get(); }
  Common::Logic::SheepAnimationController& Sheep() { return *Tray().sheep.Get(); }
  bool Shown(const std::string& path) { return world->Find(path) != nullptr; }

  void Play(int picture, int pieces) {
    Tap(Picture(picture));
    Tap(Count(pieces));
    world.RunFor(1.5f);
  }

  Draggable* Piece(int id) {
    for (Draggable* piece : Tray().GetUsedItems()) {
      if (piece->Id() == id) return piece;
    }
    ADD_FAILURE() << "no piece " << id;
    return nullptr;
  }
  engine::Object* Place(int id) {
    return Find(kPuzzle + "Board/Drops/Drop - " + std::string(id < 10 ? "0" : "") + std::to_string(id));
  }

  // A finger on the piece, moved over a few frames to `to` (screen pixels), lifted there.
  void DragTo(Draggable& piece, engine::Vec2 to) {
    auto& input = world->Service<engine::Input>();
    const auto from = engine::TouchPointOf(piece.object());
    ASSERT_TRUE(from.has_value());
    input.InjectTouch(0, engine::TouchPhase::Began, *from);
    world.Step();
    for (int step = 1; step <= 6; ++step) {
      const float t = static_cast<float>(step) / 6;
      input.InjectTouch(0, engine::TouchPhase::Moved, *from + (to - *from) * t);
      world.Step();
    }
    input.InjectTouch(0, engine::TouchPhase::Ended, to);
    world.Step();
  }
  void DragToPlace(int pieceId, int placeId) {
    Draggable* piece = Piece(pieceId);
    ASSERT_NE(piece, nullptr);
    const auto at = engine::TouchPointOf(*Place(placeId));
    ASSERT_TRUE(at.has_value());
    DragTo(*piece, *at);
  }

  // Clips started since the last call, one-shots or not.
  std::vector<std::string> Heard() {
    std::vector<std::string> out;
    const auto& events = world->Service<engine::Audio>().nullDevice()->Events();
    for (std::size_t i = heardFrom_; i < events.size(); ++i) {
      if (events[i].kind == engine::VoiceEvent::Kind::Start) out.push_back(events[i].clipName);
    }
    heardFrom_ = events.size();
    return out;
  }

  std::size_t heardFrom_ = 0;
};

bool Contains(const std::vector<std::string>& clips, const std::string& clip) {
  return std::find(clips.begin(), clips.end(), clip) != clips.end();
}

TEST_F(SlicePuzzleTest, ACountStartsNothingUntilAPictureIsChosen) {
  Start();
  for (int pieces : {2, 4, 6, 10, 12, 20}) {
    SCOPED_TRACE(pieces);
    EXPECT_FALSE(SliceButton(pieces).IsEnabled());
    EXPECT_FLOAT_EQ(Find(Count(pieces))->GetComponent<engine::UISprite>()->alpha(), 0.5f);
  }
  // Even a count button the scene left on does nothing without a picture.
  SliceButton(4).SetIsEnabled(true);
  Tap(Count(4));
  world.RunFor(1.5f);
  EXPECT_EQ(Tray().UsedItemCount(), 0);
  EXPECT_FALSE(Shown("Activity_4_2_3/UI/Puzzle"));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(SlicePuzzleTest, TheLastPictureTappedIsTheOneCut) {
  Start();
  Tap(Picture(1));
  Tap(Picture(3));
  const auto frame = [&](int id) {
    return Find(Picture(id) + "/Frame")->GetComponent<engine::UISprite>()->color();
  };
  EXPECT_EQ(frame(1), engine::Color::White());
  EXPECT_EQ(frame(3), a_4_2_3::Interface::UIPictureButton::selectedColor);
  for (int pieces : {2, 20}) EXPECT_TRUE(SliceButton(pieces).IsEnabled());
  Tap(Count(6));
  world.RunFor(1.5f);
  const auto board = Find(kPuzzle + "Board/Picture")->GetComponent<engine::UITexture>()->mainTexture();
  EXPECT_EQ(board, Activity<Activity_4_2_3>().Texture("3"));
  EXPECT_EQ(Tray().UsedItemCount(), 6);
}

TEST_F(SlicePuzzleTest, TheLastRightPieceFinishesThePuzzle) {
  Start();
  Play(2, 2);
  Heard();
  DragToPlace(1, 1);
  EXPECT_FALSE(Activity().Completed());
  DragToPlace(0, 0);
  EXPECT_TRUE(Activity().Completed());
  EXPECT_TRUE(Contains(Heard(), "ok"));
  EXPECT_TRUE(Sheep().IsPlaying(DragPool::kFinished));
  // The cut lines go at once, while the piece still glides onto its place.
  EXPECT_FALSE(Shown(kPuzzle + "Board/Lines2"));
  world.RunFor(0.6f);
  for (int id : {0, 1}) {
    Draggable* piece = Piece(id);
    EXPECT_EQ(piece->Depth(), Draggable::dropDepth);
    EXPECT_NEAR(piece->transform().position().x, Place(id)->transform().position().x, 0.01f);
    EXPECT_FALSE(piece->Collider()->enabled()) << "a placed piece is not taken again";
  }
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(SlicePuzzleTest, AWrongPlaceKeepsThePieceWhereItWasLetGo) {
  Start();
  Play(1, 4);
  Heard();
  Draggable* piece = Piece(0);
  const auto at = engine::TouchPointOf(*Place(3));
  DragTo(*piece, *at);
  world.Step();
  EXPECT_TRUE(Contains(Heard(), "wrong"));
  EXPECT_TRUE(Sheep().IsPlaying(DragPool::kWrong));
  EXPECT_EQ(piece->Depth(), Draggable::maxDepth);
  EXPECT_TRUE(piece->Collider()->enabled());
  const engine::Vec3 left = piece->transform().position();
  world.RunFor(1);
  EXPECT_EQ(piece->transform().position(), left);
  EXPECT_EQ(Tray().currentDroppedSlices, 0);

  // Picked up from there, a drop beside every place sends it to where it lay in the tray at its first
  // press, at its tray scale.
  const engine::Vec3 home = piece->DefaultPosition();
  DragTo(*piece, {5, 5});
  world.RunFor(0.6f);
  EXPECT_NEAR(piece->transform().position().x, home.x, 0.01f);
  EXPECT_NEAR(piece->transform().position().y, home.y, 0.01f);
  EXPECT_NEAR(piece->transform().localScale().x, 0.45f, 1e-4f);
  EXPECT_TRUE(piece->Collider()->enabled());
}

// A restore takes back the pieces it returns from the board: the puzzle is finished only with every
// piece on its place, not at the fourth right drop counted since the start.
TEST_F(SlicePuzzleTest, ARestoredPieceCountsAgainOnlyWhenPlacedAgain) {
  Start();
  Play(4, 4);
  DragToPlace(0, 0);
  DragToPlace(1, 1);
  world.RunFor(0.6f);
  EXPECT_EQ(Tray().currentDroppedSlices, 2);
  Tap(kPuzzle + "ButtonRestore");
  world.RunFor(0.6f);
  EXPECT_EQ(Tray().currentDroppedSlices, 0);
  EXPECT_TRUE(Piece(0)->Collider()->enabled()) << "a restored piece can be taken again";
  DragToPlace(2, 2);
  DragToPlace(3, 3);
  world.RunFor(0.6f);
  EXPECT_FALSE(Activity().Completed()) << "two pieces still lie in the tray";
  DragToPlace(0, 0);
  EXPECT_FALSE(Activity().Completed());
  DragToPlace(1, 1);
  EXPECT_TRUE(Activity().Completed());
  EXPECT_EQ(Tray().currentDroppedSlices, 4);
}

TEST_F(SlicePuzzleTest, ReturnLeadsBackToTheMenuWithTheCountsOff) {
  Start();
  Play(5, 20);
  EXPECT_EQ(Tray().UsedItemCount(), 20);
  DragToPlace(13, 13);
  world.RunFor(0.6f);
  Tap(kPuzzle + "ButtonReturn");
  world.RunFor(1.5f);
  EXPECT_FALSE(Shown("Activity_4_2_3/UI/Puzzle"));
  EXPECT_EQ(Tray().UsedItemCount(), 0);
  EXPECT_TRUE(Tray().draggableList.empty()) << "no piece of this puzzle is restored by the next";
  for (int pieces : {2, 4, 6, 10, 12, 20}) EXPECT_FALSE(SliceButton(pieces).IsEnabled());
  EXPECT_FALSE(Activity<Activity_4_2_3>().currentPuzzleData.has_value());

  // The next puzzle starts from a full tray, and a restore there moves only its own pieces.
  Play(6, 2);
  EXPECT_EQ(Tray().draggableList.size(), 2u);
  EXPECT_EQ(Tray().currentDroppedSlices, 0);
}

// Twenty single-precision steps of 0.05 from 0 come to a little more than 1: the twentieth pass dims
// the next arrow and leaves the row where the nineteenth put it.
TEST_F(SlicePuzzleTest, HoldingAnArrowScrollsTheRowOneStepAFrame) {
  Start();
  auto& arrows = *Find(kMenu + "Arrows")->GetComponent<Common::Interface::ArrowsController>();
  auto& prev = *Find(kMenu + "ArrowPrev")->GetComponent<Common::Interface::Arrow>();
  auto& next = *Find(kMenu + "ArrowNext")->GetComponent<Common::Interface::Arrow>();
  engine::Object& row = *Find(kMenu + "Pictures");
  EXPECT_FALSE(prev.IsEnabled());
  EXPECT_TRUE(next.IsEnabled());
  const float start = row.transform().localPosition().x;

  arrows.OnButtonNext(next.object(), true);  // the first pass at once
  for (int pass = 2; pass <= 19; ++pass) world.Step();
  EXPECT_NEAR(arrows.currentScrollAmount, 0.95f, 1e-5f);
  EXPECT_TRUE(prev.IsEnabled());
  EXPECT_TRUE(next.IsEnabled());
  const float at95 = row.transform().localPosition().x;
  EXPECT_LT(at95, start);
  world.Step();
  EXPECT_EQ(arrows.currentScrollAmount, 1.f);
  EXPECT_FALSE(next.IsEnabled());
  EXPECT_EQ(row.transform().localPosition().x, at95);
  arrows.OnButtonNext(next.object(), false);

  arrows.OnButtonPrev(prev.object(), true);
  for (int pass = 2; pass <= 19; ++pass) world.Step();
  EXPECT_NEAR(arrows.currentScrollAmount, 0.05f, 1e-5f);
  world.Step();
  EXPECT_EQ(arrows.currentScrollAmount, 0.f);
  EXPECT_FALSE(prev.IsEnabled());
  EXPECT_TRUE(next.IsEnabled());
  arrows.OnButtonPrev(prev.object(), false);

  // Both held: the steps cancel out; letting go of either stops both.
  arrows.OnButtonNext(next.object(), true);
  arrows.OnButtonPrev(prev.object(), true);
  world.RunFrames(5);
  const float held = arrows.currentScrollAmount;
  arrows.OnButtonPrev(prev.object(), false);
  world.RunFrames(5);
  EXPECT_EQ(arrows.currentScrollAmount, held);
}

}  // namespace
