/*
 * Blinks the sheep with an endless routine begun in Start: it waits `rate` seconds, flips the
 * closed eyes and repeats, reading `rate` anew each round.
 */
#include "activities/music/a_3_3_3/logic/sheep.h"

namespace a_3_3_3::Logic {

void Sheep::Start() { StartCoroutine("RunAnimation", RunAnimation()); }

engine::Routine Sheep::RunAnimation() {
  for (;;) {
    co_await engine::WaitSeconds(rate);
    if (auto* closed = eyes.Get()) closed->SetActive(!closed->activeSelf());
  }
}

}  // namespace a_3_3_3::Logic
