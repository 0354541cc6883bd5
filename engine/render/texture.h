#pragma once
// A texture: pixels in memory that renderers upload on demand (again whenever the pixels
// change). Owners hold it by shared_ptr; widgets hold a weak_ptr, so a texture destroyed by its
// owner simply stops drawing.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/image/image.h"

namespace engine {

enum class TextureWrap { Clamp, Repeat };

class Texture {
 public:
  explicit Texture(Image image, std::string name = {}) : image_(std::move(image)), name_(std::move(name)) {
    static std::uint64_t nextId = 0;
    id_ = ++nextId;
  }
  static std::shared_ptr<Texture> Create(Image image, std::string name = {}) {
    return std::make_shared<Texture>(std::move(image), std::move(name));
  }

  std::uint64_t id() const { return id_; }
  int width() const { return image_.Width(); }
  int height() const { return image_.Height(); }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  TextureWrap wrap = TextureWrap::Clamp;

  const Image& image() const { return image_; }
  // Changing pixels bumps the image's version; renderers re-upload on the next draw.
  Image& MutableImage() { return image_; }
  void Replace(Image image) { image_ = std::move(image); }

 private:
  Image image_;
  std::string name_;
  std::uint64_t id_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;
using TextureRef = std::weak_ptr<Texture>;

}  // namespace engine
