/*
 * Holds what each camera draws in a frame, trims what a later opaque quad covers, and tells
 * whether two frames are the same picture. After Reset, cameras are added in drawing order and
 * filled; Finish then cuts their lists and stamps each remaining batch with its texture's id and
 * image version. SameAs reads those stamps, so both records must be finished first. Finish still
 * follows the texture pointers, so ReleaseTextures belongs after it; comparing works on ids and
 * stamps alone.
 */
#include "engine/render/frame_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/renderer.h"

namespace engine {
namespace {

// A vertex alpha the renderers draw as 255.
constexpr float kOpaqueAlpha = 254.5f / 255.f;

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The texels a texture coordinate range reaches, sampled nearest or filtered, as [first, last].
void TexelSpan(float a, float b, int size, int& first, int& last) {
  // The span is widened by half a texel each way to take in the neighbours that filtering blends.
  // With size 4, the range 0.25 to 0.5 gives lo 1 and hi 2, hence texels 0 to 2. The result can
  // reach -1 or size, which the caller clips.
  const float lo = std::min(Clamp01(a), Clamp01(b)) * static_cast<float>(size);
  const float hi = std::max(Clamp01(a), Clamp01(b)) * static_cast<float>(size);
  first = static_cast<int>(std::floor(lo - 0.5f));
  last = static_cast<int>(std::floor(hi + 0.5f));
}

// Answers true only when the six indices at `at` form a quad that paints over all of `area`; in
// doubt it answers false, which merely costs some drawing.
bool QuadCovers(const DrawList& list, std::size_t at, const Texture* texture, const PixelRect& area) {
  const int* idx = list.indices.data() + at;
  // The index pattern a, b, c, a, c, d is the one DrawList::AddQuad writes; two triangles sharing
  // their edge in another order are not recognised.
  if (idx[3] != idx[0] || idx[4] != idx[2]) return false;
  const int k[4] = {idx[0], idx[1], idx[2], idx[5]};
  const auto vertexCount = static_cast<int>(list.vertices.size());
  for (int j : k) {
    if (j < 0 || j >= vertexCount) return false;
  }
  const Vertex* v[4];
  for (int i = 0; i < 4; ++i) {
    v[i] = &list.vertices[static_cast<std::size_t>(k[i])];
    // Written as a negated comparison so that a NaN alpha is rejected too.
    if (!(v[i]->color.a >= kOpaqueAlpha)) return false;
  }
  // An axis-aligned rectangle whose diagonal is the triangles' shared edge (a, c).
  const float x0 = std::min({v[0]->position.x, v[1]->position.x, v[2]->position.x, v[3]->position.x});
  const float x1 = std::max({v[0]->position.x, v[1]->position.x, v[2]->position.x, v[3]->position.x});
  const float y0 = std::min({v[0]->position.y, v[1]->position.y, v[2]->position.y, v[3]->position.y});
  const float y1 = std::max({v[0]->position.y, v[1]->position.y, v[2]->position.y, v[3]->position.y});
  for (const Vertex* p : v) {
    if ((p->position.x != x0 && p->position.x != x1) || (p->position.y != y0 && p->position.y != y1))
      return false;
  }
  const auto opposite = [](const Vertex* p, const Vertex* q) {
    return p->position.x != q->position.x && p->position.y != q->position.y;
  };
  if (!opposite(v[0], v[2]) || !opposite(v[1], v[3])) return false;
  if (x0 > static_cast<float>(area.x) || y0 > static_cast<float>(area.y) ||
      x1 < static_cast<float>(area.x + area.width) || y1 < static_cast<float>(area.y + area.height)) {
    return false;
  }
  if (texture == nullptr) return true;
  if (texture->isRenderTarget()) return false;

  // The texture coordinates as an affine map of the position, from three corners; the fourth must
  // agree (a quad mapped otherwise is not a plain picture).
  const Vec2 a = v[0]->position, b = v[1]->position, c = v[2]->position;
  const float den = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  // Three corners on one line determine no map, and the divisions below would be by zero.
  if (den == 0) return false;
  // Solves for the change of f per pixel in x and y. With a (0,0), b (100,0), c (100,50) and u
  // values 0, 1, 1, den is 5000, dx is 50 / 5000 = 0.01 and dy is 0, so u at x 50 is 0.5.
  const auto map = [&](float fa, float fb, float fc) {
    const float dx = ((fb - fa) * (c.y - a.y) - (fc - fa) * (b.y - a.y)) / den;
    const float dy = ((fc - fa) * (b.x - a.x) - (fb - fa) * (c.x - a.x)) / den;
    return [=](Vec2 p) { return fa + dx * (p.x - a.x) + dy * (p.y - a.y); };
  };
  const auto u = map(v[0]->uv.x, v[1]->uv.x, v[2]->uv.x);
  const auto w = map(v[0]->uv.y, v[1]->uv.y, v[2]->uv.y);
  constexpr float kTolerance = 1e-4f;
  if (std::abs(u(v[3]->position) - v[3]->uv.x) > kTolerance ||
      std::abs(w(v[3]->position) - v[3]->uv.y) > kTolerance)
    return false;
  // The pixel centres of the area at its corners; the texels around them are what is sampled.
  const Vec2 first{static_cast<float>(area.x) + 0.5f, static_cast<float>(area.y) + 0.5f};
  const Vec2 last{static_cast<float>(area.x + area.width) - 0.5f,
                  static_cast<float>(area.y + area.height) - 0.5f};
  // An affine map has its extremes at the corners, so these four samples bound the coordinates of
  // every pixel in between.
  const Vec2 corners[4] = {first, {last.x, first.y}, last, {first.x, last.y}};
  float u0 = u(corners[0]), u1 = u0, v0 = w(corners[0]), v1 = v0;
  for (const Vec2& p : corners) {
    u0 = std::min(u0, u(p));
    u1 = std::max(u1, u(p));
    v0 = std::min(v0, w(p));
    v1 = std::max(v1, w(p));
  }
  int tx0 = 0, tx1 = 0, ty0 = 0, ty1 = 0;
  TexelSpan(u0, u1, texture->width(), tx0, tx1);
  TexelSpan(v0, v1, texture->height(), ty0, ty1);
  // Outside the picture the edge texels repeat, so the region is clipped to it.
  tx0 = std::max(tx0, 0);
  ty0 = std::max(ty0, 0);
  tx1 = std::min(tx1, texture->width() - 1);
  ty1 = std::min(ty1, texture->height() - 1);
  if (tx1 < tx0 || ty1 < ty0) return false;
  // The spans include their last texel, hence the + 1 in width and height.
  return texture->IsOpaque({tx0, ty0, tx1 - tx0 + 1, ty1 - ty0 + 1});
}

// Drops every triangle of `list` before index `at`.
void DropBefore(DrawList& list, std::size_t at) {
  // `at` must lie inside a batch, as FindCoveringQuad returns it. Only batches are cut; vertices
  // and indices stay, so the remaining index values still hold.
  std::size_t keep = 0;
  while (keep < list.batches.size() && list.batches[keep].firstIndex + list.batches[keep].indexCount <= at) {
    ++keep;
  }
  list.batches.erase(list.batches.begin(), list.batches.begin() + static_cast<std::ptrdiff_t>(keep));
  if (list.batches.empty()) return;
  DrawBatch& batch = list.batches.front();
  // The quad may start in the middle of a batch: with firstIndex 12, indexCount 18 and `at` 18,
  // six indices are skipped, leaving firstIndex 18 and indexCount 12.
  const auto skipped = static_cast<std::uint32_t>(at) - batch.firstIndex;
  batch.firstIndex += skipped;
  batch.indexCount -= skipped;
}

// Textures are compared by stamp, not by pointer, so an image edited in place makes the lists
// differ.
bool SameList(const CameraRecord& a, const CameraRecord& b) {
  const DrawList& x = a.list;
  const DrawList& y = b.list;
  if (x.vertices.size() != y.vertices.size() || x.indices.size() != y.indices.size() ||
      x.batches.size() != y.batches.size() || a.stamps != b.stamps) {
    return false;
  }
  // Vertices are plain floats: equal bytes are the same picture (and a NaN equals itself).
  if (!x.vertices.empty() &&
      std::memcmp(x.vertices.data(), y.vertices.data(), x.vertices.size() * sizeof(Vertex)) != 0) {
    return false;
  }
  if (x.indices != y.indices) return false;
  for (std::size_t i = 0; i < x.batches.size(); ++i) {
    const DrawBatch& p = x.batches[i];
    const DrawBatch& q = y.batches[i];
    if (p.firstIndex != q.firstIndex || p.indexCount != q.indexCount || p.clip != q.clip) return false;
  }
  return true;
}

}  // namespace

std::optional<std::size_t> FindCoveringQuad(const DrawList& list, const PixelRect& area) {
  if (area.width <= 0 || area.height <= 0) return std::nullopt;
  // The search runs from the last batch and triangle backwards, so the quad found is the topmost
  // one and the most drawing beneath it can go.
  for (auto batch = list.batches.rbegin(); batch != list.batches.rend(); ++batch) {
    // A clip that cuts into the area would leave part of it unpainted.
    if (batch->clip && !Contains(ClipPixels(*batch->clip), area)) continue;
    const std::uint32_t count = batch->indexCount - batch->indexCount % 3;
    if (count < 6 || static_cast<std::size_t>(batch->firstIndex) + count > list.indices.size()) continue;
    // Steps by one triangle, as a quad can follow a lone triangle: nine indices are tried at 3,
    // then at 0. The signed counter lets the loop end below zero.
    for (std::int64_t t = static_cast<std::int64_t>(count) - 6; t >= 0; t -= 3) {
      const std::size_t at = batch->firstIndex + static_cast<std::size_t>(t);
      if (QuadCovers(list, at, batch->texture, area)) return at;
    }
  }
  return std::nullopt;
}

// Records stay in cameras_ for AddCamera to hand out again. Fields not cleared here, such as
// pixels, whole and clears, keep their old values until the next filling sets them.
void FrameRecord::Reset() {
  for (std::size_t i = 0; i < count_; ++i) {
    CameraRecord& c = cameras_[i];
    c.target.reset();
    c.targetId = 0;
    c.hidden = false;
    c.list.Clear();
    c.stamps.clear();
    c.keepAlive.clear();
  }
  count_ = 0;
}

CameraRecord& FrameRecord::AddCamera() {
  if (count_ == cameras_.size()) cameras_.emplace_back();
  return cameras_[count_++];
}

void FrameRecord::Finish() {
  for (std::size_t i = 0; i < count_; ++i) {
    CameraRecord& camera = cameras_[i];
    if (!camera.whole) continue;
    const auto at = FindCoveringQuad(camera.list, camera.pixels);
    if (!at) continue;
    DropBefore(camera.list, *at);
    // The quad paints every pixel of the camera's rectangle, so clearing it first would change
    // nothing.
    camera.clears = false;
    // Only the screen: a render target might be drawn from by a camera in between.
    if (camera.target) continue;
    // Earlier screen cameras lie beneath the quad. Those drawing into a texture stay, because a
    // later camera may show it.
    for (std::size_t j = 0; j < i; ++j) {
      if (!cameras_[j].target) cameras_[j].hidden = true;
    }
  }
  // Stamping comes after trimming, so stamps match the remaining batches one to one and a change
  // to a covered texture no longer counts.
  for (std::size_t i = 0; i < count_; ++i) {
    CameraRecord& camera = cameras_[i];
    camera.stamps.clear();
    for (const DrawBatch& batch : camera.list.batches) {
      camera.stamps.push_back(batch.texture != nullptr
                                  ? TextureStamp{batch.texture->id(), batch.texture->image().Version()}
                                  : TextureStamp{});
    }
  }
}

bool FrameRecord::SameAs(const FrameRecord& other) const {
  if (renderer != other.renderer || width != other.width || height != other.height ||
      clearColor != other.clearColor || qualityLevel != other.qualityLevel || count_ != other.count_) {
    return false;
  }
  for (std::size_t i = 0; i < count_; ++i) {
    const CameraRecord& a = cameras_[i];
    const CameraRecord& b = other.cameras_[i];
    if (a.targetId != b.targetId || a.hidden != b.hidden) return false;
    // A camera hidden in both frames puts nothing on the screen, so its contents may differ.
    if (a.hidden) continue;
    if (a.pixels != b.pixels || a.whole != b.whole || a.clears != b.clears) return false;
    if (a.clears && a.clearColor != b.clearColor) return false;
    if (!SameList(a, b)) return false;
  }
  return true;
}

// The batches keep their raw texture pointers, which may dangle from here on and must not be
// followed.
void FrameRecord::ReleaseTextures() {
  for (std::size_t i = 0; i < count_; ++i) {
    cameras_[i].target.reset();
    cameras_[i].keepAlive.clear();
  }
}

}  // namespace engine
