/*
 * Checks the Image pixel buffer and the PNG and JPEG codec around it. The buffer tests cover
 * clipping at the edges, conversion between RGBA32 and RGB24, and the version number that rises
 * with each change. The codec tests encode generated pictures, decode them again and compare the
 * pixels, exactly for PNG and within an error limit for JPEG. The rest feed damaged or oversized
 * data to Decode, which must return nothing and log one warning. Several of those inputs are made
 * by patching or cutting the bytes of a real encoded picture.
 */
#include "engine/image/image.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/log/log.h"

namespace {

using engine::Image;
using engine::Pixel;
using engine::PixelFormat;
using engine::PixelRect;

// A picture with smooth gradients and varied alpha: JPEG keeps it close, PNG exactly.
Image Gradient(int width, int height, PixelFormat format) {
  // Width and height must both be at least 2, since the steps divide by width - 1 and height - 1.
  // Red runs from 0 in the first column to 255 in the last, green does the same by row, and alpha
  // stays between 56 and 255 because the remainder is at most 199.
  Image image(width, height, format);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.SetPixel(x, y,
                     Pixel{static_cast<std::uint8_t>(x * 255 / (width - 1)),
                           static_cast<std::uint8_t>(y * 255 / (height - 1)),
                           static_cast<std::uint8_t>((x + y) * 255 / (width + height - 2)),
                           static_cast<std::uint8_t>(255 - (x * 7 + y * 3) % 200)});
    }
  }
  return image;
}

// Gives the mean absolute difference per colour channel on the 0 to 255 scale. Alpha is left out,
// as JPEG stores none. For a 2 x 1 picture with one channel off by 6, it is 6 / (3 * 2 * 1) = 1.
// The loop uses the size of a, which must not be empty, so callers check first that both sizes
// agree.
double MeanColourError(const Image& a, const Image& b) {
  double sum = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Pixel p = a.GetPixel(x, y);
      const Pixel q = b.GetPixel(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  }
  return sum / (3.0 * a.Width() * a.Height());
}

// A folder of its own for one test, removed when the object goes. The path joins the test's name
// and the process id, so test processes running side by side do not share it. It must be made
// inside a running test, because current_test_info is null elsewhere.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("ramat_image_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    // A process id can come round again, so leftovers of an earlier run are cleared first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

TEST(Image, SizesOfZeroOrLessGiveTheEmptyImage) {
  // One bad side is enough to make both sides 0: 0 x 5 reports a height of 0, not 5.
  for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 4}, {0, 0}}) {
    const Image image(w, h, PixelFormat::RGB24);
    EXPECT_TRUE(image.Empty()) << w << "x" << h;
    EXPECT_EQ(image.Width(), 0);
    EXPECT_EQ(image.Height(), 0);
    EXPECT_TRUE(image.Bytes().empty());
  }
  const Image image(3, 2, PixelFormat::RGB24);
  // 3 pixels of 3 bytes make a row of 9 with no padding, and 2 rows make 18 bytes.
  EXPECT_EQ(image.Pitch(), 9);
  EXPECT_EQ(image.Bytes().size(), 18u);
}

TEST(Image, PixelsOutsideReadTransparentAndIgnoreWrites) {
  Image image(4, 3);
  image.SetPixel(1, 2, Pixel{10, 20, 30, 40});
  EXPECT_EQ(image.GetPixel(1, 2), (Pixel{10, 20, 30, 40}));
  // Taken after the valid write, so the check at the end shows that ignored writes do not count as
  // changes.
  const std::uint64_t version = image.Version();
  // One step past each of the four edges.
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}}) {
    image.SetPixel(x, y, Pixel{1, 1, 1, 1});
    EXPECT_EQ(image.GetPixel(x, y), (Pixel{0, 0, 0, 0}));
  }
  EXPECT_EQ(image.Version(), version);
  // Byte order in memory is R, G, B, A.
  const auto bytes = image.Bytes();
  // Row 2 of a 4 pixel wide image, column 1, 4 bytes per pixel: (2 * 4 + 1) * 4 = 36.
  const std::size_t at = (2 * 4 + 1) * 4;
  EXPECT_EQ(std::vector<int>(bytes.begin() + at, bytes.begin() + at + 4), (std::vector<int>{10, 20, 30, 40}));
}

