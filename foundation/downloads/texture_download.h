#pragma once
// A download whose result is a picture: a placeholder texture made at once, which takes the
// response's pixels (and size) when the download succeeds.

#include <functional>
#include <memory>

#include "engine/events/event.h"
#include "engine/image/image.h"
#include "engine/render/texture.h"
#include "foundation/downloads/download.h"

class TextureDownload : public Download {
 public:
  static constexpr int kPlaceholderSize = 8;

  using TextureCompleteHandler =
      std::function<void(TextureDownload& sender, const engine::TexturePtr& texture)>;

  static std::shared_ptr<TextureDownload> Create(engine::Uri uri,
                                                 PriorityType priority = PriorityType::Normal,
                                                 engine::TextureWrap wrapMode = engine::TextureWrap::Clamp);
  // `mipmap` is kept for callers that name it; textures here have no mip maps.
  static std::shared_ptr<TextureDownload> Create(engine::Uri uri, engine::PixelFormat format, bool mipmap,
                                                 PriorityType priority = PriorityType::Normal,
                                                 engine::TextureWrap wrapMode = engine::TextureWrap::Clamp);

  // After OnCompleted, on success only.
  engine::Event<TextureDownload&, const engine::TexturePtr&> OnTextureCompleted;

  // The placeholder until the download succeeds, then the picture; none once destroyed.
  const engine::TexturePtr& Texture() const { return texture_; }
  engine::PixelFormat Format() const { return format_; }
  bool Mipmap() const { return mipmap_; }

  // Lets the picture go and makes a new placeholder.
  void Clear();
  // Drops OnTextureCompleted's listeners and lets the picture go, then the base Destroy. Whoever else
  // holds the texture keeps it.
  void Destroy() override;

 protected:
  TextureDownload(engine::Uri uri, engine::PixelFormat format, bool mipmap, PriorityType priority,
                  engine::TextureWrap wrapMode);
  // A response that is no picture ends with an error, not a completion.
  void DownloadCompleted() override;

 private:
  void MakePlaceholder();

  engine::PixelFormat format_;
  bool mipmap_;
  engine::TextureWrap wrapMode_;
  engine::TexturePtr texture_;
};
