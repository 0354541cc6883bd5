// The gallery's files: its folders, the listing, adding pictures and deleting them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/files.h"
#include "engine/image/image.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/text/date_time.h"
#include "framework/logic/capture_manager.h"
#include "gallery_fixture.h"

namespace gallery_test {
namespace {

// Gives the stem 05_03_24_14_07_09: day, month, two-digit year, then the time.
const engine::text::DateTime kPinned{2024, 3, 5, 14, 7, 9};

TEST_F(GalleryTest, AFirstVisitCreatesTheFoldersAndFindsNoPicture) {
  int loadedEvents = 0;
  Build();
  EXPECT_TRUE(engine::Files::FolderExists(Images()));
  EXPECT_EQ(gallery->Path(), ActivityFolder());
  EXPECT_EQ(gallery->ImagesPath(), Images());
  EXPECT_EQ(Gallery::GetImagesPath(*activity), Images());
  EXPECT_TRUE(gallery->Loaded());
  EXPECT_EQ(gallery->PageCount(), 0);
  // Connected after Build, when the listing is already done, so the counter can only catch a
  // second listing in the frames that follow.
  gallery->OnLoaded.Connect([&](Gallery&) { ++loadedEvents; });
  world.RunFrames(2);
  EXPECT_EQ(loadedEvents, 0) << "the folder is listed once, at creation";
  EXPECT_EQ(world.log().Count(engine::log::Level::Error), 0);
}

// The files are written before Build because the listing happens at creation, and b before a so
// that the expected order must come from sorting. The extension has to match in lower case and
// stand at the end of the name, which rules out d.PNG and e.png.bak.
TEST_F(GalleryTest, ListsOnlyPngFilesOfItsOwnImagesFolder) {
  PutPicture("b.png", 10);
  PutPicture("a.png", 10);
  PutPicture("c.jpg", 10);
  PutPicture("d.PNG", 10);
  PutPicture("e.png.bak", 10);
  // This makes a folder whose own name ends in .png. Neither the folder nor the picture inside it
  // may be listed.
  engine::test::TempDataFolders::Put(Images() + "/folder.png/inner.png", "x");
  engine::test::TempDataFolders::Put(Images("7_2_4") + "/other.png", "x");
  Build();
  const std::vector<std::string> expected = {Images() + "/a.png", Images() + "/b.png"};
  EXPECT_EQ(gallery->ImagePaths(), expected);
  ASSERT_EQ(gallery->PageCount(), 2);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(gallery->ItemList()[static_cast<std::size_t>(i)]->path, expected[static_cast<std::size_t>(i)]);
    EXPECT_EQ(gallery->ItemList()[static_cast<std::size_t>(i)]->texture, nullptr)
        << "nothing loaded before it is shown";
  }
}

TEST_F(GalleryTest, AddWritesJpegAtQuality100NamedByTheTimeAndKeepsPicturesOfOneSecond) {
  Build();
  int changes = 0;
  gallery->OnChanged.Connect([&](Gallery&) { ++changes; });
  // All three pictures are added under the same pinned time, so the second and third have to find
  // free names with _1 and _2.
  const engine::text::ScopedNow now(kPinned);
  const engine::TexturePtr first = Picture(40);
  ASSERT_TRUE(gallery->Add(first));
  const std::string firstPath = Images() + "/05_03_24_14_07_09.png";
  ASSERT_EQ(gallery->PageCount(), 1);
  EXPECT_EQ(gallery->ItemList().back()->path, firstPath);
  EXPECT_EQ(gallery->ItemList().back()->texture, first) << "the added picture is kept, not loaded again";
  EXPECT_EQ(changes, 1);

  const auto bytes = engine::Files::ReadBytes(firstPath);
  ASSERT_TRUE(bytes.has_value());
  // The expected bytes come from the same encoder, so a different quality or a second encoding on
  // the way would show as a difference. The decoder below is given bytes and no name, so the .png
  // ending does not matter to it.
  EXPECT_EQ(*bytes, engine::EncodeJpeg(first->image(), 100)) << "JPEG data at quality 100 in a .png file";
  const auto decoded = engine::Image::Decode(*bytes);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->Width(), 40);

