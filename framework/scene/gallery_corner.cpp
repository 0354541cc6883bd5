#include "framework/scene/gallery_corner.h"

#include <memory>

#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "foundation/ui/stretch_texture.h"
#include "foundation/windows/ui_window_panel_fade_effect.h"
#include "framework/interface/ui_button.h"
#include "framework/interface/ui_delete_button.h"
#include "framework/logic/gallery_item.h"
#include "framework/logic/gallery_pooleable.h"
#include "framework/scene/activity_kit.h"

namespace Common::Kit::detail {

namespace {

using Common::Logic::Gallery;

// The window's layout, inside the 1440 units that the narrowest screen (4:3) shows and below the
// shell's header.
constexpr engine::Vec2 kPageSize{1180, 690};
constexpr engine::Vec2 kPictureBox{1100, 610};
constexpr float kPageY = -10;
constexpr float kArrowX = 640;
constexpr engine::Vec2 kLabelAt{0, -405};
constexpr engine::Vec2 kDeleteAt{-480, -405};
constexpr engine::Vec2 kCloseAt{600, 345};

namespace depth {
constexpr int kBlocker = 0;
constexpr int kBorder = 1;
constexpr int kPage = 2;
constexpr int kPicture = 3;
constexpr int kControls = 10;
constexpr int kControlText = 11;
constexpr int kCornerButton = 50;
}  // namespace depth

const engine::Color kDim{0.05f, 0.05f, 0.15f, 0.7f};

// One picture item: the page, its border in the level's colour and the picture fitted into the page.
engine::Prefab GalleryItemPrefab() {
  return {"Item", [](engine::Object& root) {
            root.layer = kActivityLayer;
            root.transform().SetLocalPosition({0, kPageY, 0});
            auto& item = root.AddComponent<Common::Logic::GalleryItem>();
            item.border = AddSprite(Node(root, "Border"), {.sprite = "dialog/panel",
                                                           .depth = depth::kBorder,
                                                           .size = kPageSize + engine::Vec2{30, 30},
                                                           .type = engine::UISprite::Type::Sliced});
            item.background = AddSprite(Node(root, "Background"), {.sprite = "dialog/panel",
                                                                   .depth = depth::kPage,
                                                                   .size = kPageSize,
                                                                   .type = engine::UISprite::Type::Sliced});
            engine::Object& picture = Node(root, "Picture");
            item.uiTexture = AddTexture(picture, {.depth = depth::kPicture, .size = kPictureBox});
            auto& fit = picture.AddComponent<StretchTexture>();
            fit.width = kPictureBox.x;
            fit.height = kPictureBox.y;
            fit.scaleMode = StretchTexture::ScaleMode::ScaleToFit;
          }};
}

engine::Object& ControlButton(engine::Object& parent, std::string name, std::string_view sprite,
                              engine::Vec2 at, const std::shared_ptr<engine::AudioClip>& click) {
  engine::Object& node = Node(parent, std::move(name), at);
  AddButton(node, {.sprite = sprite, .depth = depth::kControls, .clip = click});
  return node;
}

Gallery& BuildWindow(engine::Object& ui, Common::Logic::Activity& activity, const GalleryCornerDef& def,
                     UIAnimatedWindow*& windowOut) {
  engine::Object& object = Node(ui, "Gallery");
  object.AddComponent<engine::UIWidget>();
  engine::Object& panel = Node(object, "Panel");
  panel.AddComponent<engine::UIPanel>().SetDepth(def.windowDepth);
  auto& window = object.AddComponent<UIAnimatedWindow>();
  window.target = panel;
  window.animTime = def.windowAnimTime;
  window.ease = engine::Ease::OutQuad;
  object.AddComponent<UIWindowPanelFadeEffect>();
  windowOut = &window;

  // Dims the activity and takes the taps meant for it.
  auto& blocker =
      AddSprite(Node(panel, "Blocker"),
                {.sprite = "dialog/panel", .depth = depth::kBlocker, .size = {4000, 2400}, .color = kDim});
  AddBoxCollider(blocker.object(), {.size = blocker.localSize()});
  engine::Object& pages = Node(panel, "Pages");

  auto& pool = object.AddComponent<Common::Logic::GalleryPooleable>();
  pool.itemTemplate = GalleryItemPrefab();
  pool.initialSize = 2;
  pool.container = pages;

  auto& gallery = object.AddComponent<Gallery>();
  gallery.activity = activity;
  auto& labelBorder =
      AddSprite(Node(panel, "LabelBorder", kLabelAt), {.sprite = "dialog/panel",
                                                       .depth = depth::kControls,
                                                       .size = {260, 90},
                                                       .type = engine::UISprite::Type::Sliced});
  gallery.labelBorder = labelBorder;
  gallery.label =
      AddLabel(Node(panel, "Label", kLabelAt),
               {.fontSize = 44, .width = 240, .height = 70, .bold = true, .depth = depth::kControlText});
  gallery.previousButton = ControlButton(panel, "Previous", "menu/arrow_left", {-kArrowX, kPageY}, def.click);
  gallery.nextButton = ControlButton(panel, "Next", "menu/arrow_right", {kArrowX, kPageY}, def.click);

  engine::Object& remove = ControlButton(panel, "Delete", "menu/button_delete", kDeleteAt, def.click);
  auto& deleteButton = remove.AddComponent<Common::Interface::UIDeleteButton>();
  deleteButton.gallery = gallery;
  deleteButton.label = *gallery.label;

  engine::Object& close = ControlButton(panel, "Close", "menu/button_close", kCloseAt, def.click);
  auto& closeButton = close.AddComponent<Common::Interface::UIButton>();
  closeButton.OnSelected.Connect([shown = engine::Handle<Gallery>(gallery)](Common::Interface::UIButton&) {
    if (Gallery* g = shown.Get()) g->Hide();
  });
  return gallery;
}

}  // namespace

GalleryCornerFrame BuildGalleryCornerFrame(engine::Object& ui, Common::Logic::Activity& activity,
                                           const GalleryCornerDef& def) {
  auto& capture = Node(ui, "Capture").AddComponent<Common::Logic::CaptureManager>();
  capture.SetImageFolder(Gallery::GetImagesPath(activity));
  engine::Object& topLeft = Node(ui, "CaptureTopLeft", def.captureTopLeft);
  engine::Object& bottomRight = Node(ui, "CaptureBottomRight", def.captureBottomRight);

  UIAnimatedWindow* window = nullptr;
  Gallery& gallery = BuildWindow(ui, activity, def, window);

  // The buttons, tied to the screen's corner so they sit in it on every screen shape.
  engine::Object& corner = Node(ui, "GalleryCorner");
  auto& holder = corner.AddComponent<engine::UIWidget>();
  holder.SetDimensions(0, 0);
  if (const engine::UIRoot* uiRoot = engine::UIRoot::Find(ui)) {
    holder.SetAnchors(engine::UIAnchors::Point(uiRoot->object(), def.corner));
  }
  auto button = [&](std::string name, std::string_view sprite, int index) {
    engine::Object& node =
        Node(corner, std::move(name), def.firstButton + def.buttonStep * static_cast<float>(index));
    const Button parts =
        AddButton(node, {.sprite = sprite, .depth = depth::kCornerButton, .clip = def.click});
    return std::pair<engine::Object*, engine::UISprite*>{&node, &parts.sprite};
  };
  const auto [save, saveLook] = button("ButtonSave", "menu/button_save", 0);
  const auto [open, openLook] = button("ButtonGallery", "menu/button_gallery", 1);
  auto& galleryButton = open->AddComponent<Common::Interface::UIGalleryButton>();
  galleryButton.root = *openLook;
  galleryButton.gallery = gallery;
  const auto [print, printLook] = button("ButtonPrint", "menu/button_print", 2);
  return {&capture,       &gallery, window,    save,     saveLook,
          &galleryButton, print,    printLook, &topLeft, &bottomRight};
}

}  // namespace Common::Kit::detail
