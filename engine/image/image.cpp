/*
 * Holds pictures as tightly packed rows of RGB or RGBA bytes, edits them with clipping, and
 * converts them from and to PNG and JPEG through SDL. Decode recognises the format from the
 * leading bytes, walks the header with PeekPng or PeekJpeg, and calls a decoder only when the
 * announced size is acceptable. Encode wraps the pixels in a surface and lets SDL write into a
 * vector through a custom stream. Image contents carry a version number drawn from one shared
 * counter; code that changes pixels must call Touch so that the number changes with them.
 */
#include "engine/image/image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/log/log.h"

namespace engine {
namespace {

// Starts at 1 and counts up for all images together, so a copy and its source have different
// numbers and 0 is never handed out.
std::uint64_t NextVersion() {
  static std::uint64_t next = 0;
  return ++next;
}

enum class Encoding { Unknown, Png, Jpeg };

// Judges by content alone. The length is tested first, so data that is too short is Unknown and is
// not read past its end.
Encoding Sniff(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() >= sizeof kPng && std::equal(std::begin(kPng), std::end(kPng), bytes.begin())) {
    return Encoding::Png;
  }
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return Encoding::Jpeg;
  return Encoding::Unknown;
}

// Most significant byte first: 00 00 01 2C gives 300. The caller makes sure that the bytes exist
// and that count is at most 4.
std::uint32_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = (value << 8) | bytes[at + i];
  return value;
}

// Unsigned 32 bits, as a PNG header can announce sizes beyond int; Decode checks the limits before
// anything is allocated for the pixels.
struct Size {
  std::uint32_t width;
  std::uint32_t height;
};

// What the header announces (when it was found), and why the picture is refused before any decoder
// sees it (empty when it is not).
struct Announced {
  // May be set together with a fault. Decode looks at the size first, so an oversized picture that
  // is also cut short is reported as too large.
  std::optional<Size> size;
  std::string fault;
};

// The PNG decoder reads on past the end of the data without noticing: a chunk whose length runs past
// the end makes it loop for ever. So the chunk structure is walked first: the IHDR chunk comes first,
// every chunk lies whole inside the data, and the walk reaches IEND.
Announced PeekPng(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kSignature = 8;
  constexpr std::size_t kChunkFrame = 12;  // length, type and CRC around the data
  constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFF;
  std::optional<Size> size;
  // Sniff has already matched the whole signature, so the data is at least this long and the
  // subtraction below cannot wrap.
  std::size_t at = kSignature;
  // A chunk whose length and type are there is judged by its length; fewer bytes end the walk.
  while (bytes.size() - at >= 8) {
    const std::uint32_t length = ReadBigEndian(bytes, at, 4);
    const std::string_view type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
    // An unset size doubles as the sign that this is the first chunk; later chunks skip the test.
    if (!size && (type != "IHDR" || length != 13))
      return {std::nullopt, "it does not begin with its header chunk"};
    // Summed in 64 bits: in 32 bits a length of 0xFFFFFFF8 plus 12 would wrap to 4 and pass. The
    // test also keeps the read position within the data for the next round.
    if (length > kMaxChunkLength || std::uint64_t{length} + kChunkFrame > bytes.size() - at) {
      return {size, "a chunk runs past the end of the data"};
    }
    if (!size) {
      // Width and height are the first eight bytes of the header's data, after length and type;
      // the checks above proved that they are there.
      size = Size{ReadBigEndian(bytes, at + 8, 4), ReadBigEndian(bytes, at + 12, 4)};
    }
    // Bytes after the end chunk are ignored.
    if (type == "IEND") return {size, ""};
    // A 13-byte header chunk at 8 leads to the next chunk at 8 + 12 + 13 = 33.
    at += kChunkFrame + length;
  }
  return {size, size ? "the data ends before the last chunk" : "the data ends before the header"};
}