TEST(Image, Rgb24ReadsOpaqueAndKeepsNoAlpha) {
  Image image(2, 2, PixelFormat::RGB24);
  image.SetPixel(0, 0, Pixel{1, 2, 3, 4});
  EXPECT_EQ(image.GetPixel(0, 0), (Pixel{1, 2, 3, 255}));
  // A pixel never written is opaque black, since the format has no alpha to hold and reading
  // supplies 255.
  EXPECT_EQ(image.GetPixel(1, 1), (Pixel{0, 0, 0, 255}));
}

TEST(Image, FillRectIsClippedToTheImage) {
  struct Case {
    PixelRect rect;
    int filled;  // pixels expected set in a 4 x 4 image
  };
  // {-2, -2, 3, 3} covers columns and rows -2 to 0, so only pixel (0, 0) is hit. The last case has
  // x + width = 2 + 2147483647, past the range of int, and still must fill columns 2 and 3 of row
  // 0.
  const Case cases[] = {
      {{1, 1, 2, 2}, 4}, {{-2, -2, 3, 3}, 1}, {{3, 3, 10, 10}, 1},        {{4, 0, 2, 2}, 0},
      {{0, 0, 0, 4}, 0}, {{0, 0, 4, -1}, 0},  {{-10, -10, 100, 100}, 16}, {{2, 0, 2147483647, 1}, 2},
  };
  for (const Case& c : cases) {
    Image image(4, 4);
    image.FillRect(c.rect, Pixel{9, 9, 9, 9});
    int filled = 0;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) {
        // Adding from 0LL makes the sum a long long, so the test's own arithmetic does not
        // overflow on the widest rectangle.
        const bool inside = x >= c.rect.x && y >= c.rect.y &&
                            static_cast<long long>(x) < 0LL + c.rect.x + c.rect.width &&
                            static_cast<long long>(y) < 0LL + c.rect.y + c.rect.height;
        EXPECT_EQ(image.GetPixel(x, y) == (Pixel{9, 9, 9, 9}), inside) << x << "," << y;
        filled += inside ? 1 : 0;
      }
    }
    // The count written by hand checks the inside formula itself, which the pixel comparison alone
    // could not do.
    EXPECT_EQ(filled, c.filled) << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x" << c.rect.height;
  }
}

TEST(Image, BlitClipsOnBothSidesAndConvertsFormats) {
  // Red holds the column and green the row, so a copied pixel tells where in the source it came
  // from.
  Image source(3, 3, PixelFormat::RGB24);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x)
      source.SetPixel(x, y, Pixel{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7});
  }
  Image target(4, 4, PixelFormat::RGBA32);
  // Asking from (-1, -1) moves the copy one pixel on; going past the target's right edge clips.
  target.Blit(source, PixelRect{-1, -1, 10, 10}, 2, 1);
  // The source's (-1, -1) is aimed at (2, 1), so its (0, 0) lands on (3, 2) and its (0, 1) on (3,
  // 3). Source column 1 would fall on x = 4 and is cut off.
  EXPECT_EQ(target.GetPixel(3, 2), (Pixel{0, 0, 7, 255}));
  EXPECT_EQ(target.GetPixel(3, 3), (Pixel{0, 1, 7, 255}));
  // This pixel matches a source position outside the picture, so it keeps its old value instead of
  // being cleared.
  EXPECT_EQ(target.GetPixel(2, 2), (Pixel{0, 0, 0, 0}));
  // A negative target position skips the source's first columns.
  Image other(2, 2, PixelFormat::RGBA32);
  other.Blit(source, PixelRect{0, 0, 3, 3}, -1, 0);
  // Source column 0 falls on x = -1, so column 1 is the first to show.
  EXPECT_EQ(other.GetPixel(0, 0), (Pixel{1, 0, 7, 255}));
  EXPECT_EQ(other.GetPixel(1, 1), (Pixel{2, 1, 7, 255}));
  // RGBA into RGB drops alpha.
  Image rgb(1, 1, PixelFormat::RGB24);
  Image rgba(1, 1);
  // Alpha is 0 here, yet the colour must arrive unchanged: a blit copies pixels, it does not blend
  // them.
  rgba.SetPixel(0, 0, Pixel{5, 6, 7, 0});
  rgb.Blit(rgba, PixelRect{0, 0, 1, 1}, 0, 0);
  EXPECT_EQ(rgb.GetPixel(0, 0), (Pixel{5, 6, 7, 255}));
}

