#pragma once
// Rectangle copies of a picture into a 32-bit frame buffer in memory, for the software renderer: the
// source rectangle stretched over the target rectangle by the nearest texel at each pixel's centre,
// tinted, and blended by alpha with the integer arithmetic of SDL's own blitters, so a copy drawn
// here is the picture SDL would draw. Clipped to the buffer and to a clip rectangle, it touches no
// pixel outside them and makes no temporary picture however far the copy overhangs.

#include <cstdint>
#include <vector>

#include "engine/image/image.h"

namespace engine {

// A frame buffer of 32-bit pixels with 8 bits a channel at the given shifts (ARGB8888 and XRGB8888
// are 16, 8, 0 and 24 for alpha).
struct BlitTarget {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;  // in pixels
  int redShift = 16;
  int greenShift = 8;
  int blueShift = 0;
  int alphaShift = 24;
  bool hasAlpha = true;  // XRGB8888 keeps no alpha
};

struct BlitCopy {
  const Image* source = nullptr;
  PixelRect from;                  // texels of the source, inside it
  PixelRect to;                    // pixels of the target, which may reach outside it
  PixelRect clip;                  // the pixels it may change
  Pixel tint{255, 255, 255, 255};  // multiplies the source, alpha included
};

class SoftwareBlitter {
 public:
  // False, drawing nothing, for a source rectangle outside its picture or of no size.
  bool Copy(const BlitTarget& target, const BlitCopy& copy);

 private:
  // Scratch kept between copies, so a steady frame allocates nothing.
  std::vector<int> columns_;           // the byte offset of the source column of each target column drawn
  std::vector<std::uint32_t> packed_;  // a source row as it will be drawn
  std::vector<std::uint8_t> alphas_;
};

}  // namespace engine
