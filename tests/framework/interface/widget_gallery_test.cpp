/*
 * Plays a text script against the widget gallery and checks what is shown after each step. SetUp
 * builds the gallery; Run splits each line into words and turns them into touches, waits, checks
 * or a screenshot. Touches go through PointOf, which also checks that the target can be tapped,
 * and then through the input system, one frame for each phase. After the script the test compares
 * the recorded activity checks, the drop log and the size of the last picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/image/image.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_system.h"
#include "tests/framework/interface/widget_gallery_fixture.h"
#include "tests/framework/shell_fixture.h"

namespace widget_test {
namespace {

// The gallery driven by a script in the automation runner's words (wait, tap, drag, expect,
// expect-text; expect-hidden for an object that must not be shown, expect-alpha for its alpha as
// drawn; screenshot, written only when RAMAT_SCREENSHOT_DIR names a folder), checking what a child
// would see.
class WidgetGalleryTest : public WidgetScene {
 protected:
  // The atlas and font have to be set before the gallery is built. The renderer may be null where
  // none can be made; Screenshot and the end of the test allow for that.
  void SetUp() override {
    ui().defaultAtlas = ui().LoadAtlas(framework_test::SourceDataFolder() + "/atlas");
    ui().defaultFontPath = framework_test::SourceDataFolder() + "/fonts/Andika-Regular.ttf";
    renderer_ = engine::SdlRenderer::CreateOffscreen(kWidth, kHeight);
    BuildWidgetGallery(*root_, gallery_);
  }

  // Splits at blanks but keeps a quoted run as one word without its quotes, so a path with a space
  // and a text such as "1 / 5" arrive whole. There is no escape for a quote inside quotes.
  static std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string word;
    // Skipping blanks before the end test keeps trailing blanks from adding the last word a second
    // time.
    while (in >> std::ws && !in.eof()) {
      if (in.peek() == '"') {
        in.get();
        std::getline(in, word, '"');
      } else {
        in >> word;
      }
      words.push_back(word);
    }
    return words;
  }

  // Null stands both for a path that finds nothing and for an object that is inactive, itself or
  // through a parent.
  Object* Shown(const std::string& path) {
    Object* o = world().Find(path);
    return o != nullptr && o->activeInHierarchy() ? o : nullptr;
  }

  // A failure here is recorded but does not stop the script: with no active object or no point the
  // caller goes on with (0, 0).
  Vec2 PointOf(const std::string& path) {
    Object* o = Shown(path);
    if (o == nullptr) {
      ADD_FAILURE() << "no active object '" << path << "'";
      return {};
    }
    auto point = engine::TouchPointOf(*o);
    EXPECT_TRUE(point.has_value()) << path << " is not on screen";
    EXPECT_TRUE(engine::IsTappable(*o)) << path << " does not take touches now";
    return point.value_or(Vec2{});
  }

  // Steps one frame after each phase, so that the widgets see a press and its release in separate
  // frames. The same finger, 0, is used throughout.
  void Touch(engine::TouchPhase phase, Vec2 at) {
    input().InjectTouch(0, phase, at);
    Step();
  }

  // Hides the base's Run(float), which is why "wait" calls it with the class name in front.
  void Run(const std::string& script) {
    std::istringstream lines(script);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
      ++number;
      const auto w = Words(line);
      if (w.empty() || w[0][0] == '#') continue;
      SCOPED_TRACE("script line " + std::to_string(number) + ": " + line);
      const std::string& command = w[0];
      if (command == "wait") {
        WidgetScene::Run(std::stof(w.at(1)));
      } else if (command == "tap") {
        const Vec2 at = PointOf(w.at(1));
        Touch(engine::TouchPhase::Began, at);
        Touch(engine::TouchPhase::Ended, at);
      } else if (command == "drag") {
        const Vec2 from = PointOf(w.at(1));
        const Vec2 by{std::stof(w.at(2)), std::stof(w.at(3))};
        Touch(engine::TouchPhase::Began, from);
        // Moves in fifths so that the widgets see a path rather than a jump: a drag by 160 goes
        // through 32, 64, 96, 128 and 160, then lets go at that last point.
        for (int i = 1; i <= 5; ++i) {
          Touch(engine::TouchPhase::Moved, {from.x + by.x * i / 5.f, from.y + by.y * i / 5.f});
        }
        Touch(engine::TouchPhase::Ended, {from.x + by.x, from.y + by.y});
      } else if (command == "expect") {
        EXPECT_NE(Shown(w.at(1)), nullptr) << w.at(1);
      } else if (command == "expect-hidden") {
        Object* o = Shown(w.at(1));
        // An active object also counts as hidden when it is not visible as drawn.
        EXPECT_TRUE(o == nullptr || !engine::InspectUIObject(*o).visible) << w.at(1);
      } else if (command == "expect-text") {
        Object* o = Shown(w.at(1));
        // A failed ASSERT leaves Run, so the rest of the script is skipped, while the checks after
        // it in the test still run.
        ASSERT_NE(o, nullptr) << w.at(1);
        EXPECT_EQ(engine::InspectUIObject(*o).labelText.value_or("<no label>"), w.at(2));
      } else if (command == "expect-alpha") {
        Object* o = Shown(w.at(1));
        ASSERT_NE(o, nullptr) << w.at(1);
        EXPECT_NEAR(engine::InspectUIObject(*o).finalAlpha, std::stof(w.at(2)), 1e-3f);
      } else if (command == "screenshot") {
        Screenshot(w.at(1));
      } else {
        ADD_FAILURE() << "unknown command";
      }
    }
  }

  void Screenshot(const std::string& file) {
    if (renderer_ == nullptr) return;
    // Only the frames that are looked at are drawn in pixels; the others go to the null renderer.
    auto& rendering = world().Service<engine::RenderSystem>();
    rendering.SetRenderer(renderer_.get());
    // Requested before the step, as that frame is the one captured.
    auto capture = rendering.RequestScreenCapture();
    Step();
    // Put back before the ASSERT, which may return early, so later frames do not go on drawing in
    // pixels.
    rendering.SetRenderer(nullptr);
    ASSERT_TRUE(capture->done());
    // Each screenshot replaces the one before; the test looks at the size of the last.
    shot_ = capture->image();
    if (const char* folder = std::getenv("RAMAT_SCREENSHOT_DIR")) {
      const auto png = engine::EncodePng(shot_);
      std::ofstream out(std::string(folder) + "/" + file, std::ios::binary);
      out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
  }

  std::unique_ptr<engine::SdlRenderer> renderer_;
  WidgetGallery gallery_;
  engine::Image shot_;
};

TEST_F(WidgetGalleryTest, ScriptedTourShowsEveryWidgetWorking) {
  Run(R"(
    wait 0.5
    expect-text "UI Root/Gallery/Pager/Page" "1 / 5"
    expect-hidden "UI Root/Gallery/Pager/Previous"
    expect-text "UI Root/Gallery/Title" "Galería"
    expect-text "UI Root/Gallery/Word" "Casa"
    expect "UI Root/Gallery/HintCheck"
    expect-hidden "UI Root/Gallery/HintDrag"
    expect "UI Root/Gallery/Tutorial/Rundela"
    expect-hidden "UI Root/Gallery/Tutorial/Drusela"
    expect-alpha "UI Root/Gallery/Deck/Pause" 0.5
    screenshot widget_gallery_start.png

    tap "UI Root/Gallery/Pager/Next"
    tap "UI Root/Gallery/Pager/Next"
    expect-text "UI Root/Gallery/Pager/Page" "3 / 5"
    expect "UI Root/Gallery/Pager/Previous"

    # The check asks the activity, the counter slides away and comes back with one more.
    tap "UI Root/Gallery/Check"
    expect-hidden "UI Root/Gallery/HintCheck"
    expect "UI Root/Gallery/HintDrag"
    wait 1.1
    expect-text "UI Root/Gallery/Counter/Number" "1"

    tap "UI Root/Gallery/Case"
    expect-text "UI Root/Gallery/Word" "CASA"

    # A star from the pile onto the first place: the hint at the pile goes.
    drag "UI Root/Gallery/Creator" 160 0
    expect-hidden "UI Root/Gallery/HintDrag"
    expect-hidden "UI Root/Gallery/Slot1/Placeholder"
    wait 0.4

    tap "UI Root/Gallery/Deck/Play"
    wait 0.6
    expect-alpha "UI Root/Gallery/Deck/Play" 0.5
    expect-alpha "UI Root/Gallery/Deck/Pause" 1
    screenshot widget_gallery.png

    tap "UI Root/Gallery/Start"
    expect-hidden "UI Root/Gallery/Start"
    tap "UI Root/Gallery/Tutorial/Button"
    expect-hidden "UI Root/Gallery/Tutorial"
  )");
  EXPECT_EQ(gallery_.checks, (std::vector<std::string>{"Validate"}));
  std::vector<std::string> drops;
  // Only the drop lines are kept, as other info messages may stand in the log. One drag has to
  // give one hit and no miss.
  for (const auto& line : Infos()) {
    if (line.starts_with("DROP") || line.starts_with("MISSED")) drops.push_back(line);
  }
  EXPECT_EQ(drops, (std::vector<std::string>{"DROP: Slot1 1"}));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  // Comes last so that without a renderer everything but the picture has already been checked.
  if (renderer_ == nullptr) GTEST_SKIP() << "no software renderer here: the screen itself was not checked";
  EXPECT_EQ(shot_.Width(), kWidth);
  EXPECT_EQ(shot_.Height(), kHeight);
}

}  // namespace
}  // namespace widget_test
