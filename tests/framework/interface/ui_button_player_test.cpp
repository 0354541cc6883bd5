/*
 * Checks a deck of player buttons together with the audio player above them: taps go in at the
 * buttons' positions, and the tests read back the buttons' state and look, the music source and
 * the current clip. The fixture builds the deck inside a BuildScope, so the fields are wired
 * before the creation hooks run. A test that needs a live deck calls Init first, since the buttons
 * start disabled.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_player_button.h"
#include "framework/logic/audio_player.h"
#include "tests/framework/interface/ui_widget_scene.h"

namespace widget_test {
namespace {

using Common::Interface::UIPlayerButton;
using Common::Logic::AudioPlayer;
using ControlType = UIPlayerButton::ControlType;

constexpr ControlType kTypes[] = {ControlType::Play, ControlType::Pause, ControlType::Stop,
                                  ControlType::Rewind, ControlType::Forward};

// A deck of five player buttons in a row under an audio player, each with a click sound, a root and an
// icon; the buttons start disabled, as a deck waits for its Init.
class PlayerButtonTest : public WidgetScene {
 protected:
  void SetUp() override {
    engine::World::BuildScope scope(world());
    Object& deck = root_->AddChild("Deck");
    player = &deck.AddComponent<AudioPlayer>();
    music = &deck.AddChild("Music").AddComponent<engine::AudioSource>();
    player->musicSource = music;
    // Three songs give the indices 0 to 2, enough to see rewind wrap from 0 to 2 and forward wrap
    // from 2 to 0.
    for (int i = 0; i < 3; ++i) player->AddClip(Clip(4, "song" + std::to_string(i)));
    for (ControlType type : kTypes) {
      const int index = static_cast<int>(type);
      Object& o = Tappable("Button" + std::to_string(index), deck, At(type));
      // The button takes its first state from the collider, so switching it off here is what gives
      // the dimmed 0.5 alpha at the start.
      o.GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
      o.AddComponent<engine::AudioSource>().SetClip(Clip(0.3f, "click"));
      auto& button = o.AddComponent<UIPlayerButton>();
      button.type = type;
      button.root = &o.AddChild("Look").AddComponent<engine::UISprite>();
      button.icon = &o.AddChild("Icon").AddComponent<engine::UISprite>();
      buttons[type] = &button;
    }
  }

  // Buttons stand 150 units apart by enum value: 0 lies at x = -300 and 4 at x = 300. A tap at one
  // position therefore reaches just that button.
  static Vec2 At(ControlType type) { return {-300.f + 150.f * static_cast<float>(type), 0}; }
  UIPlayerButton& Button(ControlType type) { return *buttons.at(type); }
  float IconAlpha(ControlType type) { return Button(type).icon.Get()->alpha(); }
  float RootAlpha(ControlType type) { return Button(type).root.Get()->alpha(); }

  AudioPlayer* player = nullptr;
  engine::AudioSource* music = nullptr;
  std::map<ControlType, UIPlayerButton*> buttons;
};

TEST_F(PlayerButtonTest, FindsItsPlayerAndStartsWithTheIconOfItsState) {
  for (ControlType type : kTypes) {
    EXPECT_EQ(Button(type).Player(), player);
    EXPECT_FLOAT_EQ(IconAlpha(type), 0.5f);
    EXPECT_FLOAT_EQ(RootAlpha(type), 0.5f);
  }
  EXPECT_EQ(player->GetButton(ControlType::Forward), &Button(ControlType::Forward));
}

// E enabled, D disabled.
enum State { E, D };

TEST_F(PlayerButtonTest, TapsDriveTheDeckAndTheLookFollows) {
  // Inside this test the struct's name hides the fixture's Step(), so time is advanced with Run
  // and Tap alone.
  struct Step {
    const char* name;
    ControlType tapped;
    State play, pause, stop, rewind, forward;
    bool playing;
    int clip;
  };
  // Init first: play (pulsing), rewind and forward enabled.
  const std::vector<Step> steps = {
      {"play", ControlType::Play, D, E, E, E, E, true, 0},
      {"pause", ControlType::Pause, E, D, E, E, E, false, 0},
      {"play again", ControlType::Play, D, E, E, E, E, true, 0},
      {"stop", ControlType::Stop, E, D, D, E, E, false, 0},
      {"rewind from the first clip", ControlType::Rewind, D, E, E, E, E, true, 2},
      {"forward past the last clip", ControlType::Forward, D, E, E, E, E, true, 0},
  };
  // The rows below form one sequence, each starting from the state the previous one left.
  // Reordering or removing a row changes what the next ones must expect.
  player->Init(0);
  EXPECT_TRUE(Button(ControlType::Play).IsBlinking());
  Run(0.6f);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    Tap(At(s.tapped));
    // The tapped button clicked with its own sound; the deck's music is the playlist's.
    EXPECT_TRUE(Button(s.tapped).Source()->isPlaying());
    Run(0.6f);  // fades of the look and of the music
    const State expected[] = {s.play, s.pause, s.stop, s.rewind, s.forward};
    for (ControlType type : kTypes) {
      SCOPED_TRACE("button " + std::to_string(static_cast<int>(type)));
      // The array is indexed by the enum's value, so its order of play, pause, stop, rewind,
      // forward must match the values 0 to 4 of ControlType.
      const bool enabled = expected[static_cast<int>(type)] == E;
      EXPECT_EQ(Button(type).IsEnabled(), enabled);
      EXPECT_FLOAT_EQ(IconAlpha(type), enabled ? 1.f : 0.5f);
      EXPECT_FLOAT_EQ(RootAlpha(type), enabled ? 1.f : 0.5f);
    }
    // Rewind and forward also start the music: the rewind row follows stop, yet expects it to be
    // playing clip 2.
    EXPECT_EQ(music->isPlaying(), s.playing);
    EXPECT_EQ(player->CurrentClipIndex(), s.clip);
    EXPECT_EQ(music->clip(), player->GetClip(s.clip));
  }
  // The first press stopped the pulse of the play button.
  EXPECT_FALSE(Button(ControlType::Play).IsBlinking());
}

TEST_F(PlayerButtonTest, SelectedComesWithTheClickBeforeTheDeckMoves) {
  player->Init(0);
  Step();
  std::vector<std::string> events;
  Button(ControlType::Play).OnSelected.Connect([&](Common::Interface::UIButton&) {
    // The handler samples the music at the moment of selection. The text it stores shows the order
    // of the two events, which a check after the tap could not.
    events.push_back(music->isPlaying() ? "selected while playing" : "selected before playing");
  });
  Tap(At(ControlType::Play));
  EXPECT_EQ(events, (std::vector<std::string>{"selected before playing"}));
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(PlayerButtonTest, AButtonOutsideAPlayerOnlyClicks) {
  Object* lone = nullptr;
  {
    engine::World::BuildScope scope(world());
    // Placed under the root instead of the deck, so no audio player stands above it, and at y =
    // 200, clear of the row at y = 0.
    lone = &Tappable("Lone", *root_, {0, 200});
    lone->AddComponent<UIPlayerButton>().type = ControlType::Stop;
  }
  auto* button = lone->GetComponent<UIPlayerButton>();
  EXPECT_EQ(button->Player(), nullptr);
  int selected = 0;
  button->OnSelected.Connect([&](Common::Interface::UIButton&) { ++selected; });
  Tap({0, 200});
  // A control type without a player to act on must not stop the click from being reported.
  EXPECT_EQ(selected, 1);
}

}  // namespace
}  // namespace widget_test
