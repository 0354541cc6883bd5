/*
 * Builds the photo album's object tree in code and wires its components to each other. BuildScene
 * makes the activity root first, then the frame, the glass, the clipped strip with its grid, the
 * arrows and the hint, and last the gallery, which needs handles to most of them. The thumbnails
 * are not built here: the gallery gets a prefab and makes them from its pool. Two layers keep the
 * glass out of its own picture: the activity's camera draws both, the zoom camera just the
 * activity layer.
 */
#include "activities/nature/a_8_3_1/scene.h"

#include <string>

#include "activities/nature/a_8_3_1/logic/activity_8_3_1.h"
#include "activities/nature/a_8_3_1/logic/follower.h"
#include "activities/nature/a_8_3_1/logic/frame.h"
#include "activities/nature/a_8_3_1/logic/glass.h"
#include "activities/nature/a_8_3_1/logic/photo_gallery.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/interface/arrows_controller.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"
#include "framework/scene/overlay_layer.h"

namespace a_8_3_1 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_8_3_1;

namespace depth {
// The panel values order the frame (2), the strip (10) and the glass (30); the others go to
// widgets and matter among their neighbours, such as a thumbnail's picture (2) over its border
// (1).
constexpr int kFramePanel = 2;
constexpr int kPhoto = 5;
constexpr int kStripPanel = 10;
constexpr int kThumbFrame = 1;
constexpr int kThumb = 2;
constexpr int kButton = 20;
constexpr int kGlassPanel = 30;
constexpr int kLens = 1;
constexpr int kRim = 2;
}  // namespace depth

// The frame's photo spans y from -195 to 405, and the strip, 176 high around -348, ends at -260,
// so the two do not overlap even with the frame's border of 24 on each side.
constexpr engine::Vec2 kFrameAt{0, 105};
constexpr engine::Vec2 kPhotoBox{960, 600};
constexpr float kStripY = -348;
constexpr engine::Vec2 kStripRegion{1460, 176};
constexpr engine::Vec2 kThumbBox{200, 125};
// A thumbnail with its border is 224 wide, which leaves a gap of 20 between neighbours. The
// strip's 1460 shows just under six cells (6 * 244 = 1464).
constexpr float kCell = 244;
// The strip ends at 730 on either side, so the arrows' centres lie 100 beyond it.
constexpr float kArrowX = 830;
constexpr int kPoolSize = 12;
constexpr float kLensSide = 300;
// The rim's picture is taller than wide: its handle hangs below the lens.
constexpr float kRimHandle = 110;

engine::Prefab ThumbnailPrefab() {
  return {"Thumbnail", [](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            auto& look = root.AddComponent<engine::UIWidget>();
            // The dimensions include the border, 224 by 149, and must be set before the collider
            // below takes its size from localSize().
            look.SetDimensions(static_cast<int>(kThumbBox.x + 24), static_cast<int>(kThumbBox.y + 24));
            Kit::AddSprite(Kit::Node(root, "Border"), {.sprite = "dialog/panel",
                                                       .depth = depth::kThumbFrame,
                                                       .size = kThumbBox + engine::Vec2{24, 24},
                                                       .type = engine::UISprite::Type::Sliced});
            engine::Object& picture = Kit::Node(root, "Picture");
            auto& texture = Kit::AddTexture(picture, {.depth = depth::kThumb, .size = kThumbBox});
            auto& fit = picture.AddComponent<StretchTexture>();
            fit.width = kThumbBox.x;
            fit.height = kThumbBox.y;
            // The thumbnail's box is always filled and the excess cut off: a square photo is
            // scaled to 200 by 200 and loses 75 of its height.
            fit.scaleMode = StretchTexture::ScaleMode::ScaleAndCrop;
            Kit::AddBoxCollider(root, {.size = look.localSize()});
            root.AddComponent<engine::UIButtonScale>();
            auto& item = root.AddComponent<Logic::PhotoGalleryItem>();
            item.root = look;
            // PhotoGalleryItem finds the StretchTexture through this widget's object, so both must
            // stay on the same node.
            item.uiTexture = texture;
          }};
}

Logic::Frame& BuildFrame(engine::Object& parent) {
  engine::Object& frame = Kit::Node(parent, "Frame", kFrameAt);
  frame.AddComponent<engine::UIPanel>().SetDepth(depth::kFramePanel);
  Kit::AddSprite(Kit::Node(frame, "Border"), {.sprite = "dialog/panel",
                                              .size = kPhotoBox + engine::Vec2{48, 48},
                                              .type = engine::UISprite::Type::Sliced});
  engine::Object& photo = Kit::Node(frame, "Photo");
  auto& texture = Kit::AddTexture(photo, {.depth = depth::kPhoto, .size = kPhotoBox});
  auto& fit = photo.AddComponent<StretchTexture>();
  fit.width = kPhotoBox.x;
  fit.height = kPhotoBox.y;
  // Unlike the thumbnail, the frame shows the whole photo: a square one becomes 600 by 600 inside
  // the 960 by 600 box.
  fit.scaleMode = StretchTexture::ScaleMode::ScaleToFit;
  // The collider covers the photo's box alone, so the border around it takes no touches.
  Kit::AddBoxCollider(frame, {.size = kPhotoBox});
  auto& component = frame.AddComponent<Logic::Frame>();
  component.uiTexture = texture;
  return component;
}

