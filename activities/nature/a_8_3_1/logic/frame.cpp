/*
 * Passes a chosen photo to the texture widget and has the StretchTexture found in Awake refit it.
 */
#include "activities/nature/a_8_3_1/logic/frame.h"

#include "engine/scene/object.h"

namespace a_8_3_1::Logic {

void Frame::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(uiTexture);
  visitor(stretch);
}

void Frame::Awake() {
  if (const auto* widget = uiTexture.Get()) stretch = widget->object().GetComponent<StretchTexture>();
}

void Frame::SetTexture(const engine::TexturePtr& texture) {
  auto* widget = uiTexture.Get();
  if (widget == nullptr) return;
  widget->SetMainTexture(texture);
  // Comes after the new texture is set, so that the fit is worked out for this photo and not the
  // previous one.
  if (auto* fit = stretch.Get()) fit->DoStretch();
}

engine::TexturePtr Frame::Texture() const {
  const auto* widget = uiTexture.Get();
  return widget != nullptr ? widget->mainTexture() : nullptr;
}

}  // namespace a_8_3_1::Logic
