// The hens' head animator: frames are the atlas names under a prefix in string order, on real time;
// one frame or none never moves, a rate of 0 freezes, pause keeps the frame, and the last frame stays.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activities/puzzles/a_4_1_1/logic/ui_custom_sprite_animation.h"
#include "engine/render/texture_atlas.h"
#include "engine/testing/world.h"
#include "engine/ui/ui_sprite.h"

namespace {

using a_4_1_1::Logic::UICustomSpriteAnimation;

// At 10 frames a second and 60 steps a second a frame changes every sixth or seventh step.
constexpr int kFps = 10;

// The names stand out of order and include a 10, so only a string sort gives _1, _10, _2.
// "Heads/1_idle" is itself the start of "Heads/1_idle_c", so that prefix finds two frames, while
// "Heads/1_peck_" finds one. Each image has its own width, 10 to 15.
std::shared_ptr<const engine::TextureAtlas> HeadAtlas() {
  const std::vector<std::string> names = {"Heads/1_turn_2", "Heads/1_turn_10", "Heads/1_turn_1",
                                          "Heads/1_idle",   "Heads/1_idle_c",  "Heads/1_peck_1"};
  std::vector<engine::AtlasSource> sources;
  for (std::size_t i = 0; i < names.size(); ++i)
    sources.push_back({names[i], engine::Image(10 + static_cast<int>(i), 20), std::nullopt});
  return engine::TextureAtlas::Create(engine::Atlas::Pack(std::move(sources), "heads"));
}

// Puts a sprite and its animator on one object and records what the animator reports: `completed`
// counts ended passes, `shown` collects the index at each change. The sprite starts on
// "Heads/1_idle", outside the turn prefix, so any turn frame seen later was set by the animator.
// Tests adjust the fields before their first step, after which the list of names is ready.
class A_4_1_1SpriteNameAnimation : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Object& object = world.CreateObject("Head");
    sprite = &object.AddComponent<engine::UISprite>();
    sprite->SetAtlas(HeadAtlas());
    sprite->SetSpriteName("Heads/1_idle");
    animation = &object.AddComponent<UICustomSpriteAnimation>();
    animation->mFPS = kFps;
    animation->mLoop = false;
    animation->mPrefix = "Heads/1_turn_";
    animation->OnCompleted.Connect([this](UICustomSpriteAnimation&) { ++completed; });
    animation->OnChanged.Connect(
        [this](UICustomSpriteAnimation& sender) { shown.push_back(sender.Index()); });
  }
  std::string Frame() const { return sprite->spriteName(); }

  engine::testing::World world;
  engine::UISprite* sprite = nullptr;
  UICustomSpriteAnimation* animation = nullptr;
  int completed = 0;
  std::vector<int> shown;
};

