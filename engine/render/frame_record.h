#pragma once
// What a frame draws, camera by camera, before it goes to the renderer: kept so that the next frame
// can tell whether it would draw the very same picture, and trimmed of whatever an opaque quad over
// a camera's whole target hides.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/image/image.h"
#include "engine/math/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

class Renderer;

// A texture as drawn: which one, and which pixels it held (0, 0 for flat colour).
struct TextureStamp {
  std::uint64_t id = 0;
  std::uint64_t version = 0;
  friend bool operator==(const TextureStamp&, const TextureStamp&) = default;
};

// One camera's part of a frame.
struct CameraRecord {
  TexturePtr target;           // none: the screen (released once drawn)
  std::uint64_t targetId = 0;  // the target's id, 0 for the screen
  PixelRect pixels;            // the camera's rectangle in its target's pixels
  bool whole = false;          // that rectangle is the whole target
  bool clears = false;
  Color clearColor;
  bool hidden = false;  // a later camera covers its target with opaque pixels: nothing to draw
  DrawList list;
  std::vector<TextureStamp> stamps;  // one per batch of the list
  std::vector<TexturePtr> keepAlive;
};

class FrameRecord {
 public:
  // Everything outside the cameras that changes the picture.
  const Renderer* renderer = nullptr;
  int width = 0;
  int height = 0;
  Color clearColor;
  int qualityLevel = 0;

  // Starts a record over, keeping the storage of the last one so a steady frame allocates nothing.
  void Reset();
  CameraRecord& AddCamera();
  std::span<CameraRecord> cameras() { return {cameras_.data(), count_}; }
  std::span<const CameraRecord> cameras() const { return {cameras_.data(), count_}; }

  // Once every camera is recorded: leaves out what opaque quads over whole targets hide, and stamps
  // the textures drawn.
  void Finish();
  // Whether the two records draw the same picture. Textures compare by id and version, never by
  // address, so a texture freed and another made in its place counts as a change.
  bool SameAs(const FrameRecord& other) const;
  // Lets go of the textures held for drawing.
  void ReleaseTextures();

 private:
  std::vector<CameraRecord> cameras_;
  std::size_t count_ = 0;
};

// The first index (into list.indices) of the last quad of `list` that covers every pixel of `area`
// with opaque pixels: a rectangle of four corners drawn as two triangles as DrawList::AddQuad makes
// them, in one colour of full alpha, with a flat colour or a part of a texture that is opaque where
// `area` samples it. None when there is no such quad.
std::optional<std::size_t> FindCoveringQuad(const DrawList& list, const PixelRect& area);

}  // namespace engine