// JPEG: the marker segments up to the first start-of-frame, which holds the size. Without one no
// decoder may guess what the data is.
Announced PeekJpeg(std::span<const std::uint8_t> bytes) {
  // Past the start-of-image marker that Sniff matched.
  std::size_t at = 2;
  // Written as a sum and not as a subtraction, because a segment length can carry the position
  // past the end, where a difference would wrap.
  while (at + 2 <= bytes.size()) {
    if (bytes[at] != 0xFF) return {std::nullopt, "a marker is missing before the frame header"};
    const std::uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // Markers without a length: restarts, a second start of image, the temporary marker.
    if ((marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) {
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) break;  // end of image, or scan data before any frame
    if (at + 4 > bytes.size()) break;
    const std::uint32_t length = ReadBigEndian(bytes, at + 2, 2);
    // C4, C8 and CC lie within the frame range but are no frame headers: Huffman tables, a
    // reserved marker and arithmetic coding conditions.
    const bool startOfFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      // Marker, length and sample precision take five bytes, then come height and width with two
      // each, so nine bytes must be present. Height is stored before width.
      if (length < 8 || at + 9 > bytes.size()) break;
      return {Size{ReadBigEndian(bytes, at + 7, 2), ReadBigEndian(bytes, at + 5, 2)}, ""};
    }
    if (length < 2) return {std::nullopt, "a segment has a length of less than two bytes"};
    // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
    // followed by one at 20.
    at += 2 + length;
  }
  return {std::nullopt, "there is no frame header"};
}

// Both SDL formats describe the byte order in memory, R first, so they match the image's bytes
// whatever the machine's endianness.
Uint32 SdlFormat(PixelFormat format) {
  return format == PixelFormat::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
}

// For a surface made around an image's bytes this frees the surface alone; the pixels stay with
// the image.
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL stream that appends to a growing byte vector, since SDL_RWFromMem needs a buffer of
// known size and the encoded size is not known beforehand.
struct MemoryWriter {
  // Not owned: the vector must stay in place until the stream is closed.
  std::vector<std::uint8_t>* out;
  // May lie beyond the end after a seek; a read there gives nothing, and a write first fills the
  // gap with zeros.
  std::size_t position;
};

MemoryWriter& WriterOf(SDL_RWops* rw) { return *static_cast<MemoryWriter*>(rw->hidden.unknown.data1); }

Sint64 WriterSize(SDL_RWops* rw) { return static_cast<Sint64>(WriterOf(rw).out->size()); }

// Any other whence counts from the start. A negative target leaves the position as it was and
// returns the -1 of SDL_SetError.
Sint64 WriterSeek(SDL_RWops* rw, Sint64 offset, int whence) {
  MemoryWriter& writer = WriterOf(rw);
  Sint64 base = 0;
  if (whence == RW_SEEK_CUR) base = static_cast<Sint64>(writer.position);
  if (whence == RW_SEEK_END) base = static_cast<Sint64>(writer.out->size());
  const Sint64 target = base + offset;
  if (target < 0) return SDL_SetError("Seek before the start of the buffer");
  writer.position = static_cast<std::size_t>(target);
  return target;
}

size_t WriterRead(SDL_RWops* rw, void* ptr, size_t size, size_t maxCount) {
  MemoryWriter& writer = WriterOf(rw);
  if (size == 0 || writer.position >= writer.out->size()) return 0;
  // Whole items only: with 10 bytes left and items of 4, two are read and the position moves by 8.
  const size_t count = std::min(maxCount, (writer.out->size() - writer.position) / size);
  std::memcpy(ptr, writer.out->data() + writer.position, count * size);
  writer.position += count * size;
  return count;
}

size_t WriterWrite(SDL_RWops* rw, const void* ptr, size_t size, size_t count) {
  MemoryWriter& writer = WriterOf(rw);
  const size_t total = size * count;
  if (total == 0) return count;
  // Grows only when the write passes the end, so an encoder can seek back and overwrite earlier
  // bytes without losing what follows.
  if (writer.out->size() < writer.position + total) writer.out->resize(writer.position + total);
  std::memcpy(writer.out->data() + writer.position, ptr, total);
  writer.position += total;
  return count;
}

// Frees the stream object; the vector and the writer belong to Encode and outlive it.
int WriterClose(SDL_RWops* rw) {
  SDL_FreeRW(rw);
  return 0;
}

// Returns null when SDL has no memory. The writer is stored by address and must outlive the
// stream, which the caller closes.
SDL_RWops* OpenWriter(MemoryWriter* writer) {
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->size = WriterSize;
  rw->seek = WriterSeek;
  rw->read = WriterRead;
  rw->write = WriterWrite;
  rw->close = WriterClose;
  rw->hidden.unknown.data1 = writer;
  return rw;
}

