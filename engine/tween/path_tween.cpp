/*
 * Moves a transform along a smooth curve through given points at constant speed. CurvePath samples
 * the curve once and records the distance travelled up to each sample, so At can turn a distance
 * into a position. TweenAlongPath then tweens that distance linearly from 0 to the path's length
 * and places the transform at each new value.
 */
#include "engine/tween/path_tween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/tween/ease.h"

namespace engine {

namespace {

// The uniform Catmull-Rom segment from p1 to p2 at t in 0..1.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  const auto axis = [&](float a, float b, float c, float d) {
    // Gives b at t = 0 and c at t = 1, so neighbouring segments join at the points; a and d only
    // shape the tangents.
    return 0.5f * ((2 * b) + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

}  // namespace

CurvePath::CurvePath(std::vector<Vec3> points, int samplesPerSegment)
    : points_(std::move(points)), samplesPerSegment_(std::max(1, samplesPerSegment)) {
  if (points_.empty()) return;
  samples_.push_back(points_.front());
  lengths_.push_back(0);
  const std::size_t n = points_.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    // The ends are repeated, so the curve starts and stops at the first and last points.
    const Vec3& p0 = points_[i == 0 ? 0 : i - 1];
    const Vec3& p3 = points_[std::min(i + 2, n - 1)];
    for (int s = 1; s <= samplesPerSegment_; ++s) {
      const float t = static_cast<float>(s) / static_cast<float>(samplesPerSegment_);
      const Vec3 at = CatmullRom(p0, points_[i], points_[i + 1], p3, t);
      // Must come before the sample is added, because it measures from the previous one.
      // `lengths_` and `samples_` stay parallel: 3 points at 4 samples per segment make 9 entries
      // in both.
      lengths_.push_back(lengths_.back() + Distance(samples_.back(), at));
      samples_.push_back(at);
    }
  }
}

Vec3 CurvePath::At(float distance) const {
  if (samples_.empty()) return {};
  // Written as a negation so that NaN also gives the start.
  if (!(distance > 0)) return samples_.front();
  if (distance >= Length()) return samples_.back();
  // Finds the first sample beyond the distance. With lengths 0, 2, 5 and a distance of 3, i is 2
  // and the result lies a third of the way from sample 1 to sample 2.
  const auto upper = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  const auto i = static_cast<std::size_t>(upper - lengths_.begin());
  const float span = lengths_[i] - lengths_[i - 1];
  return Lerp(samples_[i - 1], samples_[i], span > 0 ? (distance - lengths_[i - 1]) / span : 0.f);
}

float CurvePath::DistanceAt(std::size_t index) const {
  if (points_.empty()) return 0;
  // Point `index` is sample index * samplesPerSegment_, as the first point is sample 0; an index
  // past the end gives the last point.
  const std::size_t sample =
      std::min(index, points_.size() - 1) * static_cast<std::size_t>(samplesPerSegment_);
  return lengths_[std::min(sample, lengths_.size() - 1)];
}

TweenRef TweenAlongPath(Transform& transform, std::vector<Vec3> points, float speed, PathSpace space) {
  auto path = std::make_shared<const CurvePath>(std::move(points));
  // Shared by the getter and setter below, which outlive this call.
  auto walked = std::make_shared<float>(0.f);
  Transform* moved = &transform;
  const auto place = [moved, space](const Vec3& at) {
    if (space == PathSpace::World) {
      moved->SetPosition(at);
    } else {
      moved->SetLocalPosition(at);
    }
  };
  if (!path->Points().empty()) place(path->At(0));
  const float length = path->Length();
  // A length of 10 at speed 4 takes 2.5 seconds; a speed of 0 or less gives a duration of 0.
  const float duration = speed > 0 && !path->Points().empty() ? length / speed : 0.f;
  return Tween::Float(
             transform, [walked] { return *walked; },
             [path, walked, place](float distance) {
               *walked = distance;
               if (!path->Points().empty()) place(path->At(distance));
             },
             length, duration)
      .Ease(Ease::Linear);
}

}  // namespace engine
