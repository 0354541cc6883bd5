// Frame animations: which picture shows when, at slow and fast frame rates, and how often the change and
// completion events are raised.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/image/image.h"
#include "engine/render/texture.h"
#include "engine/testing/world.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_texture_animation.h"

namespace {

using Common::Interface::UITextureAnimation;

// Pictures 1, 2, 3... pixels wide, so a snapped widget's width tells which one shows.
std::vector<engine::TexturePtr> Pictures(int count, int offset = 1) {
  std::vector<engine::TexturePtr> out;
  for (int i = 0; i < count; ++i) {
    // The offset sets the first width: with 1 the pictures are 1, 2, 3... pixels wide, with 10
    // they are 10, 11, 12...
    out.push_back(engine::Texture::Create(engine::Image(i + offset, 1), "frame" + std::to_string(i)));
  }
  return out;
}

UITextureAnimation::TextureList Refs(const std::vector<engine::TexturePtr>& pictures) {
  return {pictures.begin(), pictures.end()};
}

// One animated widget in a world with a fixed frame length, with counters for both events and the
// time of each change.
class Animated {
 public:
  explicit Animated(float frameSeconds, int pictureCount = 4)
      : world(frameSeconds), pictures(Pictures(pictureCount)) {
    engine::Object& o = world.CreateObject("Sheep");
    // The widget is added before the animation, which looks for it on the same object.
    widget = &o.AddComponent<engine::UITexture>();
    animation = &o.AddComponent<UITextureAnimation>();
    animation->textures = Refs(pictures);
    animation->OnChanged.Connect([this](UITextureAnimation&) {
      ++changed;
      // Time comes from the frame count, so it is a whole number of frames.
      shownAt.push_back(static_cast<float>(world->clock().frameCount) * world.frameSeconds());
    });
    animation->OnCompleted.Connect([this](UITextureAnimation&) { ++completed; });
  }
  // The picture on the widget: its index in `pictures`, or -1.
  int Shown() const {
    const auto texture = widget->mainTexture();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      if (pictures[i] == texture) return static_cast<int>(i);
    }
    // Also the answer when the widget shows a picture from another list.
    return -1;
  }

  engine::testing::World world;
  std::vector<engine::TexturePtr> pictures;
  engine::UITexture* widget = nullptr;
  UITextureAnimation* animation = nullptr;
  int changed = 0;
  int completed = 0;
  std::vector<float> shownAt;
};

