/*
 * Answers static time queries from the clock of the current world, which is looked up again on
 * each call.
 */
#include "engine/time/clock.h"

#include "engine/scene/world.h"

namespace engine {
namespace {
const Clock* CurrentClock() {
  World* w = World::Current();
  return w != nullptr ? &w->clock() : nullptr;
}
}  // namespace

float Time::deltaTime() {
  const Clock* c = CurrentClock();
  if (c == nullptr) return 0;
  // Within a fixed step the step's length stands in for the frame's, so the same update code can
  // run in both.
  return c->inFixedStep ? c->fixedDeltaTime : c->deltaTime;
}
float Time::unscaledDeltaTime() {
  const Clock* c = CurrentClock();
  return c != nullptr ? c->unscaledDeltaTime : 0;
}
double Time::time() {
  const Clock* c = CurrentClock();
  return c != nullptr ? c->time : 0;
}
double Time::unscaledTime() {
  const Clock* c = CurrentClock();
  return c != nullptr ? c->unscaledTime : 0;
}
float Time::timeScale() {
  const Clock* c = CurrentClock();
  return c != nullptr ? c->timeScale : 1;
}
void Time::SetTimeScale(float scale) {
  if (World* w = World::Current()) w->clock().timeScale = scale < 0 ? 0 : scale;
}
std::int64_t Time::frameCount() {
  const Clock* c = CurrentClock();
  return c != nullptr ? c->frameCount : 0;
}
float Time::fixedDeltaTime() {
  const Clock* c = CurrentClock();
  // Without a world this gives the default of Clock::fixedDeltaTime, not 0.
  return c != nullptr ? c->fixedDeltaTime : 0.02f;
}

}  // namespace engine
