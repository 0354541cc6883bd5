/*
 * Checks a text that stays shrunk to a scale of 0.001 until Show makes it pop with a sound, hold
 * and shrink again. The fixture puts a clip on the audio source before adding the text, and that
 * clip must become the default one, which a Show without a clip plays.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/ui_animated_text.h"
#include "tests/framework/interface/ui_widget_scene.h"

namespace widget_test {
namespace {

using Common::Interface::UIAnimatedText;

class AnimatedTextTest : public WidgetScene {
 protected:
  UIAnimatedText& MakeText() {
    engine::World::BuildScope scope(world());
    Object& o = root_->AddChild("Bravo");
    source = &o.AddComponent<engine::AudioSource>();
    source->SetClip(fanfare);
    auto& text = o.AddComponent<UIAnimatedText>();
    text.label = &o.AddComponent<engine::UILabel>();
    return text;
  }
  float Scale(UIAnimatedText& text) { return text.transform().localScale().x; }

  std::shared_ptr<engine::AudioClip> fanfare = Clip(3, "fanfare");
  engine::AudioSource* source = nullptr;
};

TEST_F(AnimatedTextTest, HiddenUntilItPopsWithItsSound) {
  auto& text = MakeText();
  EXPECT_FLOAT_EQ(Scale(text), 0.001f);
  EXPECT_EQ(text.DefaultClip(), fanfare);
  text.SetText("Muy bien");
  EXPECT_EQ(text.Text(), "Muy bien");
  Step();

  text.Show(0.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(source->clip(), fanfare);
  // Grows for 0.5 s (an elastic ease swings past 1), holds 1 s, shrinks for 0.5 s.
  float largest = 0;
  // Each frame is sampled because the overshoot past 1 is brief and has settled again by the end
  // of the growth.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    largest = std::max(largest, Scale(text));
  }
  EXPECT_NEAR(Scale(text), 1.f, 1e-3f);
  EXPECT_GT(largest, 1.f);
  // 0.5 + 0.95 = 1.45 s, still inside the hold that ends at 1.5 s; the 0.6 s below reaches 2.05 s,
  // just past the end of the shrinking at 2 s.
  Run(0.95f);
  EXPECT_FLOAT_EQ(Scale(text), 1.f);
  Run(0.6f);
  EXPECT_NEAR(Scale(text), 0.001f, 1e-4f);
}

TEST_F(AnimatedTextTest, ShowWithAClipPutsItOnTheSourceAndTheDefaultComesBack) {
  auto& text = MakeText();
  Step();
  auto cheer = Clip(1, "cheer");
  text.Show(cheer, 0.2f);
  EXPECT_EQ(source->clip(), cheer);
  EXPECT_TRUE(source->isPlaying());
  // Longer than the whole show of 0.2 + 1 + 0.2 = 1.4 s, so the next Show starts from rest.
  Run(2);
  text.Show(0.2f);
  EXPECT_EQ(source->clip(), fanfare);
}

}  // namespace
}  // namespace widget_test
