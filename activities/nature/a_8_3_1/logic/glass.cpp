/*
 * Awake links the zoom camera to the lens through one render texture; LateUpdate then refreshes
 * the camera's size and crops the texture to the part under the lens.
 */
#include "activities/nature/a_8_3_1/logic/glass.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace a_8_3_1::Logic {

void Glass::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(zoomCamera);
  visitor(uiTexture);
  visitor(viewCamera);
}

void Glass::FollowView() {
  auto* camera = zoomCamera.Get();
  if (camera == nullptr) return;
  const auto* view = viewCamera.Get();
  const float size = view != nullptr ? view->orthographicSize : 1.f;
  camera->orthographicSize = size / zoom;
}

void Glass::Awake() {
  renderTexture = engine::Texture::CreateRenderTarget(width, height, "Glass");
  if (auto* camera = zoomCamera.Get()) {
    camera->targetTexture = renderTexture;
    camera->SetEnabled(true);
  }
  FollowView();
  if (auto* lens = uiTexture.Get()) lens->SetMainTexture(renderTexture);
}

void Glass::LateUpdate() {
  FollowView();
  auto* lens = uiTexture.Get();
  const auto* camera = zoomCamera.Get();
  if (lens == nullptr || camera == nullptr || renderTexture == nullptr) return;
  // The camera sees 2 * orthographicSize world units top to bottom; the lens covers its own height
  // divided by the zoom, in the same units.
  const float unitsPerWorld = 1 / std::max(1e-6f, lens->transform().lossyScale().y);
  // With a view size of 540, zoom 2 and scale 1, the camera's size is 270 and it sees 540 units. A
  // lens 300 high covers 150 of them, so h is about 0.28 and the crop starts at about 0.36. The
  // cap at 1 keeps the crop inside the texture.
  const float seen = 2 * camera->orthographicSize * unitsPerWorld;
  const float aspect = static_cast<float>(renderTexture->width()) / std::max(1, renderTexture->height());
  const float h = std::min(1.f, static_cast<float>(lens->height()) / zoom / seen);
  const float w = std::min(1.f, static_cast<float>(lens->width()) / zoom / (seen * aspect));
  lens->uvRect = {0.5f - w / 2, 0.5f - h / 2, w, h};
}

}  // namespace a_8_3_1::Logic