TEST(UITextureAnimationStepping, FrameRatesAndLoops) {
  struct Case {
    const char* name;
    float frameSeconds;
    int fps;
    bool loop;
    int loopCount;
    bool restartOnEnd;
    int frames;  // frames stepped after the play
    int changed;
    int completed;
    int shown;
    bool playing;
  };
  // At 10 pictures a second, one is due every 6 frames at 60 Hz and every 24 at 240 Hz, so 23
  // frames change nothing. A single run changes at 0.1, 0.2 and 0.3 s and ends at 0.4 s; the
  // return to picture 0 at the end raises no change event, hence 3 and not 4. Two passes give 3 +
  // 1 + 3 = 7, since the wrap between them does count. The endless case runs 1.05 s, makes 10
  // changes and stands on picture 10 mod 4 = 2.
  const std::vector<Case> cases = {
      // 4 pictures at 10 a second: pictures 1, 2, 3, then the end shows picture 0 again.
      {"once at 60 Hz", 1 / 60.f, 10, false, -1, true, 30, 3, 1, 0, false},
      {"once, resting on the last", 1 / 60.f, 10, false, -1, false, 30, 3, 1, 3, false},
      {"two passes", 1 / 60.f, 10, true, 2, true, 60, 7, 1, 0, false},
      {"endless", 1 / 60.f, 10, true, -1, true, 63, 10, 0, 2, true},
      // Slow frames hold the sequence back: one picture a frame, never more.
      {"half-second frames at 30 a second", 0.5f, 30, false, -1, true, 2, 2, 0, 2, true},
      {"half-second frames to the end", 0.5f, 30, false, -1, true, 4, 3, 1, 0, false},
      // Fast frames gather time until a picture is due.
      {"240 Hz", 1 / 240.f, 10, false, -1, true, 120, 3, 1, 0, false},
      {"240 Hz, before the first change", 1 / 240.f, 10, false, -1, true, 23, 0, 0, 0, true},
      {"fps 0 never advances", 1 / 60.f, 0, true, -1, true, 60, 0, 0, 0, true},
      {"negative fps never advances", 1 / 60.f, -5, true, -1, true, 60, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Animated a(c.frameSeconds);
    a.animation->fps = c.fps;
    a.animation->loop = c.loop;
    a.animation->loopCount = c.loopCount;
    a.animation->restartOnEnd = c.restartOnEnd;
    a.animation->Play(true, true);
    EXPECT_EQ(a.changed, 1) << "the reset shows the first picture";
    // Drops the change made by the reset, so the expected numbers cover the stepped frames alone.
    a.changed = 0;
    a.world.RunFrames(c.frames);
    EXPECT_EQ(a.changed, c.changed);
    EXPECT_EQ(a.completed, c.completed);
    EXPECT_EQ(a.Shown(), c.shown);
    EXPECT_EQ(a.animation->IsPlaying(), c.playing);
  }
}

TEST(UITextureAnimationStepping, EachPictureShowsForAtLeastOneStep) {
  Animated a(1 / 60.f);
  a.animation->fps = 10;
  a.animation->loop = false;
  a.animation->Play(false, false);
  a.world.RunFor(1);
  // Play with false as its first argument raises no change at the start, so the list holds just
  // the three steps.
  ASSERT_EQ(a.shownAt.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    // Change k is due at 0.1 * (k + 1) seconds and may come up to one frame late: for k = 1,
    // between 0.2 and about 0.217 s. The 1e-4 absorbs rounding.
    EXPECT_GE(a.shownAt[static_cast<std::size_t>(k)], 0.1f * static_cast<float>(k + 1) - 1e-4f);
    EXPECT_LE(a.shownAt[static_cast<std::size_t>(k)], 0.1f * static_cast<float>(k + 1) + 1 / 60.f + 1e-4f);
  }
  EXPECT_EQ(a.completed, 1);
}

TEST(UITextureAnimationStepping, EndlessLoopRaisesChangedForPictureZeroToo) {
  Animated a(1 / 60.f);
  a.animation->fps = 10;
  std::vector<int> order;
  // Asks for the picture inside the handler, so the widget must already have the new one when the
  // event is raised.
  a.animation->OnChanged.Connect([&](UITextureAnimation&) { order.push_back(a.Shown()); });
  a.animation->Play(false, false);
  // Stops midway between the ninth change, due at 0.9 s, and the tenth at 1.0 s, so a frame of
  // delay cannot alter the list.
  a.world.RunFor(0.95f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(a.completed, 0);
}

TEST(UITextureAnimationStepping, SnapGivesTheWidgetEachPicturesSize) {
  Animated a(1 / 60.f);
  a.animation->fps = 10;
  a.animation->Play(true, true);
  EXPECT_EQ(a.widget->width(), 1);
  // At 0.15 s one change has happened, and picture 1 is 2 pixels wide.
  a.world.RunFor(0.15f);
  EXPECT_EQ(a.widget->width(), 2);

  Animated plain(1 / 60.f);
  plain.animation->snap = false;
  plain.widget->SetDimensions(50, 50);
  plain.animation->Play(true, true);
  EXPECT_EQ(plain.widget->width(), 50);
}

TEST(UITextureAnimationControl, PauseKeepsThePictureAndResetStartsAgain) {
  Animated a(1 / 60.f);
  a.animation->fps = 10;
  a.animation->Play(true, true);
  a.world.RunFor(0.25f);
  ASSERT_EQ(a.Shown(), 2);
  a.animation->Pause();
  a.world.RunFor(1);
  EXPECT_EQ(a.Shown(), 2);
  EXPECT_FALSE(a.animation->IsPlaying());

  // A false first argument goes on from the current picture, 2 to 3, where true would go back to
  // picture 0.
  a.animation->Play(false, true);
  a.world.RunFor(0.15f);
  EXPECT_EQ(a.Shown(), 3) << "continues from the same picture";

  a.changed = 0;
  a.animation->Play(true, true);
  EXPECT_EQ(a.Shown(), 0) << "restarts from picture 0, shown at once";
  EXPECT_EQ(a.changed, 1);
}

TEST(UITextureAnimationControl, StopWithoutApplyingLeavesTheWidgetAlone) {
  Animated a(1 / 60.f);
  a.animation->fps = 10;
  a.animation->Play(true, true);
  a.world.RunFor(0.15f);
  a.changed = 0;
  // With false, the widget keeps picture 1 and no event is raised. The second stop, with true,
  // still resets the widget although the animation has already been stopped.
  a.animation->Stop(false);
  EXPECT_EQ(a.Shown(), 1);
  EXPECT_EQ(a.changed, 0);
  a.animation->Stop(true);
  EXPECT_EQ(a.Shown(), 0);
  EXPECT_EQ(a.changed, 1);
}

TEST(UITextureAnimationControl, AnotherListPlaysAndALaterStopKeepsIt) {
  Animated a(1 / 60.f);
  const auto other = Pictures(3, 10);
  a.animation->fps = 10;
  // The list given here is used for this run and for a stop after it; the component's own list is
  // left as it was.
  a.animation->Play(true, true, Refs(other));
  EXPECT_EQ(a.widget->mainTexture(), other[0]);
  a.world.RunFor(0.15f);
  EXPECT_EQ(a.widget->mainTexture(), other[1]);
  a.animation->Stop(true);
  EXPECT_EQ(a.widget->mainTexture(), other[0]) << "the stop shows the first picture of the list played";
  a.animation->Play(true, true);
  EXPECT_EQ(a.widget->mainTexture(), a.pictures[0]) << "a play without a list takes its own pictures again";
}

TEST(UITextureAnimationControl, FewerThanTwoPicturesOnlyShowTheFirst) {
  Animated one(1 / 60.f, 1);
  one.animation->Play(true, true);
  one.world.RunFor(1);
  EXPECT_EQ(one.Shown(), 0);
  EXPECT_EQ(one.changed, 1);
  // With a single picture there is nothing to step to, so the run neither changes nor ends and
  // still counts as playing.
  EXPECT_TRUE(one.animation->IsPlaying());

  Animated none(1 / 60.f, 0);
  none.animation->Play(true, true);
  none.world.RunFor(1);
  EXPECT_EQ(none.changed, 0);
  EXPECT_EQ(none.widget->mainTexture(), nullptr);
}

TEST(UITextureAnimationControl, PlayingFromACompletedRunStartsAfresh) {
  Animated a(1 / 60.f);
  a.animation->fps = 10;
  a.animation->loop = false;
  a.animation->Play(true, true);
  // Four pictures at 10 a second finish after 0.4 s, so half a second covers a whole run.
  a.world.RunFor(0.5f);
  ASSERT_EQ(a.completed, 1);
  a.animation->Play(true, true);
  a.world.RunFor(0.5f);
  // The counter is not reset between the runs, so 2 means that the second one completed as well.
  EXPECT_EQ(a.completed, 2);
  EXPECT_EQ(a.Shown(), 0);
}

TEST(UITextureAnimationControl, TheAnimationFindsTheTextureWidgetOnItsObject) {
  Animated a(1 / 60.f);
  // The test never assigns the target, and no frame has run, so it was found when the component
  // was added.
  EXPECT_EQ(a.animation->target.Get(), a.widget);
}

}  // namespace
