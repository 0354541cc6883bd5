// The buttons around the gallery: the one that opens it, the one that keeps the child's work in it,
// and the print buttons, which never show.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/files/files.h"
#include "engine/log/log.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/text/date_time.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_capture_print_button.h"
#include "framework/interface/ui_gallery_button.h"
#include "framework/interface/ui_gallery_save_button.h"
#include "framework/interface/ui_print_button.h"
#include "framework/logic/capture_manager.h"
#include "tests/framework/logic/gallery_fixture.h"

namespace gallery_test {
namespace {

using Common::Interface::UICapturePrintButton;
using Common::Interface::UIGalleryButton;
using Common::Interface::UIGallerySaveButton;
using Common::Interface::UIPrintButton;
using Common::Logic::CaptureManager;

// A fixed clock value for the name of the saved file. The name puts the day first, then month,
// two-digit year, hour, minute and second, each padded to two digits.
const engine::text::DateTime kPinned{2024, 3, 5, 14, 7, 9};

// An activity's save button that extends the capture handling, as some activities do.
class ExtendedSaveButton : public engine::Cloneable<ExtendedSaveButton, UIGallerySaveButton> {
 public:
  int captures = 0;
  // Stays -1 until the first capture, so "never called" differs from "called with an empty
  // gallery".
  int picturesWhenCalled = -1;
  void OnCaptured(CaptureManager& sender) override {
    ++captures;
    // Read before the base call, which is what adds the picture. The other way round, it would
    // show 1 instead of 0 on the first capture.
    picturesWhenCalled = gallery->PageCount();
    UIGallerySaveButton::OnCaptured(sender);
  }
};

// The gallery of the fixture (a 1000x800 screen), a camera of 100 px a world unit with the world
// origin at screen (500, 400), a capture manager and the two markers of a 250x150 px rectangle.
class GalleryButtonsTest : public GalleryTest {
 protected:
  GalleryButtonsTest() {
    auto& cameraObject = world.CreateObject("Capture Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    camera = &cameraObject.AddComponent<engine::Camera>();
    // Half the visible height in world units: 8 units over 800 pixels make 100 pixels a unit.
    camera->orthographicSize = 4;
    manager = &world.CreateObject("Capture").AddComponent<CaptureManager>();
    topLeft = &world.CreateObject("TopLeft");
    // Falls at screen (400, 500); the other marker, at (1.5, -0.5), falls at (650, 350). Their
    // distance gives the 250 by 150 pixels expected of the saved picture.
    topLeft->transform().SetPosition({-1, 1, 0});
    bottomRight = &world.CreateObject("BottomRight");
    bottomRight->transform().SetPosition({1.5f, -0.5f, 0});
  }

  // A button as the scenes make one: a widget, an enabled collider and a look whose alpha shows the
  // state.
  template <class T>
  T& MakeButton(const std::string& name) {
    auto& o = world.CreateObject(name);
    o.AddComponent<engine::UIWidget>().SetDimensions(100, 100);
    o.AddComponent<engine::BoxCollider2D>().size = {100, 100};
    auto& button = o.AddComponent<T>();
    // Set after the component is added, so tests that depend on start-up keep a build scope open
    // around this call.
    button.root = o.AddChild("Look").AddComponent<engine::UISprite>();
    return button;
  }
  // Fills in everything a capture needs and returns the same button, so it can wrap MakeButton; a
  // test may then unset one part. The gallery is dereferenced here and must exist by now.
  UIGallerySaveButton& WireSaveButton(UIGallerySaveButton& button) {
    button.captureManager = *manager;
    button.captureCamera = *camera;
    button.worldTopLeft = *topLeft;
    button.worldBottomRight = *bottomRight;
    button.gallery = *gallery;
    return button;
  }

  // The alpha at this moment. A change of state fades, so let time run before comparing it.
  static float Alpha(const Common::Interface::UIButton& button) { return button.root->alpha(); }
  // Sends the click straight to the button's object, without a touch or a camera to pick it.
  static void Click(const Common::Interface::UIButton& button) {
    engine::SendMessage(button.object(), "OnClick");
  }

  // Messages of exactly this level, oldest first, since the log was last cleared. Tests that loop
  // over cases clear it for each one.
  std::vector<std::string> Logged(engine::log::Level level) {
    std::vector<std::string> out;
    for (const auto& entry : world.log().Entries()) {
      if (entry.level == level) out.push_back(entry.message);
    }
    return out;
  }

  engine::Camera* camera = nullptr;
  CaptureManager* manager = nullptr;
  engine::Object* topLeft = nullptr;
  engine::Object* bottomRight = nullptr;
};

struct ReadyCase {
  const char* name;
  int pictures;       // in the images folder at the start
  bool buttonsFirst;  // the buttons are created before the gallery has listed its folder
};
// Found by GoogleTest through argument lookup, so a failing case prints its name instead of its
// raw bytes.
void PrintTo(const ReadyCase& c, std::ostream* os) { *os << c.name; }

class GalleryButtonsReadyTest : public GalleryButtonsTest, public ::testing::WithParamInterface<ReadyCase> {};

// Checks that the order of creation makes no difference to the final state, only to whether
// OnInitialized is raised, and that the open button then follows the number of pictures.
TEST_P(GalleryButtonsReadyTest, TheButtonsGetReadyOnceTheGalleryIsListedAndFollowItsPictures) {
  const ReadyCase& c = GetParam();
  // Written to the folder before Build, so that the gallery finds them when it lists its pictures.
  for (int i = 0; i < c.pictures; ++i) PutPicture("p" + std::to_string(i) + ".png", 20);
  UIGalleryButton* open = nullptr;
  UIGallerySaveButton* save = nullptr;
  int initializedEvents = 0;
  // Declared outside the block below so that the connection lasts for the whole test; inside, it
  // would end with the block and later events would go uncounted. It comes after the counter, so
  // it is also disconnected before the counter goes.
  engine::ScopedConnection initialized;
  {
    engine::World::BuildScope scope(world.world());
    if (!c.buttonsFirst) Build();
    open = &MakeButton<UIGalleryButton>("Open");
    save = &MakeButton<UIGallerySaveButton>("Save");
    // Connected while the scope is still open, so an event raised during start-up is counted.
    initialized = save->OnInitialized.Connect([&](UIGallerySaveButton&) { ++initializedEvents; });
    if (c.buttonsFirst) Build();
    open->gallery = *gallery;
    WireSaveButton(*save);
  }
  // Opening needs at least one picture, while saving is possible with an empty gallery.
  EXPECT_EQ(open->IsEnabled(), c.pictures > 0);
  EXPECT_TRUE(save->IsEnabled());
  EXPECT_TRUE(save->Initialized());
  EXPECT_EQ(initializedEvents, c.buttonsFirst ? 1 : 0) << "raised only when the button had to wait";
  // Long enough for the fade to finish: a disabled look settles at 0.5, an enabled one at 1.
  world.RunFor(0.6f);
  EXPECT_FLOAT_EQ(Alpha(*open), c.pictures > 0 ? 1.f : 0.5f);
  EXPECT_FLOAT_EQ(Alpha(*save), 1.f);

  // In the cases that start empty, this is what turns the open button on.
  ASSERT_TRUE(gallery->Add(Picture(30)));
  EXPECT_TRUE(open->IsEnabled()) << "a saved picture can be looked at";
  while (gallery->PageCount() > 0) gallery->Remove(*gallery->ItemList().back());
  EXPECT_FALSE(open->IsEnabled()) << "nothing left to look at";
  // Adding and removing pictures must not announce the initialization again.
  EXPECT_EQ(initializedEvents, c.buttonsFirst ? 1 : 0);
  EXPECT_TRUE(Logged(engine::log::Level::Error).empty());
}

// Pairs an empty and a filled folder with both orders of creation. The names become part of the
// test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, GalleryButtonsReadyTest,
    ::testing::Values(ReadyCase{"FirstVisit", 0, false}, ReadyCase{"FirstVisitButtonsFirst", 0, true},
                      ReadyCase{"TwoPictures", 2, false}, ReadyCase{"TwoPicturesButtonsFirst", 2, true}),
    [](const ::testing::TestParamInfo<ReadyCase>& param) { return std::string(param.param.name); });

// Build is not called and no gallery is assigned, so both buttons start without one and each logs
// its own error.
TEST_F(GalleryButtonsTest, WithoutAGalleryTheButtonsSaySoAndStayDisabled) {
  UIGalleryButton* open = nullptr;
  UIGallerySaveButton* save = nullptr;
  {
    engine::World::BuildScope scope(world.world());
    open = &MakeButton<UIGalleryButton>("Open");
    save = &MakeButton<UIGallerySaveButton>("Save");
  }
  EXPECT_FALSE(open->IsEnabled());
  EXPECT_FALSE(save->IsEnabled());
  EXPECT_FALSE(save->Initialized());
  EXPECT_EQ(Logged(engine::log::Level::Error),
            (std::vector<std::string>{"UIGalleryButton on 'Open': no gallery set",
                                      "UIGallerySaveButton on 'Save': no gallery set"}));
}

TEST_F(GalleryButtonsTest, TheGalleryButtonOpensTheGalleryOnItsFirstPicture) {
  // The width of 40 identifies the picture when the shown item is measured below.
  PutPicture("a.png", 40);
  Build();
  UIGalleryButton* open = nullptr;
  {
    engine::World::BuildScope scope(world.world());
    open = &MakeButton<UIGalleryButton>("Open");
    open->gallery = *gallery;
  }
  int selected = 0;
  open->OnSelected.Connect([&](Common::Interface::UIButton&) { ++selected; });
  world.Step();
  Click(*open);
  EXPECT_EQ(selected, 1);
  EXPECT_TRUE(window->IsVisible());
  EXPECT_EQ(label->text(), "1 / 1");
  // Lets the window come to rest before the picture's width is read.
  Settle();
  EXPECT_EQ(ShownWidth(gallery->CurrentItem()), 40);
  EXPECT_FALSE(previous->activeSelf());
  EXPECT_FALSE(next->activeSelf()) << "one picture: nowhere to go";
}

// Follows two taps from click to file: the button locks, the picture arrives some frames later,
// the gallery takes it and the button unlocks.
TEST_F(GalleryButtonsTest, TheSaveButtonKeepsTheRectangleBetweenItsMarkersOnePicturePerTap) {
  Build();
  UIGalleryButton* open = nullptr;
  ExtendedSaveButton* save = nullptr;
  {
    engine::World::BuildScope scope(world.world());
    open = &MakeButton<UIGalleryButton>("Open");
    open->gallery = *gallery;
    // Kept as the derived type in order to read its counters; the wiring only needs the base.
    save = &MakeButton<ExtendedSaveButton>("Save");
    WireSaveButton(*save);
  }
  int selected = 0;
  save->OnSelected.Connect([&](Common::Interface::UIButton&) { ++selected; });
  world.Step();
  // Holds the clock still until the end of the test, for both taps, so the first file's name can
  // be known in advance.
  const engine::text::ScopedNow now(kPinned);

  Click(*save);
  EXPECT_FALSE(save->IsEnabled()) << "no second tap while the picture is taken";
  EXPECT_EQ(selected, 1) << "the click still sounds";
  world.Step();
  EXPECT_FALSE(save->IsEnabled());
  EXPECT_EQ(gallery->PageCount(), 0) << "the picture is not there yet";
  world.RunFrames(3);
  // An ASSERT, because the list is indexed just below.
  ASSERT_EQ(gallery->PageCount(), 1);
  EXPECT_EQ(save->captures, 1);
  EXPECT_EQ(save->picturesWhenCalled, 0) << "the activity's extension runs before the picture is added";
  const auto& entry = *gallery->ItemList()[0];
  ASSERT_NE(entry.texture, nullptr);
  // From x = -1 to 1.5 is 2.5 units, so 250 pixels at 100 a unit; the height is 1.5 units, so 150.
  EXPECT_EQ(entry.texture->width(), 250);
  EXPECT_EQ(entry.texture->height(), 150);
  EXPECT_EQ(entry.path, Images() + "/05_03_24_14_07_09.png");
  // Read back from disk, since the texture above only proves the copy in memory.
  const auto bytes = engine::Files::ReadBytes(entry.path);
  ASSERT_TRUE(bytes.has_value());
  ASSERT_GE(bytes->size(), 3u);
  EXPECT_EQ((*bytes)[0], 0xFF) << "JPEG data, whatever the extension";
  EXPECT_EQ((*bytes)[1], 0xD8);
  EXPECT_TRUE(save->IsEnabled()) << "ready for the next picture";
  EXPECT_TRUE(open->IsEnabled()) << "the saved picture can be looked at";

  Click(*save);
  world.RunFrames(4);
  // Had the first tap's handler remained, the second capture would have run two handlers and the
  // gallery would hold three pictures.
  EXPECT_EQ(gallery->PageCount(), 2) << "the first tap's subscription is gone: one picture per tap";
  EXPECT_EQ(save->captures, 2);
  // The clock has not moved between the taps, so this also shows that a second picture from the
  // same second gets a file of its own and does not overwrite the first.
  EXPECT_EQ(engine::Files::ListFiles(Images(), "*").size(), 2u);
  EXPECT_TRUE(engine::Files::ListFiles(folders.Persistent(), "*.jpg").empty())
      << "the capture itself writes no file";
  EXPECT_TRUE(Logged(engine::log::Level::Error).empty());
}

// Each case removes one part from a fully wired button. The error is the same for all four and
// names every part that could be absent.
TEST_F(GalleryButtonsTest, ASaveButtonMissingAPartOfTheCaptureSaysSoAndStaysUsable) {
  Build();
  struct Case {
    const char* name;
    std::function<void(UIGallerySaveButton&)> unset;
  };
  const std::vector<Case> cases = {
      {"capture manager", [](UIGallerySaveButton& b) { b.captureManager = {}; }},
      {"camera", [](UIGallerySaveButton& b) { b.captureCamera = {}; }},
      {"top left", [](UIGallerySaveButton& b) { b.worldTopLeft = {}; }},
      {"bottom right", [](UIGallerySaveButton& b) { b.worldBottomRight = {}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leaves only this case's messages for the exact comparison below.
    world.log().Clear();
    UIGallerySaveButton* save = nullptr;
    {
      engine::World::BuildScope scope(world.world());
      save = &WireSaveButton(MakeButton<UIGallerySaveButton>("Save"));
      // Done before the scope closes, so the button never starts with the part in place.
      c.unset(*save);
    }
    Click(*save);
    EXPECT_EQ(
        Logged(engine::log::Level::Error),
        (std::vector<std::string>{"UIGallerySaveButton on 'Save': the capture manager, the capture camera "
                                  "or a corner marker is missing; no picture taken"}));
    EXPECT_TRUE(save->IsEnabled()) << "never left disabled waiting for a picture that cannot come";
    world.RunFrames(3);
    EXPECT_EQ(gallery->PageCount(), 0);
    // Removed so that the next case has the only save button in the world.
    world->Destroy(save->object());
    world.Step();
  }
}

// The capture manager outlives the button here, so a picture may still arrive; it must reach
// neither the gallery nor the folder.
TEST_F(GalleryButtonsTest, ASaveButtonGoneBeforeItsPictureArrivesAddsNothing) {
  Build();
  UIGallerySaveButton* save = nullptr;
  {
    engine::World::BuildScope scope(world.world());
    save = &WireSaveButton(MakeButton<UIGallerySaveButton>("Save"));
  }
  Click(*save);
  // Destroyed right after the click, with no frame in between, while the capture is still pending.
  world->Destroy(save->object());
  // As many frames as the successful save above is given for a picture to arrive.
  world.RunFrames(4);
  EXPECT_EQ(gallery->PageCount(), 0);
  EXPECT_TRUE(engine::Files::ListFiles(Images(), "*").empty());
}

// Both kinds of print button hide themselves, and running the print step directly yields a single
// info message, without warning or error.
TEST_F(GalleryButtonsTest, PrintButtonsNeverShowAndPrintingOnlySaysItIsNotOffered) {
  struct Case {
    const char* name;
    std::function<UIPrintButton&()> make;
  };
  // The lambdas spell out their return type because a deduced one would drop the reference and try
  // to return a copy of the button.
  const std::vector<Case> cases = {
      {"print", [this]() -> UIPrintButton& { return MakeButton<UIPrintButton>("Print"); }},
      {"capture print", [this]() -> UIPrintButton& { return MakeButton<UICapturePrintButton>("Print"); }},
  };
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.log().Clear();
    UIPrintButton& button = c.make();
    // Checked before any frame has run, so the button is never visible, not even briefly; the
    // check after the step shows that it stays hidden.
    EXPECT_FALSE(button.object().activeSelf()) << "printing is not offered";
    world.Step();
    EXPECT_FALSE(button.object().activeSelf());

    // The button itself is never active, so another component runs the step.
    gallery->StartCoroutine(button.Print());
    EXPECT_TRUE(Logged(engine::log::Level::Info).empty()) << "it waits a frame first";
    // The second frame resumes the coroutine past its wait, and only then is the message logged.
    world.Step();
    EXPECT_EQ(Logged(engine::log::Level::Info),
              (std::vector<std::string>{std::string(UIPrintButton::kNotOffered)}));
    EXPECT_TRUE(Logged(engine::log::Level::Warning).empty());
    EXPECT_TRUE(Logged(engine::log::Level::Error).empty());
    world->Destroy(button.object());
    world.Step();
  }
}

}  // namespace
}  // namespace gallery_test
