#pragma once
// The gallery corner of the six activities that keep the children's pictures: the capture manager
// writing into the activity's gallery folder, the gallery window (two picture items sliding from page
// to page, the page label, arrows, delete and close), and, tied to one corner of the screen, the save
// button with its camera and capture corners, the button that opens the gallery and the print button,
// which hides itself.
//
//   auto corner = Kit::BuildGalleryCorner<Interface::UINameGallerySaveButton>(
//       root.ui, root.activity, root.camera, {.captureTopLeft = {-700, 330}, .captureBottomRight = {700,
//       -330}});

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/gallery.h"
#include "framework/interface/ui_gallery_button.h"
#include "framework/interface/ui_gallery_save_button.h"
#include "framework/interface/ui_print_button.h"
#include "framework/logic/activity.h"
#include "framework/logic/capture_manager.h"

namespace Common::Kit {

struct GalleryCornerDef {
  // The rectangle the save button keeps, in the UI's units (its origin at the screen's centre). Keep
  // it below the shell's header, which the capture would take in too.
  engine::Vec2 captureTopLeft{-700, 400};
  engine::Vec2 captureBottomRight{700, -400};
  // The corner the buttons are tied to ((1, 0) is the bottom right), the first button's centre from
  // it in UI units, and the step from one button to the next (save, gallery, print).
  engine::Vec2 corner{1, 0};
  engine::Vec2 firstButton{-90, 90};
  engine::Vec2 buttonStep{-130, 0};
  // Over every widget of the activity.
  int windowDepth = 900;
  float windowAnimTime = 0.4f;
  // Every button's click; none plays nothing.
  std::shared_ptr<engine::AudioClip> click;
};

struct GalleryCornerParts {
  Common::Logic::CaptureManager& captureManager;
  Common::Logic::Gallery& gallery;
  UIAnimatedWindow& window;
  Common::Interface::UIGallerySaveButton& saveButton;
  Common::Interface::UIGalleryButton& galleryButton;
  Common::Interface::UIPrintButton& printButton;
  engine::Object& worldTopLeft;
  engine::Object& worldBottomRight;
};

namespace detail {
// Everything but the save and print buttons' own components, which go on their objects afterwards.
struct GalleryCornerFrame {
  Common::Logic::CaptureManager* captureManager;
  Common::Logic::Gallery* gallery;
  UIAnimatedWindow* window;
  engine::Object* saveButton;
  engine::UIWidget* saveLook;
  Common::Interface::UIGalleryButton* galleryButton;
  engine::Object* printButton;
  engine::UIWidget* printLook;
  engine::Object* worldTopLeft;
  engine::Object* worldBottomRight;
};
GalleryCornerFrame BuildGalleryCornerFrame(engine::Object& ui, Common::Logic::Activity& activity,
                                           const GalleryCornerDef& def);
}  // namespace detail

// `camera`: the activity's UI camera, through which the save button sees the capture corners. An
// activity with buttons of its own names their classes.
template <class TSaveButton = Common::Interface::UIGallerySaveButton,
          class TPrintButton = Common::Interface::UIPrintButton>
GalleryCornerParts BuildGalleryCorner(engine::Object& ui, Common::Logic::Activity& activity,
                                      engine::UICamera& camera, const GalleryCornerDef& def = {}) {
  const detail::GalleryCornerFrame frame = detail::BuildGalleryCornerFrame(ui, activity, def);
  auto& save = frame.saveButton->AddComponent<TSaveButton>();
  save.root = frame.saveLook;
  save.gallery = *frame.gallery;
  save.captureManager = *frame.captureManager;
  save.captureCamera = camera.object().GetComponent<engine::Camera>();
  save.worldTopLeft = *frame.worldTopLeft;
  save.worldBottomRight = *frame.worldBottomRight;
  auto& print = frame.printButton->AddComponent<TPrintButton>();
  print.root = frame.printLook;
  return {*frame.captureManager, *frame.gallery, *frame.window,       save,
          *frame.galleryButton,  print,          *frame.worldTopLeft, *frame.worldBottomRight};
}

}  // namespace Common::Kit
