/*
 * Plays short scripts against a small UI scene and compares the exact error text, the touches the
 * objects logged and the files the script wrote. Each test builds its boxes first and then passes
 * script text through one helper, which parses it, runs it and hands back what reached standard
 * error. World, loop and runner live as long as the test, so a held key, a held touch and the
 * frame count carry over from one script to the next. Several checks depend on that order.
 */
#include "app/automation/script_runner.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/render/null_renderer.h"
#include "engine/window/run_loop.h"
#include "tests/engine/ui/ui_scene.h"

namespace {

using engine::Object;
using engine::Vec2;

// The runner on the UI tests' 1280x720 scene, stepped by a run loop on the null renderer.
class ScriptWords : public ui_test::UIScene {
 protected:
  // What the script wrote to standard error: empty when every command succeeded.
  std::string Run(const std::string& text) {
    ::testing::internal::CaptureStderr();
    // The name given here is the prefix of the errors the tests expect, as in "words.script:1:
    // move: ...".
    const int code = runner_.Run(app::ParseScript(text), "words.script");
    std::string error = ::testing::internal::GetCapturedStderr();
    // Exit code and error text must agree: zero with nothing written, or non-zero with a message.
    // Each script run by a test is held to this, whatever else the test compares.
    EXPECT_EQ(code == 0, error.empty()) << error;
    if (!error.empty() && error.back() == '\n') error.pop_back();
    return error;
  }

  static std::string Read(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Members are built in the order they are declared, and each of these takes the one before it:
  // the loop needs the renderer, the runner needs the loop.
  engine::NullRenderer renderer_{kWidth, kHeight};
  // The fixed step makes script time exact whatever the machine's speed: 30 frames are 0.5 s, so a
  // frame is 1/60 s.
  engine::RunLoop loop_{world(), renderer_, nullptr, {.fixedFrameSeconds = app::ScriptRunner::kFrameSeconds}};
  app::ScriptRunner runner_{world(), loop_, kHeight};
};

TEST_F(ScriptWords, TappableChecksNameWhyATouchIsRefused) {
  Box("Open", *root_, {-400, 200}, 100, 40);
  Box("Hidden", *root_, {-200, 200}, 100, 40).SetActive(false);
  Box("Faded", *root_, {0, 200}, 100, 40).GetComponent<engine::UIWidget>()->SetAlpha(0);
  Box("Off", *root_, {200, 200}, 100, 40).GetComponent<engine::BoxCollider2D>()->SetEnabled(false);
  Box("Under", *root_, {-400, -100}, 100, 40);
  // Same place and size as Under, so a touch on Under's centre meets this box first.
  Box("Over", *root_, {-400, -100}, 100, 40, 5);
  Object& panel = Panel("Panel", *root_, 1);
  Box("Inside", panel, {200, -100}, 100, 40);
  // Turning the panel off hides what it holds, although the box inside was not changed itself.
  panel.GetComponent<engine::UIPanel>()->SetEnabled(false);
  Step();

  struct Case {
    const char* path;
    const char* tappable;    // the error of expect-tappable, empty when it passes
    const char* untappable;  // the same for expect-untappable
  };
  // The two words are not plain opposites. An object that is hidden, fully faded or missing fails
  // both, while one that is shown but has its collider off or is covered passes expect-untappable.
  const Case cases[] = {
      {"UI Root/Open", "", "'UI Root/Open' takes touches"},
      {"UI Root/Hidden", "'UI Root/Hidden' is not shown: hidden", "'UI Root/Hidden' is not shown: hidden"},
      {"UI Root/Panel/Inside", "'UI Root/Panel/Inside' is not shown: hidden",
       "'UI Root/Panel/Inside' is not shown: hidden"},
      {"UI Root/Faded", "'UI Root/Faded' is not shown: alpha 0", "'UI Root/Faded' is not shown: alpha 0"},
      {"UI Root/Off", "'UI Root/Off' does not take touches: collider off", ""},
      {"UI Root/Under", "'UI Root/Under' does not take touches: covered by 'UI Root/Over'", ""},
      {"UI Root/Gone", "no object 'UI Root/Gone'", "no object 'UI Root/Gone'"},
  };
  for (const Case& c : cases) {
    const std::string quoted = std::string(" \"") + c.path + "\"\n";
    // An empty expectation stays an empty string, which is what a successful run returns.
    // Otherwise the script name, the line and the word go in front of the reason.
    const auto failure = [](const char* word, const char* error) {
      return *error == 0 ? std::string() : std::string("words.script:1: ") + word + ": " + error;
    };
    EXPECT_EQ(Run("expect-tappable" + quoted), failure("expect-tappable", c.tappable)) << c.path;
    EXPECT_EQ(Run("expect-untappable" + quoted), failure("expect-untappable", c.untappable)) << c.path;
  }
  // A tap names the reason too.
  EXPECT_EQ(Run("tap \"UI Root/Under\"\n"),
            "words.script:1: tap: 'UI Root/Under' does not take touches now: covered by 'UI Root/Over'");
}

// Counts what a component sees frame by frame, so that a press seen twice or a release missed
// shows up in the totals.
class KeyWatcher : public engine::Behaviour {
 public:
  int heldFrames = 0, downs = 0, ups = 0;