TEST(Image, BlitOntoItselfWithOverlapCopiesTheOriginal) {
  Image image(5, 1);
  for (int x = 0; x < 5; ++x) image.SetPixel(x, 0, Pixel{static_cast<std::uint8_t>(x), 0, 0, 255});
  // Copies columns 0 to 3 onto 1 to 4. A plain copy from left to right would read pixels it had
  // just overwritten and spread the first value along the row; the result must be 0, 0, 1, 2, 3.
  image.Blit(image, PixelRect{0, 0, 4, 1}, 1, 0);
  for (int x = 1; x < 5; ++x) EXPECT_EQ(image.GetPixel(x, 0).r, x - 1) << x;
  EXPECT_EQ(image.GetPixel(0, 0).r, 0);
}

TEST(Image, CropIsClippedAndKeepsTheFormat) {
  Image image = Gradient(6, 5, PixelFormat::RGB24);
  // The 5 x 5 rectangle at (4, 3) meets the 6 x 5 image in columns 4 to 5 and rows 3 to 4, which
  // leaves 2 x 2. Pixel (1, 1) of the part is therefore (5, 4) of the image.
  const Image part = image.Crop(PixelRect{4, 3, 5, 5});
  ASSERT_EQ(part.Width(), 2);
  ASSERT_EQ(part.Height(), 2);
  EXPECT_EQ(part.Format(), PixelFormat::RGB24);
  EXPECT_EQ(part.GetPixel(1, 1), image.GetPixel(5, 4));
  // Column 6 is the first one past the right edge, so nothing is left.
  EXPECT_TRUE(image.Crop(PixelRect{6, 0, 1, 1}).Empty());
}

TEST(Image, VersionMovesOnEveryChangeAndNeverRepeats) {
  Image image(2, 2);
  // Collects the version after each step; the loop below wants them strictly rising, which also
  // rules out repeats.
  std::vector<std::uint64_t> seen{image.Version()};
  image.SetPixel(0, 0, Pixel{1, 2, 3, 4});
  seen.push_back(image.Version());
  image.FillRect(PixelRect{0, 0, 1, 1}, Pixel{});
  seen.push_back(image.Version());
  (void)image.MutableBytes();
  // Asking for the mutable bytes counts as a change by itself, even though nothing is written
  // through them here.
  seen.push_back(image.Version());
  image.Blit(Image(1, 1), PixelRect{0, 0, 1, 1}, 1, 1);
  seen.push_back(image.Version());
  // A copy has the same pixels but gets a later number of its own, so equal numbers cannot stand
  // for two images.
  const Image copy = image;
  seen.push_back(copy.Version());
  // Assigning a new image of the same size must also move the number forward, not start it again.
  image = Image(2, 2);
  seen.push_back(image.Version());
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]) << i;

  // From here on nothing changes a pixel: reads, a crop into a new image, and a fill that lies
  // wholly outside the 2 x 2 picture.
  const std::uint64_t before = image.Version();
  (void)image.GetPixel(0, 0);
  (void)image.Bytes();
  (void)image.Crop(PixelRect{0, 0, 1, 1});
  image.FillRect(PixelRect{5, 5, 1, 1}, Pixel{});
  EXPECT_EQ(image.Version(), before);
}

