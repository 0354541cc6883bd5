/*
 * Checks that the sound toggle on the settings screen, the stored preference and the audio
 * listener's master volume agree, first at start for different stored values and then through taps
 * that turn the sound off and on. A stored value is written before StartShell, as the start
 * carries it to the volume and the toggle.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/files/preferences.h"
#include "engine/ui/ui_toggle.h"
#include "framework/interface/ui_sound_button.h"
#include "tests/framework/interface/teacher_fixture.h"

namespace teacher_test {
namespace {

using Common::Interface::UISoundButton;

class SettingsSoundTest : public TeacherTest {
 protected:
  engine::UIToggle& SoundToggle() { return *UI("Settings/ButtonSound").GetComponent<engine::UIToggle>(); }
  // What the preferences file holds, read again from the folder.
  static int Stored() {
    engine::Preferences::Reload();
    // A missing key reads as -1, which no test expects, so it can't pass for off (0) or on (1).
    return engine::Preferences::GetInt(UISoundButton::VolumeKey, -1);
  }
};

struct StartCase {
  const char* name;
  std::optional<int> stored;
  float volume;
  bool toggle;  // on while the sound is off
  int storedAfter;
};

class SettingsSoundStartTest : public SettingsSoundTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(SettingsSoundStartTest, TheStoredPreferenceSetsTheMasterVolumeAndTheToggle) {
  const StartCase& c = GetParam();
  // With no stored value nothing is written: FirstStart expects full volume and a 1 that the start
  // itself has saved.
  if (c.stored) {
    engine::Preferences::SetInt(UISoundButton::VolumeKey, *c.stored);
    ASSERT_TRUE(engine::Preferences::Save());
  }
  StartShell();
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), c.volume);
  EXPECT_EQ(SoundToggle().value(), c.toggle);
  EXPECT_EQ(Stored(), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Preference, SettingsSoundStartTest,
                         ::testing::Values(StartCase{"FirstStart", std::nullopt, 1, false, 1},
                                           StartCase{"SoundOn", 1, 1, false, 1},
                                           StartCase{"SoundOff", 0, 0, true, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SettingsSoundTest, TurningTheSoundOffSavesZeroAndFadesTheMasterVolumeOutOverHalfASecond) {
  StartShell();
  EXPECT_EQ(Stored(), 1);
  OpenLevelSelector();
  OpenSettings();
  EXPECT_FALSE(SoundToggle().value());
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);

  Tap(UI("Settings/ButtonSound"));
  EXPECT_TRUE(SoundToggle().value());
  EXPECT_EQ(Stored(), 0);
  Run(0.2f);
  // 0.2 s falls inside the half-second fade, so the volume lies strictly between its ends; 0.2 +
  // 0.35 = 0.55 s is past it.
  const float halfway = engine::AudioListener::volume();
  EXPECT_GT(halfway, 0.f);
  EXPECT_LT(halfway, 1.f);
  Run(0.35f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);

  // On again, and the fade still ends though the screen has been closed meanwhile.
  Tap(UI("Settings/ButtonSound"));
  EXPECT_EQ(Stored(), 1);
  Tap(UI("Settings/ButtonClose"));
  // 0.6 s outlasts the fade, most of it with the screen closing or closed.
  Run(0.6f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
}

}  // namespace
}  // namespace teacher_test
