#pragma once
// Pictures in memory: grids of RGBA or RGB pixels that the renderer uploads as textures,
// decoded from PNG or JPEG bytes by their content and encoded back to PNG or JPEG.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// Bytes in memory order: RGBA32 is R, G, B, A per pixel; RGB24 is R, G, B. Rows run top to
// bottom and are tightly packed (pitch = width × bytes per pixel).
enum class PixelFormat { RGBA32, RGB24 };

int BytesPerPixel(PixelFormat format);

struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};

// A rectangle of pixels, origin at the top left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class Image {
 public:
  // Decoded pictures wider or taller than this, or with more pixels in all than kMaxDecodedPixels
  // (64 MB as RGBA), are refused before decoding, so a hostile header cannot ask for gigabytes.
  // The game's largest picture is a 1024 x 576 background.
  static constexpr int kMaxDecodedSide = 16384;
  static constexpr int kMaxDecodedPixels = 4096 * 4096;

  Image();
  // Every byte zero: transparent black, or black for RGB24. A size of zero or less on
  // either side gives the empty image (0 × 0).
  Image(int width, int height, PixelFormat format = PixelFormat::RGBA32);

  // Copies and assignments count as changes: the target takes a version never seen before.
  Image(const Image& other);
  Image(Image&& other) noexcept;
  Image& operator=(const Image& other);
  Image& operator=(Image&& other) noexcept;
  ~Image() = default;

  // PNG or JPEG, told apart by their first bytes whatever the file was called; the result is
  // always RGBA32 (JPEG gets alpha 255). Anything else, a damaged picture (a PNG whose chunks do
  // not lie whole inside the data, a JPEG without a frame header) or one over the size limits
  // gives none at once and logs a warning naming `name` (the file) when given.
  static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::string_view name = {});

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelFormat Format() const { return format_; }
  int Pitch() const { return width_ * BytesPerPixel(format_); }
  bool Empty() const { return width_ == 0; }

  // Changes whenever the pixels may have changed; unique across all images of the process,
  // so a renderer that keeps (image, version) knows when to upload again.
  std::uint64_t Version() const { return version_; }

  std::span<const std::uint8_t> Bytes() const { return bytes_; }
  // Write access counts as a change: the version moves on when this is called.
  std::span<std::uint8_t> MutableBytes();

  // Outside the image: reads give {0, 0, 0, 0}, writes do nothing. RGB24 reads alpha 255.
  Pixel GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Pixel pixel);

  // Sets every pixel with x ≤ column < x + width and y ≤ row < y + height, clipped to the image.
  void FillRect(PixelRect rect, Pixel pixel);

  // Copies (no blending) the part `from` of `source` to (toX, toY), clipped to both images and
  // converted to this image's format. `source` may be this image, regions may overlap.
  void Blit(const Image& source, PixelRect from, int toX, int toY);

  // The part of this image inside `rect` (clipped), in the same format.
  Image Crop(PixelRect rect) const;
  Image Converted(PixelFormat format) const;

 private:
  void Touch();
  std::size_t Offset(int x, int y) const;

  int width_ = 0;
  int height_ = 0;
  PixelFormat format_ = PixelFormat::RGBA32;
  std::uint64_t version_ = 0;
  std::vector<std::uint8_t> bytes_;
};

// Encoded bytes, or empty (with an error logged) when the image is empty or encoding fails.
std::vector<std::uint8_t> EncodePng(const Image& image);
// `quality` from 1 (smallest) to 100 (best), clamped; alpha is dropped.
std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality);

}  // namespace engine
