#include "framework/logic/gallery_item.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace Common::Logic {

void GalleryItem::Awake() {
  if (auto* widget = uiTexture.Get()) stretch = widget->object().GetComponent<StretchTexture>();
}

void GalleryItem::Init(engine::Color backgroundColor, engine::Color borderColor) {
  if (auto* sprite = border.Get()) sprite->SetColor(borderColor);
  if (auto* sprite = background.Get()) sprite->SetColor(backgroundColor);
}

void GalleryItem::Init(float posX) {
  engine::Tween::KillAll(transform());
  engine::Vec3 position = transform().localPosition();
  position.x = posX;
  transform().SetLocalPosition(position);
}

void GalleryItem::Move(float posX, std::function<void()> callback) {
  engine::Tween::KillAll(transform());
  auto tween = engine::Tween::To(transform(), engine::Prop::LocalPositionX, posX, kMoveTime);
  if (callback) tween.OnComplete(std::move(callback));
}

engine::TexturePtr GalleryItem::texture() const {
  const auto* widget = uiTexture.Get();
  return widget != nullptr ? widget->mainTexture() : nullptr;
}

void GalleryItem::SetTexture(const engine::TexturePtr& picture) {
  auto* widget = uiTexture.Get();
  if (widget == nullptr) return;
  widget->SetMainTexture(picture);
  if (auto* fitter = stretch.Get()) fitter->DoStretch();
}

}  // namespace Common::Logic
