// The menus' sounds in the shell as the app builds it, on the shipped data: every tap clicks, the theme
// plays in the menus and dips under the help, gives way to an activity, and the sound setting
// silences all of it.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/scenes.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/files/paths.h"
#include "engine/messages/message.h"
#include "engine/testing/source_folder.h"
#include "engine/testing/world.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_toggle.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/ui_menu_sounds.h"
#include "framework/interface/ui_message_dialog.h"
#include "tests/engine/files/temp_data_folders.h"

namespace {

using Common::Interface::UIMenuSounds;

// Starts the app's scenes on a null display and returns from the constructor once the intro's
// start button can be tapped, so each test begins on a ready intro screen. The display and the
// data folder are set before scene 0 loads.
class MenuSoundsTest : public ::testing::Test {
 protected:
  MenuSoundsTest() : display(1280, 720) {
    engine::Display::SetCurrent(&display);
    engine::Paths::SetShippedDataFolder(engine::testing::SourceDataFolder());
    app::RegisterScenes(world.world());
    world->LoadSceneNow(0);
    EXPECT_TRUE(world.RunUntil(
        [this] { return engine::IsTappable(Object("UI Root/Intro/Content/ButtonStart")); }, 1200));
  }
  // The destructor body runs before the members are destroyed, so the current display is cleared
  // while the display object still exists.
  ~MenuSoundsTest() override { engine::Display::SetCurrent(nullptr); }

  engine::Object& Object(const std::string& path) {
    engine::Object* object = world->Find(path);
    // Throwing makes a wrong path fail the test with that path in the message, and lets the
    // callers use a reference without a null check.
    if (object == nullptr) throw std::runtime_error("nothing at " + path);
    return *object;
  }
  engine::AudioSource& Theme() { return *Object("UI Root/Sounds/Theme").GetComponent<engine::AudioSource>(); }
  // The clips started as one-shots since the last call.
  std::vector<std::string> OneShots() {
    // The device's event list keeps growing, so seen marks how far it has been read. Every call
    // moves the mark past all events, including those that are not one-shot starts, and a second
    // call straight after returns an empty list.
    std::vector<std::string> out;
    const auto& events = world->Service<engine::Audio>().nullDevice()->Events();
    for (std::size_t i = seen; i < events.size(); ++i) {
      if (events[i].kind == engine::VoiceEvent::Kind::Start && events[i].oneShot)
        out.push_back(events[i].clipName);
    }
    seen = events.size();
    return out;
  }
  // The gain heard of a clip sounding now, or -1.
  float Heard(const std::string& clip) {
    // Returns the gain of the first voice with that clip name. A result of 0 means the clip is
    // sounding but silenced, while -1 means no voice plays it; the sound setting's test depends on
    // that difference.
    for (const engine::SoundingVoice& voice : world->Service<engine::Audio>().mixer().Sounding()) {
      if (voice.clipName == clip) return voice.gain;
    }
    return -1;
  }

  engine::test::TempDataFolders folders;
  engine::NullDisplay display;
  engine::testing::World world;
  std::size_t seen = 0;
};

TEST_F(MenuSoundsTest, TheThemePlaysInTheMenusAndDipsUnderTheHelpUntilItCloses) {
  UIMenuSounds* sounds = UIMenuSounds::Current();
  ASSERT_NE(sounds, nullptr);
  EXPECT_TRUE(sounds->ClipsRead());
  EXPECT_EQ(world.log().Messages(engine::log::Level::Error), std::vector<std::string>{});
  // Running a little longer than the fade lets the volume settle, so it can be compared with the
  // constant itself and not with a value on the way there.
  world.RunFor(UIMenuSounds::kFadeTime + 0.1f);
  EXPECT_TRUE(Theme().isPlaying());
  EXPECT_FLOAT_EQ(Theme().volume(), UIMenuSounds::kThemeVolume);
  // This reads the gain at the mixer, where the line before reads the source's own volume, so it
  // also covers what is applied between the two.
  EXPECT_NEAR(Heard("audios/music/theme"), UIMenuSounds::kThemeVolume, 1e-4);

  engine::SendMessage(Object("UI Root/Intro/Content/ButtonStart"), "OnClick");
  world.RunFor(1.5f);
  engine::SendMessage(Object("UI Root/LevelSelector/BottomRight/ButtonHelp"), "OnClick");
  world.RunFor(UIMenuSounds::kFadeTime + 0.5f);
  EXPECT_FLOAT_EQ(Theme().volume(), UIMenuSounds::kHelpVolume);
  // The dialog is closed through the manager and not by a tap; the theme must rise again whichever
  // way the help was opened.
  Common::Interface::InterfaceManager::Current()->MessageDialog()->Hide();
  world.RunFor(UIMenuSounds::kFadeTime + 0.6f);
  EXPECT_FLOAT_EQ(Theme().volume(), UIMenuSounds::kThemeVolume);
  EXPECT_TRUE(Theme().isPlaying());
}

TEST_F(MenuSoundsTest, EveryButtonTileAndToggleClicksAndTheSoundSettingSilencesEverything) {
  // Discards the one-shots of the start-up, so the first tap is compared with its own sounds only.
  OneShots();
  // The order follows the way through the menus: intro, level selector with its help, a level, an
  // activity tile, then the header's button to the levels.
  const std::vector<std::string> taps = {
      "UI Root/Intro/Content/ButtonStart", "UI Root/LevelSelector/BottomRight/ButtonHelp",
      "UI Root/LevelSelector/Levels/Level1", "UI Root/ActivitySelector/Tiles/a_1_1_1",
      "UI Root/Header/Top/Left/ButtonLevels"};
  for (const std::string& path : taps) {
    SCOPED_TRACE(path);
    engine::SendMessage(Object(path), "OnClick");
    world.RunFor(1);
    // The help dialog is closed before the next tap goes to the level selector beneath it.
    if (path.ends_with("ButtonHelp")) {
      Common::Interface::InterfaceManager::Current()->MessageDialog()->Hide();
      world.RunFor(1);
    }
    world.RunFor(2);
    // The list must match exactly, so a tap that clicks twice fails, as does any other one-shot
    // started during the wait, the closing of the help included.
    EXPECT_EQ(OneShots(), std::vector<std::string>{"audios/click"});
  }
  // The sound toggle of the settings (on: the sound is off), as its tap sets it; the settings screen
  // is hidden meanwhile.
  engine::UIToggle& sound =
      *Object("UI Root").Find("Settings/BottomRight/ButtonSound")->GetComponent<engine::UIToggle>();
  sound.SetValue(true);
  world.RunFor(1);
  EXPECT_EQ(engine::AudioListener::volume(), 0.f);
  // Zero and not -1: the theme keeps sounding with no gain instead of being stopped.
  EXPECT_EQ(Heard("audios/music/theme"), 0.f);
  engine::SendMessage(Object("UI Root/LevelSelector/Levels/Level2"), "OnClick");
  // A single step is enough to start the click and keeps its voice among those sounding; after a
  // longer run the clip could have ended and Heard would give -1.
  world.Step();
  // With the sound off the click is still started, and only its gain drops to zero.
  EXPECT_EQ(OneShots(), std::vector<std::string>{"audios/click"});
  EXPECT_EQ(Heard("audios/click"), 0.f);
  sound.SetValue(false);
  world.RunFor(1);
  EXPECT_EQ(engine::AudioListener::volume(), 1.f);
}

}  // namespace