TEST(ImageCodec, PngRoundTripIsExact) {
  // The decoded picture is RGBA32 for both sources. The comparison still holds for RGB24, because
  // GetPixel reads its alpha as 255.
  for (PixelFormat format : {PixelFormat::RGBA32, PixelFormat::RGB24}) {
    const Image original = Gradient(37, 21, format);
    const std::vector<std::uint8_t> png = engine::EncodePng(original);
    ASSERT_FALSE(png.empty());
    // The first byte of the PNG signature.
    EXPECT_EQ(png[0], 0x89);
    const std::optional<Image> decoded = Image::Decode(png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->Format(), PixelFormat::RGBA32);
    ASSERT_EQ(decoded->Width(), 37);
    ASSERT_EQ(decoded->Height(), 21);
    for (int y = 0; y < 21; ++y) {
      for (int x = 0; x < 37; ++x)
        ASSERT_EQ(decoded->GetPixel(x, y), original.GetPixel(x, y)) << x << "," << y;
    }
  }
}

TEST(ImageCodec, JpegRoundTripStaysCloseAndQualityMatters) {
  const Image original = Gradient(64, 48, PixelFormat::RGB24);
  struct Case {
    int quality;
    double maxMeanError;
  };
  std::vector<std::size_t> sizes;
  // Quality 10 is allowed a mean error six times as large as quality 100. The order matters, as
  // the size check after the loop takes sizes[0] as quality 100 and sizes[1] as quality 10.
  for (const Case& c : {Case{100, 2.0}, Case{10, 12.0}}) {
    const std::vector<std::uint8_t> jpeg = engine::EncodeJpeg(original, c.quality);
    ASSERT_FALSE(jpeg.empty()) << c.quality;
    // FF D8 is the marker that opens a JPEG stream.
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
    const std::optional<Image> decoded = Image::Decode(jpeg);
    ASSERT_TRUE(decoded.has_value()) << c.quality;
    ASSERT_EQ(decoded->Width(), 64);
    ASSERT_EQ(decoded->Height(), 48);
    EXPECT_EQ(decoded->GetPixel(3, 3).a, 255);
    EXPECT_LT(MeanColourError(original, *decoded), c.maxMeanError) << c.quality;
    sizes.push_back(jpeg.size());
  }
  EXPECT_LT(sizes[1], sizes[0]);
}

TEST(ImageCodec, JpegOfAnRgbaPictureDropsAlpha) {
  const Image original = Gradient(16, 16, PixelFormat::RGBA32);
  // Alpha varies in the source, so the small colour error below also shows that the encoder stores
  // the colours as they are and does not darken them by their alpha.
  const std::optional<Image> decoded = Image::Decode(engine::EncodeJpeg(original, 100));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->GetPixel(5, 5).a, 255);
  EXPECT_LT(MeanColourError(original, *decoded), 3.0);
}

TEST(ImageCodec, JpegDataInAFileNamedPngDecodesByContent) {
  TempFolder folder;
  const std::filesystem::path file = folder.Path() / "26_12_24_10_30_00.png";
  const Image original = Gradient(20, 10, PixelFormat::RGB24);
  {
    // The inner block closes the file, so the bytes are written out before it is opened for
    // reading.
    const std::vector<std::uint8_t> jpeg = engine::EncodeJpeg(original, 100);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
  }
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Decode gets the bytes without the file name, so it can go only by their content.
  const std::optional<Image> decoded = Image::Decode(bytes);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->Width(), 20);
  EXPECT_EQ(decoded->Height(), 10);
  EXPECT_LT(MeanColourError(original, *decoded), 2.0);
}