std::vector<std::uint8_t> Encode(const Image& image, Encoding encoding, int quality) {
  const char* name = encoding == Encoding::Png ? "PNG" : "JPEG";
  if (image.Empty()) {
    log::Error(std::string("Cannot encode an empty picture as ") + name);
    return {};
  }
  // SDL only reads the pixels while saving; the cast is needed because the wrapping surface
  // is declared writable.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(image.Bytes().data()), image.Width(), image.Height(),
      BytesPerPixel(image.Format()) * 8, image.Pitch(), SdlFormat(image.Format())));
  std::vector<std::uint8_t> out;
  MemoryWriter writer{&out, 0};
  SDL_RWops* rw = surface ? OpenWriter(&writer) : nullptr;
  // Stays a failure when the surface or the stream could not be made, so one test below covers
  // those cases and a failed save. An empty vector is what callers get on failure.
  int result = -1;
  if (rw != nullptr) {
    // The 0 tells SDL_image to leave the stream open, so that it is closed exactly once, below.
    // Quality matters for JPEG only and is held to 1 to 100.
    result = encoding == Encoding::Png ? IMG_SavePNG_RW(surface.get(), rw, 0)
                                       : IMG_SaveJPG_RW(surface.get(), rw, 0, std::clamp(quality, 1, 100));
    SDL_RWclose(rw);
  }
  if (result != 0 || out.empty()) {
    log::Error(std::string("Cannot encode a picture as ") + name + ": " + SDL_GetError());
    return {};
  }
  return out;
}

}  // namespace

int BytesPerPixel(PixelFormat format) { return format == PixelFormat::RGBA32 ? 4 : 3; }

Image::Image() : version_(NextVersion()) {}

Image::Image(int width, int height, PixelFormat format) : format_(format), version_(NextVersion()) {
  // A side of zero or less gives an empty 0 x 0 picture that keeps its format.
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
  // Multiplied as size_t, since 40000 x 40000 x 4 is 6.4 billion and beyond int. The zero fill
  // makes an RGBA picture fully transparent.
  bytes_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel(format),
                0);
}

Image::Image(const Image& other)
    : width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      version_(NextVersion()),
      bytes_(other.bytes_) {}

Image::Image(Image&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      version_(NextVersion()),
      bytes_(std::move(other.bytes_)) {
  // Moving copies the plain integers, so they are reset by hand; otherwise the old image would
  // pass its bounds checks with no bytes behind them.
  other.width_ = other.height_ = 0;
  other.bytes_.clear();
  other.Touch();
}

Image& Image::operator=(const Image& other) {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    bytes_ = other.bytes_;
    Touch();
  }
  return *this;
}

Image& Image::operator=(Image&& other) noexcept {
  // Without this test, moving an image onto itself would clear it at the end.
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
    bytes_ = std::move(other.bytes_);
    Touch();
    other.width_ = other.height_ = 0;
    other.bytes_.clear();
    other.Touch();
  }
  return *this;
}

void Image::Touch() { version_ = NextVersion(); }

// Expects coordinates inside the picture. In an RGB picture 10 wide, (2, 1) is at (1 * 10 + 2) * 3
// = 36.
std::size_t Image::Offset(int x, int y) const {
  return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
         BytesPerPixel(format_);
}

// The version changes at the call and not at the writes, so writing later through a kept span goes
// unnoticed unless Touch is called.
std::span<std::uint8_t> Image::MutableBytes() {
  Touch();
  return bytes_;
}

// Outside the picture the answer is transparent black; an RGB picture answers with alpha 255.
Pixel Image::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Pixel{0, 0, 0, 0};
  const std::uint8_t* p = bytes_.data() + Offset(x, y);
  return Pixel{p[0], p[1], p[2], format_ == PixelFormat::RGBA32 ? p[3] : std::uint8_t{255}};
}

// Outside the picture nothing happens and the version stays the same.
void Image::SetPixel(int x, int y, Pixel pixel) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = bytes_.data() + Offset(x, y);
  p[0] = pixel.r;
  p[1] = pixel.g;
  p[2] = pixel.b;
  if (format_ == PixelFormat::RGBA32) p[3] = pixel.a;
  Touch();
}

