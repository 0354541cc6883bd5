#pragma once
// An outline around rendered text: a band of another colour that keeps light text readable on any
// background, baked into the text's picture.

#include "engine/image/image.h"

namespace engine {

// `text` (RGBA) over a copy of its shape grown by `width` pixels in every direction, filled with
// `color`; the picture grows by `width` on each side. A width of 0 or less returns the text as it is.
Image OutlineText(const Image& text, Pixel color, int width);

}  // namespace engine
