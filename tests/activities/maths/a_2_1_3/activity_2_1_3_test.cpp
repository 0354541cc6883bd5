// Ordering four animation clips, played through its scene: the drops a slot takes and refuses, the
// clips played in slot order, the pause, the end of a sequence, and the sequencer that goes with its
// scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/maths/a_2_1_3/interface/ui_anim_button.h"
#include "activities/maths/a_2_1_3/interface/ui_anim_draggable.h"
#include "activities/maths/a_2_1_3/interface/ui_anim_draggable_creator.h"
#include "activities/maths/a_2_1_3/interface/ui_anim_droppable.h"
#include "activities/maths/a_2_1_3/interface/ui_state_button.h"
#include "activities/maths/a_2_1_3/logic/activity_2_1_3.h"
#include "activities/maths/a_2_1_3/logic/frame_controller.h"
#include "activities/maths/a_2_1_3/scene.h"
#include "engine/audio/audio_source.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_texture.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_2_1_3::Interface::UIAnimDraggableCreator;
using a_2_1_3::Interface::UIAnimDroppable;
using a_2_1_3::Interface::UIStateButton;
using a_2_1_3::Logic::Activity_2_1_3;
using a_2_1_3::Logic::FrameController;

// Plays the clip scene by drags and taps and reads the outcome from its components. Start has to
// come first in each test, as it loads the scene and waits until clips can be dragged. Drags then
// put copies of clips from their pools into the slots, the play button hands the filled slots to
// the sequencer, and stepping the world moves the pictures on. The helpers look objects up by path
// under this root on each call. Clips and slots count from 1 in the scene's names, while a held
// copy's Index() counts from 0.
const std::string kRoot = "Activity_2_1_3/UI/";

class ClipsTest : public activity_test::ActivityTest {
 protected:
  ClipsTest() : ActivityTest(a_2_1_3::kActivity, a_2_1_3::BuildScene), touch(world) {}

  void Start() {
    UseShippedActivity();
    StartAlone("es");
    ASSERT_TRUE(RunUntilLoaded());
    // A loaded scene may not accept drags yet, so this waits for CanDrag, up to the limit of 120.
    // A failed ASSERT here ends Start alone; the calling test runs on.
    ASSERT_TRUE(RunUntil([&] { return ActivityTest::Activity<Activity_2_1_3>().CanDrag(); }, 120));
  }
  FrameController& Controller() { return *Find(kRoot + "FrameController")->GetComponent<FrameController>(); }
  engine::Object& Button(int clip) {
    // The numbering runs on across the two grids: clip 3 is LeftGrid/Clip3 and clip 4 is
    // RightGrid/Clip4.
    return *Find(kRoot + (clip <= 3 ? "LeftGrid/Clip" : "RightGrid/Clip") + std::to_string(clip));
  }
  engine::Object& Slot(int n) { return *Find(kRoot + "Slots/Slot" + std::to_string(n)); }
  UIAnimDroppable& SlotOf(int n) { return *Slot(n).GetComponent<UIAnimDroppable>(); }
  int InUse(int clip) { return Button(clip).GetComponent<UIAnimDraggableCreator>()->UsedItemCount(); }
  UIStateButton& State(const char* name) { return *Find(kRoot + name)->GetComponent<UIStateButton>(); }
  // Name of the picture on view, or an empty string when there is none.
  std::string Shown() {
    const auto picture = Find(kRoot + "View")->GetComponent<engine::UITexture>()->mainTexture();
    return picture != nullptr ? picture->name() : "";
  }
  // Clip c into slot n, and a little time for the copy to settle.
  void Fill(const std::vector<int>& clips) {
    // The position in the list picks the slot and a clip may come twice: {3, 1, 3, 2} puts clip 3
    // into slots 1 and 3.
    for (std::size_t i = 0; i < clips.size(); ++i)
      ASSERT_TRUE(touch.Drag(Button(clips[i]), Slot(static_cast<int>(i) + 1)));
    world.RunFor(0.3f);
  }

  activity_test::DragTouch touch;
};

