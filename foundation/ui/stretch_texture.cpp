#include "foundation/ui/stretch_texture.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/text/rounding.h"

namespace {

using Pivots = StretchTexture::CropPivots;

bool IsTopRow(Pivots p) { return p == Pivots::TopLeft || p == Pivots::Top || p == Pivots::TopRight; }
bool IsMiddleRow(Pivots p) { return p == Pivots::Left || p == Pivots::Center || p == Pivots::Right; }
bool IsLeftColumn(Pivots p) { return p == Pivots::TopLeft || p == Pivots::Left || p == Pivots::BottomLeft; }
bool IsCentreColumn(Pivots p) { return p == Pivots::Top || p == Pivots::Center || p == Pivots::Bottom; }

// trunc(factor × side) where factor × side should be a whole number exactly, so that rounding error
// in the factor cannot cost a unit.
int TruncScaled(double factor, int side) { return engine::text::TruncateToInt(factor * side + 1e-6); }

}  // namespace

void StretchTexture::Awake() {
  uiTexture = object().GetComponent<engine::UITexture>();
  if (uiTexture.IsNone()) uiSprite = object().GetComponent<engine::UISprite>();
}

float StretchTexture::ScaleFactor() const {
  const engine::UIRoot* root = uiRoot.Get();
  return root != nullptr ? root->pixelSizeAdjustment() : 1.f;
}

void StretchTexture::DoStretch() {
  engine::UITexture* texture = uiTexture.Get();
  engine::UISprite* sprite = texture == nullptr ? uiSprite.Get() : nullptr;
  engine::UIWidget* target = texture != nullptr ? static_cast<engine::UIWidget*>(texture) : sprite;
  if (target == nullptr) return;
  engine::TexturePtr picture;
  if (texture != nullptr) {
    picture = texture->mainTexture();
    if (!picture) return;
  }

  float boxWidth = width;
  float boxHeight = height;
  if (const engine::UIWidget* box = widget.Get()) {
    boxWidth = static_cast<float>(box->width());
    boxHeight = static_cast<float>(box->height());
  } else {
    if (boxWidth <= 0) boxWidth = static_cast<float>(engine::UIRoot::screenWidth()) * ScaleFactor();
    if (boxHeight <= 0) boxHeight = static_cast<float>(engine::UIRoot::screenHeight()) * ScaleFactor();
  }
  // A box without area has no shape to fit into; the picture is left as it is.
  if (!(boxWidth > 0) || !(boxHeight > 0)) return;

  float aspect = 0;
  if (texture != nullptr) {
    aspect = static_cast<float>(picture->width()) / static_cast<float>(picture->height());
  } else {
    sprite->MakePixelPerfect();
    aspect = static_cast<float>(sprite->width()) / static_cast<float>(sprite->height());
  }
  // A picture without pixels (or a sprite without a frame) has no aspect yet.
  if (!(aspect > 0) || !std::isfinite(aspect)) return;

  const float ratio = boxWidth / boxHeight;
  float w = boxWidth;
  float h = boxHeight;
  switch (scaleMode) {
    case ScaleMode::ScaleToFit:
      if (aspect < ratio) {
        w = boxHeight * aspect;
      } else {
        h = boxWidth / aspect;
      }
      if (texture != nullptr) texture->uvRect = {0, 0, 1, 1};
      break;
    case ScaleMode::ScaleAndCrop:
      if (texture != nullptr) {
        engine::Rect uv{0, 0, 1, 1};
        if (aspect < ratio) {
          const float visible = aspect / ratio;
          uv.height = visible;
          uv.y = IsTopRow(cropPivot) ? 1 - visible : IsMiddleRow(cropPivot) ? (1 - visible) / 2 : 0;
        } else {
          const float visible = ratio / aspect;
          uv.width = visible;
          uv.x = IsLeftColumn(cropPivot) ? 0 : IsCentreColumn(cropPivot) ? (1 - visible) / 2 : 1 - visible;
        }
        uv.x += uvOffset.x;
        uv.y += uvOffset.y;
        texture->uvRect = uv;
      }
      break;
    case ScaleMode::StretchToFill:
      if (texture != nullptr) texture->uvRect = {0, 0, 1, 1};
      break;
  }

  const int targetWidth = engine::text::RoundHalfToEvenToInt(w);
  const int targetHeight = engine::text::RoundHalfToEvenToInt(h);
  if (allowUpscale && maxUpscalePercent > 1) {
    const double limit = maxUpscalePercent;
    target->MakePixelPerfect();
    const int nativeWidth = target->width();
    const int nativeHeight = target->height();
    if (nativeWidth > 0 && nativeHeight > 0 &&
        (targetWidth > limit * nativeWidth || targetHeight > limit * nativeHeight)) {
      const double factor = std::min(std::trunc(nativeWidth * limit) / nativeWidth,
                                     std::trunc(nativeHeight * limit) / nativeHeight);
      target->SetDimensions(TruncScaled(factor, nativeWidth), TruncScaled(factor, nativeHeight));
    } else {
      target->SetDimensions(targetWidth, targetHeight);
    }
  } else if (allowUpscale) {
    target->SetDimensions(targetWidth, targetHeight);
  } else {
    // Compared with the native size, not the present one: against the present size a box that
    // grows would snap the picture to its native size for a frame, and a widget laid out larger
    // than its picture would stay enlarged beyond it.
    const engine::Vec2 native = texture != nullptr ? texture->nativeSize() : sprite->nativeSize();
    if (static_cast<float>(targetWidth) > native.x || static_cast<float>(targetHeight) > native.y) {
      target->MakePixelPerfect();
    } else {
      target->SetDimensions(targetWidth, targetHeight);
    }
  }
}