  // Two more in the same second: neither overwrites the first.
  ASSERT_TRUE(gallery->Add(Picture(50)));
  ASSERT_TRUE(gallery->Add(Picture(60)));
  EXPECT_EQ(gallery->ItemList()[1]->path, Images() + "/05_03_24_14_07_09_1.png");
  EXPECT_EQ(gallery->ItemList()[2]->path, Images() + "/05_03_24_14_07_09_2.png");
  // Compared with the bytes read before the other two were added, which shows that the first file
  // was left untouched.
  EXPECT_EQ(engine::Files::ReadBytes(firstPath), bytes);
  EXPECT_EQ(changes, 3);

  // The next visit lists all three.
  Gallery* later = nullptr;
  {
    engine::World::BuildScope build(world.world());
    later = &world.CreateObject("Later").AddComponent<Gallery>();
    // The activity is the only field set, so listing must work without the label, arrows and
    // window that the fixture supplies.
    later->activity = *activity;
  }
  EXPECT_EQ(later->PageCount(), 3);
}

TEST_F(GalleryTest, AddRefusesAMissingOrEmptyPicture) {
  Build();
  int changes = 0;
  gallery->OnChanged.Connect([&](Gallery&) { ++changes; });
  EXPECT_FALSE(gallery->Add(nullptr));
  EXPECT_FALSE(gallery->Add(engine::Texture::Create(engine::Image())));
  EXPECT_EQ(gallery->PageCount(), 0);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(engine::Files::ListFiles(Images(), "*").empty());
  // One warning for the null picture and one for the picture without pixels.
  EXPECT_EQ(world.log().Count(engine::log::Level::Warning), 2);
}

TEST_F(GalleryTest, DeletesOnlyPngFilesDirectlyInsideItsImagesFolder) {
  Build();
  const std::string mine = PutPicture("a.png", 10);
  struct Case {
    std::string path;
    const char* why;
  };
  // Each path breaks a single part of the rule. The one with .. begins with the images folder as
  // text but leads out of it, so comparing prefixes alone would let it through.
  const Case refused[] = {
      {folders.Persistent() + "/report.xml", "a state file of the app"},
      {Images() + "/../a.png", "the activity folder, reached through .."},
      {Images("7_2_4") + "/a.png", "another activity's picture"},
      {Images() + "/sub/a.png", "a folder inside the images folder"},
      {Images() + "/a.jpg", "not a .png file"},
      {folders.Shipped() + "/a.png", "the shipped data folder"},
  };
  for (const auto& c : refused) {
    // The file is created first, so a false result means a refusal and not a missing file.
    // Clearing the log ties the message found below to this very path.
    engine::test::TempDataFolders::Put(c.path, "keep");
    world.log().Clear();
    EXPECT_FALSE(gallery->DeletePicture(c.path)) << c.why;
    EXPECT_TRUE(engine::Files::Exists(c.path)) << c.why;
    EXPECT_TRUE(world.log().ContainsText("Gallery: refusing to delete '" + c.path + "'")) << c.why;
  }
  EXPECT_TRUE(gallery->DeletePicture(mine));
  EXPECT_FALSE(engine::Files::Exists(mine));
  // False also covers a permitted path with no file left to delete, so the result tells whether
  // something was removed.
  EXPECT_FALSE(gallery->DeletePicture(mine)) << "already gone";
}

