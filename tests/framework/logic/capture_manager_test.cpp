/*
 * Drives CaptureManager frame by frame on a null display, and once on SDL's software renderer to
 * check real pixels. The fixture appends each signal it hears to one ordered list, so a test asks
 * for a capture, steps the world and compares the list with the expected sequence. A request
 * returns before any pixel is read and its events come during the second step, so results must not
 * be checked sooner. The file tests write to temporary folders, and where names matter the clock
 * is pinned.
 */
#include "framework/logic/capture_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/files/files.h"
#include "engine/image/image.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/testing/world.h"
#include "engine/text/date_time.h"
#include "tests/engine/files/temp_data_folders.h"

namespace {

using Common::Logic::CaptureManager;
using Mode = CaptureManager::Mode;
using Format = CaptureManager::Format;

// Makes a display the current one for as long as the scope lives. The destructor sets null instead
// of restoring an earlier display, so two scopes must not overlap. Copying is deleted because a
// copy's destructor would clear the display while the original is still in use.
class DisplayScope {
 public:
  explicit DisplayScope(engine::Display& display) { engine::Display::SetCurrent(&display); }
  ~DisplayScope() { engine::Display::SetCurrent(nullptr); }
  DisplayScope(const DisplayScope&) = delete;
  DisplayScope& operator=(const DisplayScope&) = delete;
};

// Day 5, month 3 and year 24 all differ, so a file name with its parts in the wrong order cannot
// match the expected stem 05_03_24_14_07_09.
const engine::text::DateTime kPinned{2024, 3, 5, 14, 7, 9};

// A 1000x800 screen on the null renderer, seen by a camera of 100 px a world unit whose origin is
// at the screen point (500, 400); a capture manager that records what it raises.
class CaptureManagerTest : public ::testing::Test {
 protected:
  CaptureManagerTest() : display_(1000, 800), scope_(display_) {
    auto& cameraObject = world.CreateObject("camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<engine::Camera>();
    // This is half the height of the view in world units: 800 px over 8 units gives the 100 px a
    // unit that the expected sizes rely on.
    camera->orthographicSize = 4;
    manager = &world.CreateObject("capture").AddComponent<CaptureManager>();
    // The picture is fetched from the sender inside the handler, so the manager must have stored
    // it before it raises OnCaptured.
    connections.push_back(manager->OnCaptured.Connect([this](CaptureManager& sender) {
      events.push_back("captured");
      captured = sender.LastScreenshot();
    }));
    connections.push_back(manager->OnSaved.Connect([this](CaptureManager&, const std::string& path) {
      events.push_back("saved");
      saved.push_back(path);
    }));
    connections.push_back(
        manager->OnScreenshotLoaded.Connect([this](CaptureManager&, const engine::TexturePtr& t) {
          events.push_back("loaded");
          loaded = t;
        }));
  }

  engine::test::TempDataFolders folders;
  // Declaration order matters from here on: the display must exist before the scope points to it,
  // and the scope before the world is built. Destruction runs backwards, so the connections are
  // cut before the world goes, and the world goes while its display is still current.
  engine::NullDisplay display_;
  DisplayScope scope_;
  engine::testing::World world;
  engine::Camera* camera = nullptr;
  CaptureManager* manager = nullptr;
  std::vector<engine::ScopedConnection> connections;
  std::vector<std::string> events;
  std::vector<std::string> saved;
  engine::TexturePtr captured;
  engine::TexturePtr loaded;
};

// The first point is the bottom right corner and the second the top left, with y growing upwards.
// The size is therefore 130 - 100 = 30 wide and 70 - 50 = 20 high.
TEST_F(CaptureManagerTest, MemoryModeHandsThePictureOverAfterTheFrameIsRead) {
  manager->TakeScreenshot(engine::Vec2{130, 50}, engine::Vec2{100, 70}, Mode::MemoryOnly, Format::JPEG, 10,
                          0);
  EXPECT_TRUE(events.empty()) << "the call returns at once";
  world.Step();  // the pixels are read at the end of this frame
  EXPECT_TRUE(events.empty());
  world.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"captured", "loaded"}));
  ASSERT_NE(captured, nullptr);
  EXPECT_EQ(captured, loaded);
  EXPECT_EQ(captured->width(), 30);
  EXPECT_EQ(captured->height(), 20);
  EXPECT_EQ(captured->image().Format(), engine::PixelFormat::RGB24);
  EXPECT_TRUE(manager->LastImageName().empty());
  EXPECT_TRUE(engine::Files::ListFiles(folders.Persistent(), "*").empty()) << "memory mode writes nothing";

  world.RunFrames(3);
  EXPECT_EQ(events.size(), 2u) << "one capture, one set of events";
}

