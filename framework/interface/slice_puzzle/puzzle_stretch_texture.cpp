/*
 * Applies a piece's slice and size to its texture widget, rounding to whole units: a width of
 * 166.67 becomes 167, where a plain cast would cut it to 166.
 */
#include "framework/interface/slice_puzzle/puzzle_stretch_texture.h"

#include <cmath>

#include "engine/scene/object.h"

namespace a_4_2_3::Interface {

void PuzzleStretchTexture::Awake() {
  if (uiTexture.IsNone()) uiTexture = object().GetComponent<engine::UITexture>();
}

void PuzzleStretchTexture::DoStretch() {
  engine::UITexture* texture = uiTexture.Get();
  if (texture == nullptr || texture->mainTexture() == nullptr) return;
  texture->uvRect = {textureOffset.x, textureOffset.y, textureScale.x, textureScale.y};
  texture->SetDimensions(static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)));
}

}  // namespace a_4_2_3::Interface
