/*
 * Reads translation, rotation and scale out of a matrix independently; the rotation goes through
 * LookRotation, which builds three perpendicular unit axes and converts them to a quaternion.
 */
#include "foundation/extensions/matrix4x4_extensions.h"

#include <cmath>

engine::Vec3 Matrix4x4Extensions::GetPosition(const Matrix4x4& matrix) {
  return {matrix(0, 3), matrix(1, 3), matrix(2, 3)};
}

engine::Quat Matrix4x4Extensions::GetRotation(const Matrix4x4& matrix) {
  return LookRotation({matrix(0, 2), matrix(1, 2), matrix(2, 2)}, {matrix(0, 1), matrix(1, 1), matrix(2, 1)});
}

engine::Vec3 Matrix4x4Extensions::GetScale(const Matrix4x4& matrix) {
  auto row = [&](int r) { return engine::Vec3(matrix(r, 0), matrix(r, 1), matrix(r, 2)).Length(); };
  return {row(0), row(1), row(2)};
}

engine::Quat Matrix4x4Extensions::LookRotation(engine::Vec3 forward, engine::Vec3 up) {
  const engine::Vec3 f = forward.Normalized();
  if (f.SqrLength() == 0) return engine::Quat::Identity();
  // The operand order sets the handedness: y × z gives x, so an unrotated pair of axes stays
  // unrotated.
  engine::Vec3 r = engine::Vec3::Cross(up, f).Normalized();
  if (r.SqrLength() == 0) {
    // Up along forward: any right angle to forward will do.
    r = engine::Vec3::Cross(std::fabs(f.y) < 0.9f ? engine::Vec3(0, 1, 0) : engine::Vec3(1, 0, 0), f)
            .Normalized();
  }
  // f and r are perpendicular unit vectors, so u has unit length without normalising.
  const engine::Vec3 u = engine::Vec3::Cross(f, r);
  // The rotation matrix has columns r, u, f.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  engine::Quat q;
  // A positive trace keeps s above 2, so the divisions are well conditioned; unrotated axes give
  // trace 3, s = 4 and w = 1.
  if (trace > 0) {
    const float s = std::sqrt(trace + 1.f) * 2.f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    // Otherwise the largest diagonal entry picks the component to solve first: a half turn about x
    // has diagonal 1, -1, -1, giving s = 4 and x = 1.
    const float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q;
}