// Sizes follow from 100 px a unit. In the first case x runs from -1 to 1.5, which is 250 px, and y
// from -0.5 to 1.125, which is 162.5 px. The two half-pixel cases differ in direction, 162.5 going
// down and 187.5 going up, so neither plain truncation nor always rounding up passes both.
TEST_F(CaptureManagerTest, TheWorldFormReadsTheCornersAtTheEndOfTheFrame) {
  struct Case {
    engine::Vec3 topLeft;
    engine::Vec3 bottomRight;
    // Pixels taken off each dimension: two units make 200 px, and a correction of 3 leaves 197 by
    // 197.
    int correction;
    int width;
    int height;
  };
  const Case cases[] = {
      {{-1, 1.125f, 0}, {1.5f, -0.5f, 0}, 0, 250, 162},  // 162.5 pixels tall: the half goes to the even 162
      {{-1, 1.375f, 0}, {1.5f, -0.5f, 0}, 0, 250, 188},  // 187.5: to the even 188
      {{-1, 1, 0}, {1, -1, 0}, 3, 197, 197},             // the correction trims the left and bottom
      {{1, -1, 0}, {-1, 1, 0}, 0, 0, 0},                 // corners the wrong way round: no area
  };
  auto& topLeft = world.CreateObject("topLeft");
  auto& bottomRight = world.CreateObject("bottomRight");
  for (const auto& c : cases) {
    // One manager serves all the cases, so what the previous case left behind is cleared.
    // Otherwise its events would stay in the list and an old picture could pass for the new one.
    events.clear();
    captured.reset();
    // At x = 9 this corner is to the right of every bottom right corner in the table. A capture
    // that read it during the call would come out empty and fail the first three cases.
    topLeft.transform().SetPosition({9, 9, 0});
    manager->TakeScreenshot(*camera, bottomRight, topLeft, Mode::MemoryOnly, Format::JPEG, 10, c.correction);
    // Moved after the call: the capture takes the corners where they stand when the frame is done.
    topLeft.transform().SetPosition(c.topLeft);
    bottomRight.transform().SetPosition(c.bottomRight);
    world.RunFrames(3);
    ASSERT_EQ(events, (std::vector<std::string>{"captured", "loaded"})) << c.width << "x" << c.height;
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->width(), c.width);
    EXPECT_EQ(captured->height(), c.height);
  }
}

TEST_F(CaptureManagerTest, FileModeNamesThePictureByTheLocalTimeAndKeepsBothOfOneSecond) {
  const std::string folder = folders.Persistent() + "/pictures";
  ASSERT_TRUE(engine::Files::CreateFolders(folder));
  manager->SetImageFolder(folder);
  // With the clock held still both captures of a format fall in the same second, which forces the
  // name clash that the _1 suffix settles.
  const engine::text::ScopedNow now(kPinned);

  struct Case {
    Format format;
    std::string extension;
    // The leading bytes the file must have, so that the encoding itself is checked and not just
    // the extension.
    std::vector<std::uint8_t> signature;
  };
  const Case cases[] = {
      {Format::PNG, ".png", {0x89, 'P', 'N', 'G'}},
      {Format::JPEG, ".jpg", {0xFF, 0xD8, 0xFF}},
  };
  for (const auto& c : cases) {
    // The paths are collected over both captures of a format, while the events are cleared before
    // each capture. The .jpg round again expects a first name without a suffix although a .png
    // with the same stem is still there, so names clash only with their extension included.
    saved.clear();
    for (int i = 0; i < 2; ++i) {
      events.clear();
      manager->TakeScreenshot(Mode::FileSystem, c.format, 90, 0);
      world.RunFrames(2);
      EXPECT_EQ(events, (std::vector<std::string>{"captured", "saved", "loaded"}));
    }
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0], folder + "/05_03_24_14_07_09" + c.extension);
    EXPECT_EQ(saved[1], folder + "/05_03_24_14_07_09_1" + c.extension)
        << "a second picture in the same second";
    EXPECT_EQ(manager->LastImageName(), "05_03_24_14_07_09_1" + c.extension);
    for (const auto& path : saved) {
      const auto bytes = engine::Files::ReadBytes(path);
      ASSERT_TRUE(bytes.has_value()) << path;
      // The size has to be checked first, because std::equal reads as many bytes as the signature
      // has and knows nothing of where the file's data ends.
      ASSERT_GE(bytes->size(), c.signature.size());
      EXPECT_TRUE(std::equal(c.signature.begin(), c.signature.end(), bytes->begin())) << path;
      const auto image = engine::Image::Decode(*bytes);
      ASSERT_TRUE(image.has_value()) << path;
      EXPECT_EQ(image->Width(), 1000) << "the whole screen";
      EXPECT_EQ(image->Height(), 800);
    }
    manager->DeleteLastScreenshot();
    EXPECT_FALSE(engine::Files::Exists(saved[1]));
    EXPECT_TRUE(engine::Files::Exists(saved[0])) << "only the last picture is deleted";
  }
}