TEST_F(A_4_1_1SpriteNameAnimation, FramesSortAsStringsAndThePassEndsOnItsLastFrame) {
  world.Step();
  EXPECT_EQ(animation->SpriteNames(),
            (std::vector<std::string>{"Heads/1_turn_1", "Heads/1_turn_10", "Heads/1_turn_2"}));
  animation->Stop();
  animation->Play(false);
  EXPECT_EQ(Frame(), "Heads/1_turn_1");
  // A frame lasts 0.1 s: 0.15 s is past the first change and 0.25 s past the second. The pass ends
  // at about 0.3 s, well inside the 0.5 s that follow.
  world.RunFor(0.15f);
  EXPECT_EQ(Frame(), "Heads/1_turn_10");
  world.RunFor(0.1f);
  EXPECT_EQ(Frame(), "Heads/1_turn_2");
  world.RunFor(0.5f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(animation->isPlaying());
  // The reset index is not shown: the last frame stays.
  EXPECT_EQ(Frame(), "Heads/1_turn_2");
  // Only changes made by playing are reported: neither the first frame nor the reset at the end
  // adds an index 0.
  EXPECT_EQ(shown, (std::vector<int>{1, 2}));
}

TEST_F(A_4_1_1SpriteNameAnimation, ALoopCountPlaysThatManyPassesAndAListenerMayStartTheNextPrefix) {
  animation->mLoop = true;
  animation->loopCount = 2;
  world.Step();
  // Connected after the fixture's counter, this listener restarts the animator from within its own
  // completion signal; the end of the old pass must not stop the new one.
  animation->OnCompleted.Connect([](UICustomSpriteAnimation& sender) {
    sender.SetNamePrefix("Heads/1_idle");
    sender.Stop();
    sender.Play(false);
  });
  animation->Play(true);
  // Two passes of three frames at 10 a second: the end comes after about 0.6 s.
  world.RunFor(0.5f);
  EXPECT_EQ(completed, 0);
  // Stops as soon as the pass ends, while the new prefix still shows its first frame; a fixed wait
  // could already have reached "Heads/1_idle_c".
  ASSERT_TRUE(world.RunUntil([this] { return completed == 1; }, 20));
  // "Heads/1_idle" and "Heads/1_idle_c": the new first frame at once, and playing on.
  EXPECT_EQ(animation->frames(), 2);
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_EQ(Frame(), "Heads/1_idle");
}

struct Frozen {
  const char* name;
  const char* prefix;
  int fps;
};

class A_4_1_1FrozenAnimation : public A_4_1_1SpriteNameAnimation,
                               public ::testing::WithParamInterface<Frozen> {};

// Two seconds would be twenty frames at the normal rate. An animator that cannot advance still
// counts as playing and never signals an end.
TEST_P(A_4_1_1FrozenAnimation, NeverAdvancesNorEnds) {
  animation->mPrefix = GetParam().prefix;
  animation->mFPS = GetParam().fps;
  sprite->SetSpriteName("Heads/1_idle");
  world.Step();
  animation->Play(false);
  world.RunFor(2);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(animation->isPlaying());
}

// "Heads/9_" matches no name in the atlas. The last two cases have three frames to show, so there
// the rate alone holds them still.
INSTANTIATE_TEST_SUITE_P(
    Cases, A_4_1_1FrozenAnimation,
    ::testing::Values(Frozen{"OneFrame", "Heads/1_peck_", kFps}, Frozen{"NoFrame", "Heads/9_", kFps},
                      Frozen{"RateZero", "Heads/1_turn_", 0}, Frozen{"RateBelowZero", "Heads/1_turn_", -3}),
    [](const ::testing::TestParamInfo<Frozen>& param) { return std::string(param.param.name); });

TEST_F(A_4_1_1SpriteNameAnimation, PauseKeepsTheFramePlayResumesItAndPlayWithResetStartsOver) {
  world.Step();
  animation->Play(true);
  world.RunFor(0.15f);
  ASSERT_EQ(Frame(), "Heads/1_turn_10");
  animation->Pause();
  // Ten frames' worth of time, enough to finish the pass if the pause did not hold.
  world.RunFor(1);
  EXPECT_EQ(Frame(), "Heads/1_turn_10");
  EXPECT_EQ(completed, 0);
  animation->Play(false);
  world.RunFor(0.1f);
  EXPECT_EQ(Frame(), "Heads/1_turn_2");
  // No step runs between this call and the checks, so the reset has to show the first frame
  // itself.
  animation->Play(true);
  EXPECT_EQ(Frame(), "Heads/1_turn_1");
  EXPECT_EQ(animation->Index(), 0);
}

TEST_F(A_4_1_1SpriteNameAnimation, RunsOnRealTimeWhileTheGameIsStopped) {
  world.Step();
  animation->Play(true);
  // Stops game time after the start. The three frames need about 0.3 s, so the pass can end within
  // 0.5 s only if real time drives it.
  world->clock().timeScale = 0;
  world.RunFor(0.5f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Frame(), "Heads/1_turn_2");
}

TEST_F(A_4_1_1SpriteNameAnimation, ASpriteWithoutAnAtlasOfItsOwnHasNoFrames) {
  sprite->SetAtlas(nullptr);
  // Called by hand because no step has run here. With an empty list, Stop has no first frame to
  // show and must leave the sprite's name alone.
  animation->RebuildSpriteList();
  EXPECT_EQ(animation->frames(), 0);
  animation->Stop();
  EXPECT_EQ(Frame(), "Heads/1_idle");
}

}  // namespace
