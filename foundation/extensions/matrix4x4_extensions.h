#pragma once
// A 4×4 matrix of floats (row, column), and the position, rotation and scale read out of it.

#include "engine/math/math.h"

struct Matrix4x4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  float& operator()(int row, int column) { return m[row][column]; }
  float operator()(int row, int column) const { return m[row][column]; }
};

struct Matrix4x4Extensions {
  // The translation column (m03, m13, m23).
  static engine::Vec3 GetPosition(const Matrix4x4& matrix);
  // The rotation looking along the third column with the second column as up.
  static engine::Quat GetRotation(const Matrix4x4& matrix);
  // The lengths of the first three rows of the upper 3×3 part.
  static engine::Vec3 GetScale(const Matrix4x4& matrix);
  // The rotation whose forward (z) axis is `forward` and whose up axis lies toward `up`; none (identity)
  // for a zero forward.
  static engine::Quat LookRotation(engine::Vec3 forward, engine::Vec3 up);
};
