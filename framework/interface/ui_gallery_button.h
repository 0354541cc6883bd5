#pragma once
// The button that opens an activity's gallery: usable only while the gallery holds at least one
// picture, and a click shows the gallery on its first picture.

#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "framework/interface/gallery.h"
#include "framework/interface/ui_button.h"

namespace Common::Interface {

class UIGalleryButton : public engine::Cloneable<UIGalleryButton, UIButton> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIGalleryButton";
  std::string_view TypeName() const override { return kTypeName; }

  UIGalleryButton() = default;
  // A copy keeps the scene value, never the subscriptions.
  UIGalleryButton(const UIGalleryButton& other) : Cloneable(other), gallery(other.gallery) {}

  // Scene value.
  engine::Handle<Common::Logic::Gallery> gallery;

  // The click sound and OnSelected, then the gallery shows.
  void OnClick() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // After the button's own: enabled exactly when the gallery has been listed and holds a picture,
  // otherwise again once the listing comes; from then on it follows every picture added or removed.
  // Without a gallery it logs an error and stays disabled.
  void Awake() override;

 private:
  void OnGalleryLoaded(Common::Logic::Gallery& sender);

  engine::ScopedConnection loaded_;
  engine::ScopedConnection changed_;
};

}  // namespace Common::Interface