void Image::FillRect(PixelRect rect, Pixel pixel) {
  // Clips to the picture: x = -3 with width 10 fills columns 0 to 6.
  const int left = std::max(rect.x, 0);
  const int top = std::max(rect.y, 0);
  // Computed in 64 bits: x + width may pass the range of int.
  const int right =
      static_cast<int>(std::min<long long>(static_cast<long long>(rect.x) + rect.width, width_));
  const int bottom =
      static_cast<int>(std::min<long long>(static_cast<long long>(rect.y) + rect.height, height_));
  if (left >= right || top >= bottom) return;
  const int bpp = BytesPerPixel(format_);
  const std::uint8_t channels[4] = {pixel.r, pixel.g, pixel.b, pixel.a};
  for (int y = top; y < bottom; ++y) {
    std::uint8_t* p = bytes_.data() + Offset(left, y);
    // Replaces the pixels without blending; for RGB just the first three channels are copied and
    // alpha is dropped.
    for (int x = left; x < right; ++x, p += bpp) std::memcpy(p, channels, bpp);
  }
  Touch();
}

// Copies without blending, alpha included, and clips against both pictures.
void Image::Blit(const Image& source, PixelRect from, int toX, int toY) {
  if (from.width <= 0 || from.height <= 0) return;
  // In 64 bits, so that positions far outside cannot overflow while clipping.
  long long sx = from.x, sy = from.y, dx = toX, dy = toY, w = from.width, h = from.height;
  // A start before either image's edge moves both starts on by the same amount.
  const long long skipX = std::max({0LL, -sx, -dx});
  const long long skipY = std::max({0LL, -sy, -dy});
  sx += skipX;
  dx += skipX;
  w -= skipX;
  sy += skipY;
  dy += skipY;
  h -= skipY;
  w = std::min({w, source.width_ - sx, width_ - dx});
  h = std::min({h, source.height_ - sy, height_ - dy});
  if (w <= 0 || h <= 0) return;
  const PixelRect clipped{static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(w),
                          static_cast<int>(h)};
  // Within one picture the areas may overlap, and rows already written would be read again as
  // source. A cropped copy avoids this, and the inner call does not come back here because its
  // source is another object.
  if (&source == this) {
    const Image part = Crop(clipped);
    Blit(part, PixelRect{0, 0, part.width_, part.height_}, static_cast<int>(dx), static_cast<int>(dy));
    return;
  }
  for (int row = 0; row < clipped.height; ++row) {
    const int srcY = clipped.y + row;
    const int dstY = static_cast<int>(dy) + row;
    if (source.format_ == format_) {
      std::memcpy(bytes_.data() + Offset(static_cast<int>(dx), dstY),
                  source.bytes_.data() + source.Offset(clipped.x, srcY),
                  static_cast<std::size_t>(clipped.width) * BytesPerPixel(format_));
      continue;
    }
    for (int col = 0; col < clipped.width; ++col) {
      // An RGB source yields alpha 255 here, so it arrives opaque in an RGBA picture.
      const Pixel p = source.GetPixel(clipped.x + col, srcY);
      std::uint8_t* d = bytes_.data() + Offset(static_cast<int>(dx) + col, dstY);
      d[0] = p.r;
      d[1] = p.g;
      d[2] = p.b;
      if (format_ == PixelFormat::RGBA32) d[3] = p.a;
    }
  }
  Touch();
}

// The result has the size of the part inside the picture, which can be smaller than the rectangle;
// with no overlap it is empty, in the same format.
Image Image::Crop(PixelRect rect) const {
  const int left = std::max(rect.x, 0);
  const int top = std::max(rect.y, 0);
  const int right =
      static_cast<int>(std::min<long long>(static_cast<long long>(rect.x) + rect.width, width_));
  const int bottom =
      static_cast<int>(std::min<long long>(static_cast<long long>(rect.y) + rect.height, height_));
  if (left >= right || top >= bottom) return Image(0, 0, format_);
  Image part(right - left, bottom - top, format_);
  const std::size_t rowBytes = static_cast<std::size_t>(part.width_) * BytesPerPixel(format_);
  for (int y = top; y < bottom; ++y) {
    std::memcpy(part.bytes_.data() + part.Offset(0, y - top), bytes_.data() + Offset(left, y), rowBytes);
  }
  return part;
}

