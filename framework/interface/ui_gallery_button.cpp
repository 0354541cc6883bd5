/*
 * Keeps the button's enabled state in step with the gallery's page count. Awake sets the first
 * state and subscribes, the gallery's events then drive it, and a click is passed on to the
 * gallery's Show.
 */
#include "framework/interface/ui_gallery_button.h"

#include <string>

#include "engine/log/log.h"
#include "engine/scene/object.h"

namespace Common::Interface {

using Common::Logic::Gallery;

void UIGalleryButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIButton::VisitReferences(visitor);
  visitor(gallery);
}

void UIGalleryButton::Awake() {
  UIButton::Awake();
  Gallery* pictures = gallery.Get();
  if (pictures == nullptr) {
    engine::log::Error("UIGalleryButton on '" + object().name() + "': no gallery set");
    SetIsEnabled(false);
    return;
  }
  // A gallery already listed but with 0 pages gives false too; the OnChanged subscription below
  // then enables the button when the first picture arrives.
  const bool enabled = pictures->Loaded() && pictures->PageCount() > 0;
  SetIsEnabled(enabled);
  const engine::Handle<UIGalleryButton> self(this);
  if (!enabled) {
    loaded_ = pictures->OnLoaded.Connect([self](Gallery& sender) {
      if (auto* button = self.Get()) button->OnGalleryLoaded(sender);
    });
  }
  changed_ = pictures->OnChanged.Connect([self](Gallery& sender) {
    if (auto* button = self.Get()) button->SetIsEnabled(sender.PageCount() > 0);
  });
}

void UIGalleryButton::OnGalleryLoaded(Gallery& sender) {
  // The listing is awaited once; after it OnChanged alone sets the state.
  loaded_.Disconnect();
  if (sender.PageCount() > 0) SetIsEnabled(true);
}

void UIGalleryButton::OnClick() {
  UIButton::OnClick();
  if (auto* pictures = gallery.Get()) pictures->Show();
}

}  // namespace Common::Interface
