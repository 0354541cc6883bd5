#pragma once
// The button that keeps the child's work: it captures the rectangle between two scene markers and
// adds the picture to the activity's gallery.

#include <string_view>

#include "engine/events/event.h"
#include "engine/render/camera.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "framework/interface/gallery.h"
#include "framework/interface/ui_button.h"
#include "framework/logic/capture_manager.h"

namespace Common::Interface {

// Disabled from a click until its picture has been added, so one tap keeps one picture. Activities
// that need the button ready test Initialized and otherwise wait for OnInitialized.
class UIGallerySaveButton : public engine::Cloneable<UIGallerySaveButton, UIButton> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIGallerySaveButton";
  std::string_view TypeName() const override { return kTypeName; }

  using InitHandler = std::function<void(UIGallerySaveButton& sender)>;

  // The capture's settings: memory only, so the gallery writes the file itself (format and quality
  // matter only to files the capture manager writes).
  static constexpr int kCaptureQuality = 10;
  static constexpr int kCaptureCorrection = 0;

  UIGallerySaveButton() = default;
  // A copy keeps the scene values, never the state or the subscriptions.
  UIGallerySaveButton(const UIGallerySaveButton& other)
      : Cloneable(other),
        captureManager(other.captureManager),
        captureCamera(other.captureCamera),
        worldBottomRight(other.worldBottomRight),
        worldTopLeft(other.worldTopLeft),
        gallery(other.gallery) {}

  // Scene values.
  engine::Handle<Common::Logic::CaptureManager> captureManager;
  engine::Handle<engine::Camera> captureCamera;
  engine::Handle<engine::Object> worldBottomRight;
  engine::Handle<engine::Object> worldTopLeft;
  engine::Handle<Common::Logic::Gallery> gallery;

  // Raised once the gallery, not yet listed at the button's creation, has been listed.
  engine::Event<UIGallerySaveButton&> OnInitialized;

  bool Initialized() const { return initialized; }

  // Disables the button, starts the capture, then the click sound and OnSelected.
  void OnClick() override;
  // The capture is done: adds the picture to the gallery and enables the button again. Activities
  // extending it run the base.
  virtual void OnCaptured(Common::Logic::CaptureManager& sender);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // After the button's own: enabled and initialised at once when the gallery has been listed;
  // otherwise disabled until the listing comes. Without a gallery it logs an error and stays disabled.
  void Awake() override;
  // Listens to the capture manager's next picture and asks for the rectangle between the markers as
  // the capture camera sees them. With any of them missing it logs an error and enables the button again.
  void DoCapture();

  bool initialized = false;

 private:
  void OnGalleryLoaded();

  engine::ScopedConnection loaded_;
  engine::ScopedConnection captured_;
};

}  // namespace Common::Interface
