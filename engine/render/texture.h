#pragma once
// A texture: pixels in memory that renderers upload on demand (again whenever the pixels
// change). Owners hold it by shared_ptr; widgets hold a weak_ptr, so a texture destroyed by its
// owner simply stops drawing.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/image/image.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };

// enable_shared_from_this lets a renderer keep a weak reference to what it uploaded, so it frees
// its copy as soon as the owner lets the texture go.
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  explicit Texture(Image image, std::string name = {}) : image_(std::move(image)), name_(std::move(name)) {
    id_ = NextId();
  }
  static std::shared_ptr<Texture> Create(Image image, std::string name = {}) {
    return std::make_shared<Texture>(std::move(image), std::move(name));
  }
  // A texture that cameras and renderers draw into (see Camera::targetTexture). Its pixels live in
  // the renderer; image() stays empty, and Renderer::ReadPixels reads them back. A width or height
  // of 0 or less takes the screen's at the time of the call.
  static std::shared_ptr<Texture> CreateRenderTarget(int width, int height, std::string name = {});

  // A copy is another texture with its own id (renderers cache by id).
  Texture(const Texture& other)
      : std::enable_shared_from_this<Texture>(),
        wrap(other.wrap),
        image_(other.image_),
        name_(other.name_),
        id_(NextId()),
        targetWidth_(other.targetWidth_),
        targetHeight_(other.targetHeight_) {}
  Texture& operator=(const Texture& other) {
    if (this != &other) {
      wrap = other.wrap;
      image_ = other.image_;
      name_ = other.name_;
      id_ = NextId();
      targetWidth_ = other.targetWidth_;
      targetHeight_ = other.targetHeight_;
    }
    return *this;
  }
  ~Texture() = default;

  std::uint64_t id() const { return id_; }
  int width() const { return isRenderTarget() ? targetWidth_ : image_.Width(); }
  int height() const { return isRenderTarget() ? targetHeight_ : image_.Height(); }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  TextureWrap wrap = TextureWrap::Clamp;
  bool isRenderTarget() const { return targetWidth_ > 0; }

  const Image& image() const { return image_; }
  // Whether every pixel of `region` (clipped to the picture) has alpha 255, so that whatever is
  // drawn under it is hidden. False for a render target and for a region of no pixels. The answer
  // is kept for the image's version, so asking every frame costs nothing once asked.
  bool IsOpaque(PixelRect region) const;
  // Changing pixels bumps the image's version; renderers re-upload on the next draw.
  Image& MutableImage() { return image_; }
  void Replace(Image image) { image_ = std::move(image); }

 private:
  static std::uint64_t NextId() {
    static std::uint64_t nextId = 0;
    return ++nextId;
  }

  struct OpaqueAnswer {
    std::uint64_t version;
    PixelRect region;
    bool opaque;
  };

  Image image_;
  mutable std::vector<OpaqueAnswer> opaqueAnswers_;
  std::string name_;
  std::uint64_t id_ = 0;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;
using TextureRef = std::weak_ptr<Texture>;

}  // namespace engine
