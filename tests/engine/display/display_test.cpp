/*
 * Checks the display settings through NullDisplay, which stores each accepted setting and adds a
 * line of text to its request list, and checks the quit request of the platform code. The current
 * display and the quit request are shared by the whole process, so the tests put them back when
 * they end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/display/platform.h"
#include "engine/log/log.h"

namespace {

using engine::Display;
using engine::NullDisplay;

// Sets a display as the current one for one test and restores the built-in one.
struct CurrentDisplay {
  // Only the address is handed over, so the display must outlive this object: declare it first,
  // since locals are destroyed in reverse order.
  explicit CurrentDisplay(Display& display) { Display::SetCurrent(&display); }
  ~CurrentDisplay() { Display::SetCurrent(nullptr); }
};

TEST(Display, NullDisplayKeepsAndRecordsTheSettingsInOrder) {
  NullDisplay display(800, 600);
  CurrentDisplay current(display);
  Display& d = Display::Current();
  EXPECT_EQ(&d, &display);
  d.SetCursorVisible(false);
  d.SetFullScreen(true);
  d.SetResolution(1024, 768);
  d.SetQualityLevel(3);
  EXPECT_FALSE(d.CursorVisible());
  EXPECT_TRUE(d.FullScreen()) << "a new resolution keeps the full-screen mode";
  EXPECT_EQ(d.Width(), 1024);
  EXPECT_EQ(d.Height(), 768);
  EXPECT_EQ(d.QualityLevel(), 3);
  const std::vector<std::string> expected = {"cursor false", "fullscreen true", "resolution 1024x768",
                                             "quality 3"};
  EXPECT_EQ(display.Requests(), expected);
}

TEST(Display, ResolutionThatIsNoSizeIsRefused) {
  NullDisplay display(800, 600);
  engine::log::Capture capture;
  display.SetResolution(0, 768);
  // One bad side refuses the whole size: the valid width of 1024 is not taken over either.
  display.SetResolution(1024, -1);
  EXPECT_EQ(display.Width(), 800);
  EXPECT_EQ(display.Height(), 600);
  EXPECT_TRUE(display.Requests().empty());
  EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, "Refused the screen resolution 0x768"));
  EXPECT_EQ(capture.Count(engine::log::Level::Warning), 2);
}

TEST(Display, TheBuiltInNullDisplayIsCurrentUntilAnotherIsSet) {
  Display& builtIn = Display::Current();
  EXPECT_NE(dynamic_cast<NullDisplay*>(&builtIn), nullptr);
  NullDisplay other;
  Display::SetCurrent(&other);
  EXPECT_EQ(&Display::Current(), &other);
  // Null selects the built-in display again, and the address check shows that it is the same
  // object as before.
  Display::SetCurrent(nullptr);
  EXPECT_EQ(&Display::Current(), &builtIn);
}

TEST(Platform, ThisIsADesktopBuild) { EXPECT_EQ(engine::CurrentPlatform(), engine::Platform::Desktop); }

TEST(Platform, QuitStaysRequestedUntilCleared) {
  engine::ClearQuitRequest();
  EXPECT_FALSE(engine::QuitRequested());
  engine::RequestQuit();
  // Requests are not counted: after two of them, a single clear is enough.
  engine::RequestQuit();
  EXPECT_TRUE(engine::QuitRequested());
  engine::ClearQuitRequest();
  EXPECT_FALSE(engine::QuitRequested());
}

}  // namespace
