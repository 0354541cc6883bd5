#pragma once
// The frame clock: scaled and real time, the time scale and the fixed step. One per world; the
// static `Time` facade reads the world whose frame is running.

#include <cstdint>

namespace engine {

struct Clock {
  std::int64_t frameCount = 0;  // 1 during the first frame
  double time = 0;              // scaled seconds since start, at the start of this frame
  double unscaledTime = 0;      // real seconds since start
  float deltaTime = 0;          // scaled seconds of this frame (0 while the time scale is 0)
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;  // 50 fixed steps a second
  double fixedTime = 0;
  int maxFixedStepsPerFrame = 8;  // a long frame never snowballs into a run of fixed steps
  bool inFixedStep = false;
};

// Reads the running world's clock; every function is 0 (time scale 1) when no world exists.
struct Time {
  static float deltaTime();
  static float unscaledDeltaTime();
  static double time();
  static double unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::int64_t frameCount();
  static float fixedDeltaTime();
};

}  // namespace engine
