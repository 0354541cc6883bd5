#pragma once
// A walk along a smooth curve through points at a constant speed: a crawling spider follows the tiles
// of a path, whatever their spacing. The curve passes through every point (a Catmull-Rom spline) and is
// measured by its length, so equal times cover equal distances along it.
//
//   engine::Tween::Path(spider.transform(), {a, b, c, d}, 250).OnComplete(...);   // 250 units a second

#include <cstddef>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace engine {

// The curve through the points, sampled finely and measured; a point alone is a curve of length 0.
class CurvePath {
 public:
  explicit CurvePath(std::vector<Vec3> points, int samplesPerSegment = 24);

  float Length() const { return lengths_.empty() ? 0.f : lengths_.back(); }
  // The point at that distance along the curve from its start, clamped to its ends.
  Vec3 At(float distance) const;
  // The distance along the curve at which it passes its point `index`.
  float DistanceAt(std::size_t index) const;
  const std::vector<Vec3>& Points() const { return points_; }

 private:
  std::vector<Vec3> points_;
  std::vector<Vec3> samples_;
  std::vector<float> lengths_;  // from the start to each sample
  int samplesPerSegment_;
};

enum class PathSpace { World, Local };

// Moves the transform's position along the curve through `points`, from the first to the last, at
// `speed` units a second, linearly in distance (no ease). With no point it does nothing; with one, or a
// speed of 0 or less, it puts the transform at the last point at once. The tween's own calls (delay,
// OnComplete, Kill) apply as to any tween.
TweenRef TweenAlongPath(Transform& transform, std::vector<Vec3> points, float speed,
                        PathSpace space = PathSpace::World);

}  // namespace engine