TEST(ImageCodec, BadBytesGiveNoneAndAWarning) {
  const std::vector<std::uint8_t> png = engine::EncodePng(Gradient(8, 8, PixelFormat::RGBA32));
  const std::vector<std::uint8_t> jpeg = engine::EncodeJpeg(Gradient(8, 8, PixelFormat::RGB24), 50);
  // A PNG header that announces 100000 x 100000 pixels.
  std::vector<std::uint8_t> huge(png.begin(), png.begin() + 33);
  // The 33 bytes are the 8 byte signature and the 25 byte header chunk. Width begins at byte 16
  // and height at byte 20, high byte first: 0x000186A0 is 100000. No end chunk follows, yet the
  // complaint expected below is about size, so size must be judged before the missing end.
  for (int i : {16, 20}) {
    huge[i] = 0x00;
    huge[i + 1] = 0x01;
    huge[i + 2] = 0x86;
    huge[i + 3] = 0xA0;
  }
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  const Case cases[] = {
      {"nothing", {}, "Cannot decode a picture: the data is neither PNG nor JPEG"},
      {"text",
       {'h', 'e', 'l', 'l', 'o', ' ', 'p', 'n', 'g'},
       "Cannot decode a picture: the data is neither PNG nor JPEG"},
      {"GIF",
       {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},
       "Cannot decode a picture: the data is neither PNG nor JPEG"},
      {"PNG cut short", std::vector<std::uint8_t>(png.begin(), png.begin() + png.size() / 2),
       "Cannot decode a PNG picture"},
      {"PNG signature alone", std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
       "Cannot decode a PNG picture"},
      {"JPEG start alone", {0xFF, 0xD8, 0xFF}, "Cannot decode a JPEG picture"},
      {"JPEG start then noise",
       {0xFF, 0xD8, 0xFF, 0x00, 0x13, 0x37, 0x42, 0x42, 0x42, 0x42},
       "Cannot decode a JPEG picture"},
      {"JPEG without its first marker", std::vector<std::uint8_t>(jpeg.begin() + 2, jpeg.end()),
       "Cannot decode a picture: the data is neither PNG nor JPEG"},
      {"PNG too large", huge, "Cannot decode a PNG picture: it is too large"},
  };
  for (const Case& c : cases) {
    // A new capture per case keeps the warning count from adding up over the table.
    engine::log::Capture capture;
    EXPECT_FALSE(Image::Decode(c.bytes).has_value()) << c.what;
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 1) << c.what;
    EXPECT_TRUE(capture.ContainsText(c.message)) << c.what;
  }
}