TEST_F(GalleryTest, RemoveDeletesTheStoredFileButNeverOneOutsideTheImagesFolder) {
  PutPicture("a.png", 10);
  PutPicture("b.png", 20);
  const std::string outside = folders.Persistent() + "/report.xml";
  engine::test::TempDataFolders::Put(outside, "<report/>");
  Build();
  int changes = 0;
  gallery->OnChanged.Connect([&](Gallery&) { ++changes; });

  const Gallery::DataPtr first = gallery->ItemList()[0];
  // The entry is the only holder of this picture and the test keeps just a weak reference, so
  // expired() shows that Remove really let it go.
  first->texture = Picture(10);
  const engine::TextureRef texture = first->texture;
  gallery->Remove(*first);
  EXPECT_EQ(gallery->PageCount(), 1);
  EXPECT_FALSE(engine::Files::Exists(Images() + "/a.png"));
  EXPECT_TRUE(texture.expired()) << "the entry's texture is destroyed";
  EXPECT_EQ(changes, 1);

  // An entry whose path was changed to point elsewhere is taken out, but that file stays.
  const Gallery::DataPtr second = gallery->ItemList()[0];
  // The list entry and its file are judged apart: the entry goes and the change is raised, while
  // the file it now names is refused. b.png stays too, since no entry names it any more.
  second->path = outside;
  gallery->Remove(*second);
  EXPECT_EQ(gallery->PageCount(), 0);
  EXPECT_EQ(engine::test::TempDataFolders::Get(outside), "<report/>");
  EXPECT_TRUE(engine::Files::Exists(Images() + "/b.png"));
  EXPECT_TRUE(world.log().ContainsText("refusing to delete"));

  // An entry that is not in the list is left alone.
  Gallery::Data stranger(Images() + "/b.png");
  gallery->Remove(stranger);
  EXPECT_TRUE(engine::Files::Exists(Images() + "/b.png"));
  EXPECT_EQ(changes, 2);
}

// What the save button does: capture the child's work between two markers, then add it.
TEST_F(GalleryTest, ACaptureBetweenTwoMarkersIsAddedToTheGallery) {
  Build();
  auto& cameraObject = world.CreateObject("camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.orthographicSize = 4;
  auto& topLeft = world.CreateObject("topLeft");
  topLeft.transform().SetPosition({-1, 1, 0});
  auto& bottomRight = world.CreateObject("bottomRight");
  bottomRight.transform().SetPosition({1.5f, -0.5f, 0});
  auto& capture = world.CreateObject("capture").AddComponent<Common::Logic::CaptureManager>();
  // The manager is pointed at the gallery's own folder on purpose. If memory mode did write a
  // file, it would land there and the final count would be 2 instead of 1.
  capture.SetImageFolder(gallery->ImagesPath());
  const engine::text::ScopedNow now(kPinned);
  // The gallery stores the picture while the signal is still being raised, so LastScreenshot must
  // already be valid then. The markers are 2.5 by 1.5 units apart, which at 100 px a unit gives
  // the 250 by 150 px checked below.
  engine::ScopedConnection added = capture.OnCaptured.Connect(
      [this](Common::Logic::CaptureManager& sender) { gallery->Add(sender.LastScreenshot()); });
  capture.TakeScreenshot(camera, bottomRight, topLeft, Common::Logic::CaptureManager::Mode::MemoryOnly,
                         Common::Logic::CaptureManager::Format::JPEG, 10, 0);
  world.RunFrames(3);
  ASSERT_EQ(gallery->PageCount(), 1);
  const std::string path = Images() + "/05_03_24_14_07_09.png";
  EXPECT_EQ(gallery->ItemList()[0]->path, path);
  const auto bytes = engine::Files::ReadBytes(path);
  ASSERT_TRUE(bytes.has_value());
  const auto image = engine::Image::Decode(*bytes);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->Width(), 250);
  EXPECT_EQ(image->Height(), 150);
  EXPECT_EQ(engine::Files::ListFiles(Images(), "*").size(), 1u) << "memory mode: only the gallery writes";
}

}  // namespace
}  // namespace gallery_test