 protected:
  void Update() override {
    const auto& input = engine::Input::Current();
    heldFrames += input.GetKey(engine::KeyCode::Left) ? 1 : 0;
    downs += input.GetKeyDown(engine::KeyCode::Left) ? 1 : 0;
    ups += input.GetKeyUp(engine::KeyCode::Left) ? 1 : 0;
  }
};

TEST_F(ScriptWords, KeysHeldFromKeydownToKeyup) {
  auto& watcher = world().CreateObject("Watcher").AddComponent<KeyWatcher>();
  EXPECT_EQ(Run("keydown Left\nframes 10\nkeyup Left\n"), "");
  // Ten frames come from the frames command and one more from the key commands around it. The
  // press and the release are each seen in one frame only.
  EXPECT_EQ(watcher.heldFrames, 11);
  EXPECT_EQ(watcher.downs, 1);
  EXPECT_EQ(watcher.ups, 1);

  EXPECT_EQ(Run("keyup Left\n"), "words.script:1: keyup: 'Left' is not held (keydown first)");
  // Letter case does not matter, so A is the key already held as a. The failure leaves the key
  // down, which the next two scripts rely on: key is refused, and keyup A then succeeds.
  EXPECT_EQ(Run("keydown a\nkeydown A\n"), "words.script:2: keydown: 'A' is held already");
  EXPECT_EQ(Run("key a\n"), "words.script:1: key: 'a' is held: let it go with keyup");
  EXPECT_EQ(Run("keyup A\nkeydown Shift\n"), "words.script:2: keydown: unknown key 'Shift'");
}

TEST_F(ScriptWords, MoveLeadsTheHeldTouchAndKeepsHolding) {
  Box("Stick", *root_, {0, -200}, 100, 100);
  Step();
  EXPECT_EQ(Run("move 600 600\n"), "words.script:1: move: no touch is held (press first)");

  // The stick's centre is pixel (640, 560) as a screenshot counts, y down.
  EXPECT_EQ(Run("press \"UI Root/Stick\"\nmove 700 600\nmove 600 600\n"), "");
  const engine::Touch* touch = input().FindTouch(0);
  ASSERT_NE(touch, nullptr);
  EXPECT_NE(touch->phase, engine::TouchPhase::Ended);
  // Scripts count y from the top and touches count it from the bottom, so 600 on a 720 high screen
  // becomes 720 - 600 = 120.
  EXPECT_EQ(touch->position, (Vec2{600, 120}));
  EXPECT_NE(std::find(log_.begin(), log_.end(), "Stick:OnDragStart"), log_.end());
  // The script has ended but the touch has not. Only the release in the next script may let the
  // stick go.
  EXPECT_EQ(std::count(log_.begin(), log_.end(), "Stick:OnPress(false)"), 0);

  EXPECT_EQ(Run("release\n"), "");
  EXPECT_EQ(log_.back(), "Stick:OnPress(false)");
  EXPECT_EQ(ui().lastTouchPosition(), (Vec2{600, 120})) << "released where it was led";
}

TEST_F(ScriptWords, DragToLeadsFromOneObjectToAnother) {
  Box("Piece", *root_, {-300, -250}, 80, 80);
  Box("Slot", *root_, {300, -250}, 120, 120);
  Step();
  EXPECT_EQ(Run("drag-to \"UI Root/Piece\" \"UI Root/Nowhere\"\n"),
            "words.script:1: drag-to: no active object 'UI Root/Nowhere'");
  // Both names are looked up before the first touch, so a wrong target cannot leave the piece half
  // dragged.
  EXPECT_TRUE(log_.empty()) << "nothing is touched when the target is missing";

  EXPECT_EQ(Run("drag-to \"UI Root/Piece\" \"UI Root/Slot\"\n"), "");
  ASSERT_FALSE(log_.empty());
  EXPECT_EQ(log_.front(), "Piece:OnPress(true)");
  EXPECT_NE(std::find(log_.begin(), log_.end(), "Piece:OnDragStart"), log_.end());
  EXPECT_EQ(log_.back(), "Piece:OnPress(false)");
  // Released on the slot's centre.
  EXPECT_NEAR(ui().lastTouchPosition().x, 940, 1e-3);
  // The slot's centre is its offset from the middle of the screen: 640 + 300 = 940 across and 360
  // - 250 = 110 up from the bottom.
  EXPECT_NEAR(ui().lastTouchPosition().y, 110, 1e-3);
}

TEST_F(ScriptWords, HeardWritesWhatWasPlayedSinceTheLastRecordAndWhatSoundsNow) {
  const std::string dir = ::testing::TempDir();
  engine::Mixer& mixer = world().Service<engine::Audio>().mixer();
  const auto clip = [](const char* name, double seconds) {
    // A clip's length is its number of samples over the frequency, so the bell's 0.25 s ends well
    // within the 30 frames of the first script.
    std::vector<float> samples(static_cast<std::size_t>(seconds * engine::AudioClip::kFrequency), 0.1f);
    return engine::AudioClip::FromSamples(samples, 1, engine::AudioClip::kFrequency, name);
  };
  const auto theme = clip("music/theme.mp3", 1.0);
  const auto bell = clip("sounds/bell.mp3", 0.25);
  const auto word = clip("speech/es/word.mp3", 1.0);
  const auto music = mixer.CreateVoice();
  const auto effects = mixer.CreateVoice();
  const auto speech = mixer.CreateVoice();
  mixer.SetClip(music, theme);
  mixer.SetLoop(music, true);
  mixer.SetVolume(music, 0.5f);
  mixer.Play(music);
  mixer.PlayOneShot(effects, bell, 0.5f);

  ASSERT_EQ(Run("frames 30\nheard \"" + dir + "first.txt\"\n"), "");
  EXPECT_EQ(Read(dir + "first.txt"),
            "frame 30 time 0.500\n"
            "0.000 start theme volume=0.5\n"
            "0.000 start bell volume=0.5 one-shot\n"
            "0.250 end bell volume=0.5 one-shot\n"
            "now theme pos=0.500 gain=0.5\n");

  // These calls come between two scripts, when no frame runs, so the record stamps them with the
  // time at which the last script stopped, 0.500.
  mixer.Pause(music);
  mixer.SetClip(speech, word);
  mixer.Play(speech);
  ASSERT_EQ(Run("frames 6\nheard \"" + dir + "second.txt\"\n"), "");
  // Only events after the first record appear. The paused theme is missing from the lines that
  // begin with now, and six frames put the word at 6 / 60 = 0.100.
  EXPECT_EQ(Read(dir + "second.txt"),
            "frame 36 time 0.600\n"
            "0.500 pause theme volume=0.5\n"
            "0.500 start word volume=1\n"
            "now word pos=0.100 gain=1\n");

  mixer.UnPause(music);
  mixer.Stop(speech);
  // No frame passes between the two records. The first takes the pending events, and the second is
  // left with the header and what still sounds.
  ASSERT_EQ(Run("frames 1\nheard \"" + dir + "third.txt\"\nheard \"" + dir + "empty.txt\"\n"), "");
  // The theme goes on from where it was paused: 0.500 plus one frame of 1/60 s is 0.517, while the
  // clock stands at 37 / 60 = 0.617.
  EXPECT_EQ(Read(dir + "third.txt"),
            "frame 37 time 0.617\n"
            "0.600 resume theme volume=0.5\n"
            "0.600 stop word volume=1\n"
            "now theme pos=0.517 gain=0.5\n");
  EXPECT_EQ(Read(dir + "empty.txt"), "frame 37 time 0.617\nnow theme pos=0.517 gain=0.5\n");
}

}  // namespace
