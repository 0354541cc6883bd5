/*
 * Wires a gallery together by hand in a test world, leaving each test to choose when it comes to
 * life. A test puts its picture files in place with PutPicture, then calls Build, which creates
 * the activity, widgets and item pool and connects them to the gallery. That order matters,
 * because the folder is listed once, at creation. The raw pointers in the fixture are null until
 * Build has run, and they refer to objects that live in the world.
 */
#pragma once
// A gallery scene for the tests: an activity (7, 2, 3) whose gallery sits under a UI root on a
// 1000x800 screen (0.9 UI units a pixel), in fresh data folders, with pictures written by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/image/image.h"
#include "engine/messages/message.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/testing/world.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "foundation/ui/stretch_texture.h"
#include "foundation/windows/ui_animated_window.h"
#include "framework/interface/gallery.h"
#include "framework/logic/activity.h"
#include "framework/logic/gallery_item.h"
#include "framework/logic/gallery_pooleable.h"
#include "tests/engine/files/temp_data_folders.h"

namespace gallery_test {

using Common::Logic::Gallery;
using Common::Logic::GalleryItem;

// The overrides do nothing, so the activity contributes no behaviour of its own and serves just to
// carry the three identity numbers.
class TestActivity : public Common::Logic::Activity {
 public:
  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override {}
};

// Leaves no current display behind when it ends, whatever was set before, so a test should hold
// one at a time.
class DisplayScope {
 public:
  explicit DisplayScope(engine::Display& display) { engine::Display::SetCurrent(&display); }
  ~DisplayScope() { engine::Display::SetCurrent(nullptr); }
  DisplayScope(const DisplayScope&) = delete;
  DisplayScope& operator=(const DisplayScope&) = delete;
};

// One picture item: background, border and the fitted picture.
inline void BuildItem(engine::Object& root) {
  // Runs as the builder of the pool's prefab, on the root of an item. The pieces are linked here
  // by hand, and the picture object carries both the texture widget and the component that fits
  // it.
  auto& item = root.AddComponent<GalleryItem>();
  item.background = root.AddChild("Background").AddComponent<engine::UISprite>();
  item.border = root.AddChild("Border").AddComponent<engine::UISprite>();
  auto& picture = root.AddChild("Picture");
  item.uiTexture = picture.AddComponent<engine::UITexture>();
  picture.AddComponent<StretchTexture>();
}

// A solid picture whose width tells the pages apart.
inline engine::TexturePtr Picture(int width, int height = 30, engine::Pixel colour = {200, 40, 10, 255}) {
  engine::Image image(width, height, engine::PixelFormat::RGB24);
  image.FillRect({0, 0, width, height}, colour);
  return engine::Texture::Create(std::move(image), "picture");
}

class GalleryTest : public ::testing::Test {
 protected:
  GalleryTest() : display_(1000, 800), scope_(display_) {}

  // The activity lives on an inactive object: the gallery reads only its identity.
  Gallery& Build(int category = 7, int level = 2, int id = 3) {
    auto& activityObject = world.CreateObject("Activity");
    // Switched off before the component is added, so the activity is never attached to an active
    // object.
    activityObject.SetActive(false);
    activity = &activityObject.AddComponent<TestActivity>();
    activity->category = category;
    activity->level = level;
    activity->id = id;

    // The gallery is given its activity after AddComponent, yet its folders exist and are listed
    // as soon as Build returns. The scope therefore has to cover every assignment below, up to the
    // return.
    engine::World::BuildScope build(world.world());
    auto& uiRoot = world.CreateObject("UI Root");
    // 720 units over 800 px is 0.9 units a pixel, so the 1000 px width comes to 900 units.
    uiRoot.AddComponent<engine::UIRoot>().manualHeight = 720;
    auto& object = uiRoot.AddChild("Gallery");
    object.AddComponent<engine::UIWidget>();
    auto& panel = object.AddChild("Panel");
    window = &object.AddComponent<UIAnimatedWindow>();
    window->target = panel;
    auto& pool = object.AddComponent<Common::Logic::GalleryPooleable>();
    pool.itemTemplate = engine::Prefab{"Item", BuildItem};
    pool.initialSize = 2;
    pool.container = panel;
    label = &panel.AddChild("Label").AddComponent<engine::UILabel>();
    labelBorder = &panel.AddChild("LabelBorder").AddComponent<engine::UISprite>();
    previous = &panel.AddChild("Previous");
    next = &panel.AddChild("Next");
    gallery = &object.AddComponent<Gallery>();
    gallery->activity = *activity;
    gallery->label = *label;
    gallery->labelBorder = *labelBorder;
    gallery->previousButton = *previous;
    gallery->nextButton = *next;
    return *gallery;
  }

  // The identity is category, level and id joined by underscores. The default matches Build's
  // default arguments, so a test that passes Build other numbers must pass the matching text here.
  std::string ActivityFolder(const std::string& identity = "7_2_3") const {
    return folders.Persistent() + "/" + identity;
  }
  std::string Images(const std::string& identity = "7_2_3") const {
    return ActivityFolder(identity) + "/images";
  }

  // A JPEG file named `name` in the images folder, `width` pixels wide; its path.
  std::string PutPicture(const std::string& name, int width) {
    // The data is JPEG whatever extension the name has, as in the files the gallery itself writes.
    const auto bytes = engine::EncodeJpeg(Picture(width)->image(), 100);
    const std::string path = Images() + "/" + name;
    // Built from a pair of iterators, so zero bytes within the picture data do not cut the string
    // short.
    engine::test::TempDataFolders::Put(path, std::string(bytes.begin(), bytes.end()));
    return path;
  }

  // Long enough for any load, slide and the arrows' delay.
  void Settle() { world.RunFor(1.f); }

  // Relative to the parent and in UI units, not in screen pixels.
  static float X(const GalleryItem* item) { return item->transform().localPosition().x; }
  // Pages are recognised by the width of their picture. 0 means that no texture is loaded, so test
  // pictures need a width above 0.
  static int ShownWidth(const GalleryItem* item) {
    const engine::TexturePtr t = item->texture();
    return t != nullptr ? t->width() : 0;
  }

  // The folders come first and so are destroyed last, after the world whose gallery works in them.
  // The display must likewise precede the scope, and both the world.
  engine::test::TempDataFolders folders;
  engine::NullDisplay display_;
  DisplayScope scope_;
  engine::testing::World world;
  TestActivity* activity = nullptr;
  Gallery* gallery = nullptr;
  UIAnimatedWindow* window = nullptr;
  engine::UILabel* label = nullptr;
  engine::UISprite* labelBorder = nullptr;
  engine::Object* previous = nullptr;
  engine::Object* next = nullptr;
};

}  // namespace gallery_test