// The glass starts over the frame's middle; its camera, a child, looks from where it is.
engine::Object& BuildGlass(engine::Object& parent, engine::Camera* view) {
  engine::Object& glass = Kit::Node(parent, "Glass", kFrameAt);
  glass.layer = Kit::kActivityOverlayLayer;
  glass.AddComponent<engine::UIPanel>().SetDepth(depth::kGlassPanel);
  auto& lens =
      Kit::AddTexture(Kit::Node(glass, "Lens"), {.depth = depth::kLens, .size = {kLensSide, kLensSide}});
  // Moving the rim down by half the handle keeps its round part on the lens: a rim 410 high,
  // centred at -55, reaches from 150 to -260, and 150 is also the lens's top edge.
  Kit::AddSprite(Kit::Node(glass, "Rim", {0, -kRimHandle / 2}),
                 {.sprite = "glass/rim", .depth = depth::kRim});
  engine::Object& eye = Kit::Node(glass, "ZoomCamera");
  eye.layer = Kit::kActivityLayer;
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.kind = engine::CameraKind::UI;
  // Just the activity layer is drawn; with the overlay layer included, the lens would show the
  // glass itself.
  camera.cullingMask = engine::LayerMask(Kit::kActivityLayer);
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.SetEnabled(false);  // the glass turns it on once it draws into the glass's texture
  auto& component = glass.AddComponent<Logic::Glass>();
  component.zoomCamera = camera;
  component.uiTexture = lens;
  component.viewCamera = view;
  return glass;
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  auto root = Kit::BuildActivityRoot<Activity_8_3_1>(world, scene, kActivity);
  Activity_8_3_1& activity = root.activity;
  // The activity's camera also draws the glass, which the glass's own camera must not see.
  auto* camera = root.camera.object().GetComponent<engine::Camera>();
  if (camera != nullptr) camera->cullingMask |= engine::LayerMask(Kit::kActivityOverlayLayer);

  Logic::Frame& frame = BuildFrame(root.ui);
  engine::Object& glass = BuildGlass(root.ui, camera);
  // The Follower sits on the frame, the object with the collider, and is handed the glass as the
  // object to move.
  frame.object().AddComponent<Logic::Follower>().follower = glass;

  engine::Object& strip = Kit::Node(root.ui, "Strip", {0, kStripY});
  auto& clip = strip.AddComponent<engine::UIPanel>();
  clip.SetDepth(depth::kStripPanel);
  clip.clipping = engine::UIPanel::Clipping::Clip;
  clip.baseClipRegion = {0, 0, kStripRegion.x, kStripRegion.y};
  auto& view = strip.AddComponent<engine::UIScrollView>();
  view.movement = engine::UIScrollView::Movement::Horizontal;
  // The first cell's centre is at -730 + 122 = -608, which puts the cell's left edge exactly on
  // the strip's left edge.
  engine::Object& cells = Kit::Node(strip, "Grid", {-kStripRegion.x / 2 + kCell / 2, 0});
  // Alphabetic sorting works on the object names, so the photo order depends on the zero-padded
  // names from PhotoGallery::ItemName.
  auto& grid = Kit::AddGrid(cells, {.cellWidth = kCell,
                                    .cellHeight = kStripRegion.y,
                                    .pivot = engine::UIWidget::Pivot::Left,
                                    .sorting = engine::UIGrid::Sorting::Alphabetic});

  const auto click = root.files.SharedClip("audios/click");
  auto arrow = [&](const std::string& name, std::string_view sprite, float x) -> Logic::SliderButton& {
    engine::Object& node = Kit::Node(root.ui, name, {x, kStripY});
    const Kit::Button parts =
        Kit::AddButton(node, {.sprite = sprite, .depth = depth::kButton, .clip = click});
    auto& button = node.AddComponent<Logic::SliderButton>();
    button.root = parts.sprite;
    return button;
  };
  auto& prev = arrow("ArrowPrev", "menu/arrow_left", -kArrowX);
  auto& next = arrow("ArrowNext", "menu/arrow_right", kArrowX);

  // The hint shares the first thumbnail's x, -608, and sits 130 above the strip's middle.
  engine::Object& first = Kit::Node(root.ui, "Hint", {-kStripRegion.x / 2 + kCell / 2, kStripY + 130});
  auto& hint =
      Kit::AddTutorialHint(first, {.angle = 90, .trigger = Common::Interface::UITutorialItem::Trigger::None});
  // The hint stays inactive until the gallery's DelayReposition calls Show, when the thumbnails
  // are in place for it to point at.
  first.SetActive(false);

  engine::Object& galleryNode = Kit::Node(root.ui, "Gallery");
  // The hold-to-scroll logic first: the gallery switches both arrows off after it has reset them.
  auto& arrows = galleryNode.AddComponent<Common::Interface::ArrowsController>();
  arrows.prevButton = prev;
  arrows.nextButton = next;
  arrows.scrollView = view;
  auto& gallery = galleryNode.AddComponent<Logic::PhotoGallery>();
  // These fields are the gallery's only links to the scene. Its Awake and Init read them, so they
  // must be filled before either runs; a handle left empty there is silently skipped.
  gallery.itemTemplate = ThumbnailPrefab();
  gallery.container = cells;
  gallery.initialSize = kPoolSize;
  gallery.activity = &activity;
  gallery.prevButton = prev;
  gallery.nextButton = next;
  gallery.grid = grid;
  gallery.scrollView = view;
  gallery.arrows = arrows;
  gallery.frame = frame;
  gallery.tutorialItem = hint;
  activity.gallery = gallery;
}

}  // namespace a_8_3_1
