/*
 * Runs one capture per click and feeds the result to the gallery. Awake holds the button back
 * until the gallery is listed; a click then disables it and starts DoCapture, and the capture
 * manager's event leads to OnCaptured, which adds the picture and enables the button again. Each
 * of the two connections is dropped as soon as its event has come.
 */
#include "framework/interface/ui_gallery_save_button.h"

#include <string>

#include "engine/log/log.h"

namespace Common::Interface {

using Common::Logic::CaptureManager;
using Common::Logic::Gallery;

void UIGallerySaveButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  visitor(captureManager);
  visitor(captureCamera);
  visitor(worldBottomRight);
  visitor(worldTopLeft);
  visitor(gallery);
}

void UIGallerySaveButton::Awake() {
  UIButton::Awake();
  Gallery* pictures = gallery.Get();
  if (pictures == nullptr) {
    engine::log::Error("UIGallerySaveButton on '" + object().name() + "': no gallery set");
    SetIsEnabled(false);
    return;
  }
  if (pictures->Loaded()) {
    SetIsEnabled(true);
    // OnInitialized is not raised on this path, so code that only waits for the event without
    // testing Initialized() would wait forever.
    initialized = true;
    return;
  }
  // A picture added before the listing would be listed a second time from its file.
  SetIsEnabled(false);
  const engine::Handle<UIGallerySaveButton> self(this);
  loaded_ = pictures->OnLoaded.Connect([self](Gallery&) {
    if (auto* button = self.Get()) button->OnGalleryLoaded();
  });
}

void UIGallerySaveButton::OnGalleryLoaded() {
  loaded_.Disconnect();
  SetIsEnabled(true);
  // Set before the event is raised, so a handler that calls Initialized() already gets true.
  initialized = true;
  OnInitialized.Raise(*this);
}

void UIGallerySaveButton::OnClick() {
  // Disabling has to come before DoCapture, which enables the button again at once when a
  // reference is missing; in the reverse order the button would stay disabled.
  SetIsEnabled(false);
  DoCapture();
  UIButton::OnClick();
}

void UIGallerySaveButton::DoCapture() {
  CaptureManager* manager = captureManager.Get();
  engine::Camera* camera = captureCamera.Get();
  engine::Object* bottomRight = worldBottomRight.Get();
  engine::Object* topLeft = worldTopLeft.Get();
  if (manager == nullptr || camera == nullptr || bottomRight == nullptr || topLeft == nullptr) {
    engine::log::Error("UIGallerySaveButton on '" + object().name() +
                       "': the capture manager, the capture camera or a corner marker is missing; "
                       "no picture taken");
    SetIsEnabled(true);
    return;
  }
  // The subscription is made before TakeScreenshot, so a picture finished within that call is
  // heard as well.
  const engine::Handle<UIGallerySaveButton> self(this);
  // One subscription at a time: a second capture asked for meanwhile replaces the first.
  captured_ = manager->OnCaptured.Connect([self](CaptureManager& sender) {
    if (auto* button = self.Get()) button->OnCaptured(sender);
  });
  manager->TakeScreenshot(*camera, *bottomRight, *topLeft, CaptureManager::Mode::MemoryOnly,
                          CaptureManager::Format::JPEG, kCaptureQuality, kCaptureCorrection);
}

void UIGallerySaveButton::OnCaptured(CaptureManager& sender) {
  // Without this, later captures by the same manager, whoever asked for them, would also be added
  // to this gallery.
  captured_.Disconnect();
  if (auto* pictures = gallery.Get()) {
    pictures->Add(sender.LastScreenshot());  // a picture that cannot be kept is logged by the gallery
  }
  SetIsEnabled(true);
}

}  // namespace Common::Interface
