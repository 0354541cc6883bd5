/*
 * Keeps the counts a drawing device would, without touching a pixel: BeginFrame zeroes them, the
 * calls that follow add to them, and ReadPixels answers with a picture of the asked size. The
 * output size is the fixed one when given, else the current display's.
 */
#include "engine/render/null_renderer.h"

#include "engine/display/display.h"

namespace engine {

int NullRenderer::OutputWidth() const { return size_ ? size_->width : Display::Current().Width(); }
int NullRenderer::OutputHeight() const { return size_ ? size_->height : Display::Current().Height(); }

void NullRenderer::BeginFrame(Color) {
  stats_ = {};
  ++stats_.clears;
  ++frames_;
}

bool NullRenderer::SetTarget(const Texture* target) {
  if (target != nullptr && !target->isRenderTarget()) return false;
  ++stats_.targetChanges;
  return true;
}

void NullRenderer::Clear(Color, std::optional<PixelRect>) { ++stats_.clears; }

void NullRenderer::Draw(const DrawList& list) {
  ++stats_.drawLists;
  for (const auto& batch : list.batches) {
    // Fewer than three indices make no triangle, so the batch is not counted; 7 indices would
    // count as 2.
    if (batch.indexCount < 3) continue;
    if (batch.clip && (batch.clip->width <= 0 || batch.clip->height <= 0)) continue;
    ++stats_.batches;
    stats_.triangles += static_cast<int>(batch.indexCount / 3);
  }
}

Image NullRenderer::ReadPixels(PixelRect rect, PixelFormat format) {
  if (!ReadableSize(rect)) return Image();
  Image image(rect.width, rect.height, format);
  if (format == PixelFormat::RGBA32 && !image.Empty())
    image.FillRect({0, 0, rect.width, rect.height}, {0, 0, 0, 255});
  return image;
}

}  // namespace engine
