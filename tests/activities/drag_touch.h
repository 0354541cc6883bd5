#pragma once
// A finger on the screen for the activity tests that drag: it presses where an object is shown,
// glides over a few frames and lifts over another object or a point, as the e2e runner's drag-to.

#include <optional>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/math/math.h"
#include "engine/scene/object.h"
#include "engine/testing/world.h"
#include "engine/ui/ui_inspect.h"

namespace activity_test {

class DragTouch {
 public:
  explicit DragTouch(engine::testing::World& world) : world_(world) {}

  // From the centre of `from` to the centre of `to`; false (a failure) when either is not on screen.
  bool Drag(const engine::Object& from, const engine::Object& to, int frames = 6) {
    const std::optional<engine::Vec2> end = engine::TouchPointOf(to);
    if (!end) {
      ADD_FAILURE() << "'" << to.Path() << "' is not on screen";
      return false;
    }
    return Drag(from, *end, frames);
  }
  bool Drag(const engine::Object& from, engine::Vec2 end, int frames = 6) {
    const std::optional<engine::Vec2> start = engine::TouchPointOf(from);
    if (!start) {
      ADD_FAILURE() << "'" << from.Path() << "' is not on screen";
      return false;
    }
    Press(*start);
    Glide(*start, end, frames);
    Release(end);
    return true;
  }

  void Press(engine::Vec2 at) {
    Input().InjectTouch(kFinger, engine::TouchPhase::Began, at);
    world_.Step();
  }
  void Glide(engine::Vec2 from, engine::Vec2 to, int frames) {
    for (int i = 1; i <= frames; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(frames);
      Input().InjectTouch(kFinger, engine::TouchPhase::Moved,
                          {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      world_.Step();
    }
  }
  void Release(engine::Vec2 at) {
    Input().InjectTouch(kFinger, engine::TouchPhase::Ended, at);
    world_.Step();
  }

 private:
  static constexpr int kFinger = 0;
  engine::Input& Input() { return world_->Service<engine::Input>(); }

  engine::testing::World& world_;
};

}  // namespace activity_test
