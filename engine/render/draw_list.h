#pragma once
// What a frame draws: triangles in draw pixels (origin top-left, y down; see screen.h), each batch
// with one texture (or none for flat colour) and an optional clip rectangle. Cameras and the UI
// fill one draw list per camera in back-to-front order; a renderer draws it as it stands.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

struct Vertex {
  Vec2 position;  // draw pixels
  Vec2 uv;        // 0..1 over the texture, (0,0) at its top-left
  Color color;    // multiplies the texture
};

struct DrawBatch {
  const Texture* texture = nullptr;  // nullptr: flat colour
  std::uint32_t firstIndex = 0;      // into DrawList::indices
  std::uint32_t indexCount = 0;
  std::optional<Rect> clip;  // draw pixels
};

class DrawList {
 public:
  // A quad from four corners in order top-left, top-right, bottom-right, bottom-left.
  void AddQuad(const Texture* texture, const Vertex (&corners)[4],
               const std::optional<Rect>& clip = std::nullopt) {
    const auto base = static_cast<int>(vertices.size());
    for (const auto& v : corners) vertices.push_back(v);
    const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    AddIndices(texture, quad, 6, clip);
  }
  void AddTriangles(const Texture* texture, const Vertex* verts, int vertexCount, const int* localIndices,
                    int indexCount, const std::optional<Rect>& clip = std::nullopt) {
    const auto base = static_cast<int>(vertices.size());
    for (int i = 0; i < vertexCount; ++i) vertices.push_back(verts[i]);
    for (int i = 0; i < indexCount; ++i) scratch_.push_back(base + localIndices[i]);
    AddIndices(texture, scratch_.data(), indexCount, clip);
    scratch_.clear();
  }
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
  bool Empty() const { return batches.empty(); }

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;

 private:
  void AddIndices(const Texture* texture, const int* idx, int count, const std::optional<Rect>& clip) {
    const auto first = static_cast<std::uint32_t>(indices.size());
    for (int i = 0; i < count; ++i) indices.push_back(idx[i]);
    // Consecutive draws with the same texture and clip join one batch.
    if (!batches.empty() && batches.back().texture == texture && batches.back().clip == clip &&
        batches.back().firstIndex + batches.back().indexCount == first) {
      batches.back().indexCount += static_cast<std::uint32_t>(count);
      return;
    }
    batches.push_back({texture, first, static_cast<std::uint32_t>(count), clip});
  }
  std::vector<int> scratch_;
};

}  // namespace engine
