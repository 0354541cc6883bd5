#include "foundation/downloads/texture_download.h"

#include <utility>

std::shared_ptr<TextureDownload> TextureDownload::Create(engine::Uri uri, PriorityType priority,
                                                         engine::TextureWrap wrapMode) {
  return Create(std::move(uri), engine::PixelFormat::RGBA32, false, priority, wrapMode);
}

std::shared_ptr<TextureDownload> TextureDownload::Create(engine::Uri uri, engine::PixelFormat format,
                                                         bool mipmap, PriorityType priority,
                                                         engine::TextureWrap wrapMode) {
  return std::shared_ptr<TextureDownload>(
      new TextureDownload(std::move(uri), format, mipmap, priority, wrapMode));
}

TextureDownload::TextureDownload(engine::Uri uri, engine::PixelFormat format, bool mipmap,
                                 PriorityType priority, engine::TextureWrap wrapMode)
    : Download(std::move(uri), priority), format_(format), mipmap_(mipmap), wrapMode_(wrapMode) {
  MakePlaceholder();
}

void TextureDownload::MakePlaceholder() {
  texture_ =
      engine::Texture::Create(engine::Image(kPlaceholderSize, kPlaceholderSize, format_), Uri().ToString());
  texture_->wrap = wrapMode_;
}

void TextureDownload::Clear() {
  texture_.reset();
  MakePlaceholder();
}

void TextureDownload::Destroy() {
  OnTextureCompleted.Clear();
  texture_.reset();
  Download::Destroy();
}

void TextureDownload::DownloadCompleted() {
  const auto bytes = Bytes();
  std::optional<engine::Image> image;
  if (bytes) image = engine::Image::Decode(*bytes, Uri().ToString());
  if (!image) {
    DownloadError("The response is not a PNG or JPEG picture");
    ReleaseRequest();
    return;
  }
  if (!texture_) MakePlaceholder();
  texture_->Replace(image->Format() == format_ ? std::move(*image) : image->Converted(format_));
  Download::DownloadCompleted();
  OnTextureCompleted.Raise(*this, texture_);
  ReleaseRequest();
}