TEST_F(ClipsTest, DropCases) {
  Start();
  struct Case {
    const char* name;
    int clip;
    int slot;  // 0: dropped on nothing
    bool taken;
  };
  // In this order: the first fills slot 1, the rest try it again or miss.
  const std::vector<Case> cases = {{"an empty slot takes it", 1, 1, true},
                                   {"a filled slot refuses", 2, 1, false},
                                   {"nothing under the finger", 3, 0, false},
                                   {"the same clip again in another slot", 1, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The count is taken per clip and compared with itself, because earlier cases leave copies in
    // their slots: in the last case clip 1 goes from 1 in use to 2.
    const int before = InUse(c.clip);
    if (c.slot == 0) {
      ASSERT_TRUE(touch.Drag(Button(c.clip), engine::Vec2{640, 330}));
    } else {
      ASSERT_TRUE(touch.Drag(Button(c.clip), Slot(c.slot)));
    }
    world.RunFor(0.3f);
    EXPECT_EQ(InUse(c.clip), before + (c.taken ? 1 : 0)) << "a refused copy goes back to its pool";
    if (c.taken) {
      auto* held = SlotOf(c.slot).Target();
      ASSERT_NE(held, nullptr);
      EXPECT_EQ(held->Id(), c.clip);
      // Clip 1 in slot 2 has Id 1 and Index 1.
      EXPECT_EQ(held->Index(), c.slot - 1);
      EXPECT_FALSE(Find(kRoot + "Slots/Slot" + std::to_string(c.slot))->Find("Frame")->activeSelf());
    }
  }
  // Two of the four drops were taken, both of clip 1, and two filled slots are not enough for
  // play.
  EXPECT_EQ(Controller().Draggables().size(), 2u);
  EXPECT_FALSE(State("ButtonPlay").IsEnabled());

  // Full: play lights, the clip buttons go off and hand out nothing more.
  Fill({});
  // Slots 1 and 2 still hold clip 1 from the cases above, so these two drops fill the row.
  ASSERT_TRUE(touch.Drag(Button(4), Slot(3)));
  ASSERT_TRUE(touch.Drag(Button(5), Slot(4)));
  world.RunFor(0.3f);
  EXPECT_TRUE(Controller().Full());
  EXPECT_TRUE(State("ButtonPlay").IsEnabled());
  EXPECT_FALSE(State("ButtonPause").IsEnabled());
  const int before = InUse(6);
  ASSERT_TRUE(touch.Drag(Button(6), Slot(4)));
  EXPECT_EQ(InUse(6), before);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ClipsTest, PlaysTheClipsInSlotOrderEachLaterOneFromItsSecondPicture) {
  Start();
  Fill({3, 1, 3, 2});
  Tap(kRoot + "ButtonPlay");
  EXPECT_TRUE(State("ButtonPause").IsEnabled());
  // The first picture each clip shows, in the order they come: a clip starts where the folder
  // changes or the picture number goes back.
  std::vector<std::string> firsts;
  std::string last;
  // The cap of 480 steps keeps a sequence that never ends from hanging the test; the IsPlaying
  // check after the loop then fails.
  for (int frame = 0; frame < 60 * 8 && Controller().IsPlaying(); ++frame) {
    const std::string shown = Shown();
    if (shown != last) {
      const auto folder = [](const std::string& name) { return name.substr(0, name.rfind('/')); };
      // Comparing names as text works because the picture numbers have two digits. The number
      // going back would catch one clip played twice in a row, where the folder stays the same.
      if (last.empty() || folder(shown) != folder(last) || shown < last) firsts.push_back(shown);
      last = shown;
    }
    world.Step();
  }
  // The slot decides the starting picture, not the clip: clip 3 opens with 01 in slot 1 and with
  // 02 in slot 3.
  EXPECT_EQ(firsts, (std::vector<std::string>{"clips/3/01.png", "clips/1/02.png", "clips/3/02.png",
                                              "clips/2/02.png"}));
  // The end: the slots are empty, the copies are back in their pools, the activity is completed.
  EXPECT_FALSE(Controller().IsPlaying());
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(SlotOf(n).IsEmpty()) << n;
  for (int c = 1; c <= 3; ++c) EXPECT_EQ(InUse(c), 0) << c;
  EXPECT_TRUE(ActivityTest::Activity().Completed());
  EXPECT_TRUE(Button(1).GetComponent<a_2_1_3::Interface::UIAnimButton>()->IsEnabled());
  EXPECT_FALSE(State("ButtonPlay").IsEnabled());
  EXPECT_FALSE(State("ButtonPause").IsEnabled());
}

TEST_F(ClipsTest, APauseHoldsThePictureAndTheMusicFadesOnRealTime) {
  Start();
  Fill({1, 2, 3, 4});
  Tap(kRoot + "ButtonPlay");
  world.RunFor(1.2f);
  auto* music = Find("Activity_2_1_3/Music")->GetComponent<engine::AudioSource>();
  EXPECT_GT(music->volume(), 0.9f);
  Tap(kRoot + "ButtonPause");
  // Pausing sets the time scale to 0, so the steps run below move nothing that follows scaled
  // time.
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  const std::string held = Shown();
  world.RunFor(1.2f);
  EXPECT_EQ(Shown(), held);
  EXPECT_LT(music->volume(), 0.05f) << "the fade runs while the game stands still";
  EXPECT_TRUE(State("ButtonPlay").IsEnabled());
  EXPECT_FALSE(State("ButtonPause").IsEnabled());

  Tap(kRoot + "ButtonPlay");
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  world.RunFor(0.2f);
  EXPECT_NE(Shown(), held) << "the same clip goes on";
  // The first 8 characters are the clip's folder, as in "clips/1/", so a new picture with the same
  // prefix means play resumed inside the clip.
  EXPECT_EQ(Shown().substr(0, 8), held.substr(0, 8));
}

TEST_F(ClipsTest, TheSequencerGoesWithItsScene) {
  Start();
  FrameController& controller = Controller();
  // The scene is not unloaded here. The test checks what ties the controller to it: the flag that
  // would keep it alive is off, and its object belongs to the activity's scene.
  EXPECT_FALSE(controller.dontDestroyOnLoad);
  EXPECT_EQ(controller.object().scene(), ActivityTest::Activity().object().scene());
  EXPECT_EQ(FrameController::Instance(), &controller);
}

}  // namespace