// The signature and header chunk of a real PNG, with the size its header announces changed. The
// decoder never sees these bytes, so the header's checksum need not match.
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
  const std::vector<std::uint8_t> png = engine::EncodePng(Gradient(8, 8, PixelFormat::RGBA32));
  // Signature (8) plus header chunk (4 length, 4 type, 13 data, 4 checksum) make 33 bytes.
  std::vector<std::uint8_t> out(png.begin(), png.begin() + 33);
  // Writes both sizes with the high byte first: the shift goes 24, 16, 8, 0. A width of 4097
  // becomes 00 00 10 01.
  for (int i = 0; i < 4; ++i) {
    out[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    out[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  return out;
}

void Append(std::vector<std::uint8_t>& bytes, std::string_view text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// A chunk of `length` bytes of zeros with a zero checksum.
void AppendChunk(std::vector<std::uint8_t>& bytes, std::string_view type, std::uint32_t length) {
  // The length field counts the data alone, not the type or the checksum, so length + 4 zeros
  // follow the type. A length of 16 adds 4 + 4 + 16 + 4 = 28 bytes.
  for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(length >> shift));
  Append(bytes, type);
  bytes.insert(bytes.end(), length + 4, 0);
}

TEST(ImageCodec, DamagedOrOversizedPicturesAreRefusedBeforeDecoding) {
  // The signature, the header, then a text chunk whose length says more bytes than follow: 44 bytes
  // in all. The PNG decoder alone loops for ever on it.
  std::vector<std::uint8_t> chunkPastTheEnd = PngHeader(8, 8);
  // Announces 0x1000 = 4096 bytes of data, while only three follow the type: 'a', 'b' and a zero.
  for (std::uint8_t b : {0x00, 0x00, 0x10, 0x00}) chunkPastTheEnd.push_back(b);
  Append(chunkPastTheEnd, "tEXtab");
  chunkPastTheEnd.push_back(0);
  // 33 for the header part, 4 for the length, 6 for the text and 1 for the zero. The check notices
  // if the encoder's header ever changes in size.
  ASSERT_EQ(chunkPastTheEnd.size(), 44u);

  // Builds a file whose chunks are complete and in order, so the announced size is the only thing
  // left to refuse. The picture data is just zeros, which is enough because a refusal has to come
  // before decoding.
  auto wholePng = [](std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = PngHeader(width, height);
    AppendChunk(bytes, "IDAT", 16);
    AppendChunk(bytes, "IEND", 0);
    return bytes;
  };
  std::vector<std::uint8_t> noHeaderFirst = PngHeader(8, 8);
  // Keeps the signature alone, so that the text chunk becomes the first one.
  noHeaderFirst.resize(8);
  AppendChunk(noHeaderFirst, "tEXt", 4);
  AppendChunk(noHeaderFirst, "IEND", 0);

  // JPEG magic bytes in front of a drawing in another format: no frame header, so no size to check.
  std::vector<std::uint8_t> drawingBehindJpegMagic = {0xFF, 0xD8, 0xFF};
  Append(drawingBehindJpegMagic,
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"46000\" height=\"46000\"><rect width=\"46000\" "
         "height=\"46000\"/></svg>");
  // A start-of-frame segment announcing 5000 x 5000 pixels.
  const std::vector<std::uint8_t> largeJpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x13,
                                               0x88, 0x13, 0x88, 0x03, 0x01, 0x22, 0x00, 0x02,
                                               0x11, 0x01, 0x03, 0x11, 0x01, 0xFF, 0xD9};

  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const char* message;
  };
  // There are two separate limits. 16385 x 1 has few pixels but too long a side, while 4097 x 4096
  // has sides within the limit but 16,781,312 pixels, one column more than 4096 x 4096.
  const Case cases[] = {
      {"a chunk longer than the data", chunkPastTheEnd,
       "Cannot decode a PNG picture 'pictures/x.png': a chunk runs past the end of the data"},
      {"no end chunk", PngHeader(8, 8),
       "Cannot decode a PNG picture 'pictures/x.png': the data ends before the last chunk"},
      {"no header chunk first", noHeaderFirst,
       "Cannot decode a PNG picture 'pictures/x.png': it does not begin with its header chunk"},
      {"16384 x 16384", wholePng(16384, 16384),
       "Cannot decode a PNG picture 'pictures/x.png': it is too large (16384 x 16384 pixels)"},
      {"just over the pixel budget", wholePng(4097, 4096),
       "Cannot decode a PNG picture 'pictures/x.png': it is too large (4097 x 4096 pixels)"},
      {"too wide", wholePng(16385, 1),
       "Cannot decode a PNG picture 'pictures/x.png': it is too large (16385 x 1 pixels)"},
      {"no pixels", wholePng(0, 8),
       "Cannot decode a PNG picture 'pictures/x.png': its header announces no pixels"},
      {"a drawing behind JPEG magic", drawingBehindJpegMagic,
       "Cannot decode a JPEG picture 'pictures/x.png': there is no frame header"},
      {"5000 x 5000 JPEG", largeJpeg,
       "Cannot decode a JPEG picture 'pictures/x.png': it is too large (5000 x 5000 pixels)"},
  };
  for (const Case& c : cases) {
    engine::log::Capture capture;
    // The second argument is the name that the warnings quote; it need not belong to an existing
    // file.
    EXPECT_FALSE(Image::Decode(c.bytes, "pictures/x.png").has_value()) << c.what;
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 1) << c.what;
    EXPECT_TRUE(capture.Contains(engine::log::Level::Warning, c.message)) << c.what;
  }
}

TEST(ImageCodec, APictureAsWideAsAllowedDecodesWhenItsPixelsFitTheBudget) {
  // Two rows are the least Gradient can draw, and they keep the pixel count low while the width
  // sits exactly on the limit.
  const Image strip = Gradient(Image::kMaxDecodedSide, 2, PixelFormat::RGBA32);
  const std::optional<Image> decoded = Image::Decode(engine::EncodePng(strip));
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->Width(), Image::kMaxDecodedSide);
  // Column 9000 must lie inside the strip for this to mean anything: outside it both sides would
  // read as transparent and agree.
  EXPECT_EQ(decoded->GetPixel(9000, 1), strip.GetPixel(9000, 1));
}

TEST(ImageCodec, EncodingAnEmptyImageFailsWithAnError) {
  engine::log::Capture capture;
  EXPECT_TRUE(engine::EncodePng(Image()).empty());
  EXPECT_TRUE(engine::EncodeJpeg(Image(0, 3), 100).empty());
  // One entry per call. An empty image is logged as an Error, unlike bytes that cannot be decoded,
  // which give a Warning.
  EXPECT_EQ(capture.Count(engine::log::Level::Error), 2);
}

}  // namespace