Image Image::Converted(PixelFormat format) const {
  // Still a separate copy with its own version.
  if (format == format_) return *this;
  Image out(width_, height_, format);
  out.Blit(*this, PixelRect{0, 0, width_, height_}, 0, 0);
  return out;
}

std::optional<Image> Image::Decode(std::span<const std::uint8_t> bytes, std::string_view name) {
  const std::string what = name.empty() ? std::string() : " '" + std::string(name) + "'";
  const Encoding encoding = Sniff(bytes);
  if (encoding == Encoding::Unknown) {
    log::Warning("Cannot decode a picture" + what + ": the data is neither PNG nor JPEG");
    return std::nullopt;
  }
  const std::string refusal = std::string("Cannot decode a ") + (encoding == Encoding::Png ? "PNG" : "JPEG") +
                              " picture" + what + ": ";
  // The SDL stream takes its length as int, so larger data must be turned away before the cast.
  if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    log::Warning(refusal + "it is too large");
    return std::nullopt;
  }
  const Announced announced = encoding == Encoding::Png ? PeekPng(bytes) : PeekJpeg(bytes);
  // An unknown size counts as 0 and passes the limits below; the fault that comes with it then
  // refuses the picture.
  const std::uint32_t width = announced.size ? announced.size->width : 0;
  const std::uint32_t height = announced.size ? announced.size->height : 0;
  // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and slip under the
  // limit.
  if (width > static_cast<std::uint32_t>(kMaxDecodedSide) ||
      height > static_cast<std::uint32_t>(kMaxDecodedSide) ||
      static_cast<std::uint64_t>(width) * height > static_cast<std::uint64_t>(kMaxDecodedPixels)) {
    log::Warning(refusal + "it is too large (" + std::to_string(width) + " x " + std::to_string(height) +
                 " pixels)");
    return std::nullopt;
  }
  if (!announced.fault.empty()) {
    log::Warning(refusal + announced.fault);
    return std::nullopt;
  }
  if (width == 0 || height == 0) {
    log::Warning(refusal + "its header announces no pixels");
    return std::nullopt;
  }
  // The stream reads the caller's bytes in place, without a copy, so it is closed before this
  // function returns.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The format's own loader: the generic one would look at the content again and might hand it to
  // a decoder of another format.
  SurfacePtr decoded(rw == nullptr               ? nullptr
                     : encoding == Encoding::Png ? IMG_LoadPNG_RW(rw)
                                                 : IMG_LoadJPG_RW(rw));
  if (rw != nullptr) SDL_RWclose(rw);
  if (!decoded) {
    log::Warning(refusal + SDL_GetError());
    return std::nullopt;
  }
  // The limits were checked against the announced size, so a decoder that arrives at another one
  // is not believed.
  if (decoded->w <= 0 || decoded->h <= 0 || static_cast<std::uint32_t>(decoded->w) != width ||
      static_cast<std::uint32_t>(decoded->h) != height) {
    log::Warning(refusal + "the decoded size differs from its header");
    return std::nullopt;
  }
  // Converting also turns a palette's transparent entry into alpha 0.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    log::Warning(refusal + SDL_GetError());
    return std::nullopt;
  }
  Image image(rgba->w, rgba->h, PixelFormat::RGBA32);
  std::span<std::uint8_t> out = image.MutableBytes();
  const std::size_t rowBytes = static_cast<std::size_t>(image.Pitch());
  const auto* in = static_cast<const std::uint8_t*>(rgba->pixels);
  // Row by row, because SDL may pad its rows while the image keeps them packed.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(out.data() + y * rowBytes, in + static_cast<std::size_t>(y) * rgba->pitch, rowBytes);
  }
  return image;
}

// The quality is a placeholder that the PNG branch does not use.
std::vector<std::uint8_t> EncodePng(const Image& image) { return Encode(image, Encoding::Png, 100); }

std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality) {
  return Encode(image, Encoding::Jpeg, quality);
}

}  // namespace engine
