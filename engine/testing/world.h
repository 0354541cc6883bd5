#pragma once
// The fixture every engine test uses: a world on the null devices with a manual clock that steps
// fixed frames, and a capture of the log.

#include <string>

#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace engine::testing {

class World {
 public:
  explicit World(float frameSeconds = 1.f / 60.f) : dt_(frameSeconds) {}

  engine::World& world() { return world_; }
  engine::World* operator->() { return &world_; }
  Object& CreateObject(std::string name) { return world_.CreateObject(std::move(name)); }

  void Step() { world_.Step(dt_); }
  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
  }
  // Steps whole frames until `seconds` of real time have passed.
  void RunFor(float seconds) {
    const auto frames = static_cast<int>(seconds / dt_ + 0.5f);
    RunFrames(frames);
  }
  // Steps frames until `done` holds, asking before every frame, at most `maxFrames` of them; whether it
  // held in the end.
  template <class Done>
  bool RunUntil(Done&& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  float frameSeconds() const { return dt_; }
  log::Capture& log() { return log_; }

 private:
  float dt_;
  log::Capture log_;
  engine::World world_;
};

}  // namespace engine::testing