TEST_F(CaptureManagerTest, AnEmptyRectangleStillReportsButWritesNoFile) {
  manager->SetImageFolder(folders.Persistent());
  // Here the bottom right corner is left of and above the top left one: 10 - 50 gives -40 both
  // ways, so there is no area. The captured and loaded events still come, but the saved event does
  // not.
  manager->TakeScreenshot(engine::Vec2{10, 50}, engine::Vec2{50, 10}, Mode::FileSystem, Format::PNG, 100, 0);
  world.RunFrames(2);
  // A caller waiting for the picture (the save button re-enables itself) is not left waiting.
  EXPECT_EQ(events, (std::vector<std::string>{"captured", "loaded"}));
  ASSERT_NE(captured, nullptr);
  EXPECT_TRUE(captured->image().Empty());
  EXPECT_TRUE(engine::Files::ListFiles(folders.Persistent(), "*").empty());
  EXPECT_TRUE(world.log().ContainsText("an empty picture is not written"));
}

TEST_F(CaptureManagerTest, NothingIsRaisedOnceTheManagerIsGone) {
  manager->TakeScreenshot(engine::Vec2{130, 50}, engine::Vec2{100, 70}, Mode::MemoryOnly, Format::JPEG, 10,
                          0);
  // The capture is still pending at this point, so any step of it that outlived its manager would
  // show up as an event. The fixture's manager pointer must not be used after this line.
  world->Destroy(manager->object());
  world.RunFrames(3);
  EXPECT_TRUE(events.empty());
}

TEST_F(CaptureManagerTest, TheLastPictureStaysUntilTheNextCaptureReplacesIt) {
  manager->TakeScreenshot(Mode::MemoryOnly, Format::JPEG, 10, 0);
  world.RunFrames(2);
  ASSERT_NE(captured, nullptr);
  // A weak reference, so the test can watch the picture without keeping it alive. Once captured
  // and loaded are reset, only the manager can be holding it.
  const engine::TextureRef first = captured;
  captured.reset();
  loaded.reset();
  // Long after the events, with nobody else holding it, the manager still answers it.
  world.RunFrames(30);
  EXPECT_FALSE(first.expired());
  EXPECT_EQ(manager->LastScreenshot(), first.lock());

  events.clear();
  manager->TakeScreenshot(Mode::MemoryOnly, Format::JPEG, 10, 0);
  world.RunFrames(2);
  ASSERT_EQ(events, (std::vector<std::string>{"captured", "loaded"}));
  EXPECT_EQ(manager->LastScreenshot(), captured);
  EXPECT_NE(manager->LastScreenshot(), nullptr);
  captured.reset();
  loaded.reset();
  // The first picture is its taker's alone now: let go, it is gone.
  EXPECT_TRUE(first.expired());
}

// The pixels themselves, with SDL's software renderer drawing into memory.
TEST(CaptureManagerPixels, CapturesWhatTheSoftwareRendererDrew) {
  auto renderer = engine::SdlRenderer::CreateOffscreen(40, 30);
  if (renderer == nullptr) GTEST_SKIP() << "SDL's software renderer cannot start here";
  engine::NullDisplay display(40, 30);
  DisplayScope scope(display);
  engine::testing::World world;
  // The render system is handed a bare pointer while the local keeps ownership. The renderer is
  // therefore declared before the world and detached again at the end of the test.
  world->Service<engine::RenderSystem>().SetRenderer(renderer.get());
  auto& cameraObject = world.CreateObject("camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = 0.15f;  // 30 px tall: 100 px a unit, the origin at (20, 15)
  camera.backgroundColor = {0, 0, 1, 1};
  engine::Image red(10, 10);
  red.FillRect({0, 0, 10, 10}, {255, 0, 0, 255});
  const engine::TexturePtr texture = engine::Texture::Create(red, "red");
  world.CreateObject("sprite").AddComponent<engine::SpriteRenderer>().SetTexture(texture);
  // The sprite covers x 15..25 and y 10..20.

  auto& manager = world.CreateObject("capture").AddComponent<CaptureManager>();
  engine::TexturePtr picture;
  manager.OnCaptured.Connect([&](CaptureManager& sender) { picture = sender.LastScreenshot(); });
  // Covers x 10 to 30 and y 12 to 14, a strip wholly within the sprite's height. Across it come 5
  // px of background, 10 px of sprite and 5 px of background.
  manager.TakeScreenshot(engine::Vec2{30, 12}, engine::Vec2{10, 14}, Mode::MemoryOnly, Format::JPEG, 10, 0);
  world.RunFrames(2);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->width(), 20);
  ASSERT_EQ(picture->height(), 2);
  std::string row;
  for (int x = 0; x < 20; ++x) {
    const engine::Pixel p = picture->image().GetPixel(x, 0);
    // Any colour other than full red or full blue becomes a question mark, so a blended or shifted
    // edge can be read straight from the failed string.
    row += p.r == 255 ? 'R' : p.b == 255 ? 'B' : '?';
  }
  EXPECT_EQ(row, "BBBBBRRRRRRRRRRBBBBB");
  world->Service<engine::RenderSystem>().SetRenderer(nullptr);
}

}  // namespace
