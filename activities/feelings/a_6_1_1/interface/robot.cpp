/*
 * Keeps the feeling a robot was dealt and switches its collider and picture together, the picture
 * staying hidden from waking until the robot is enabled.
 */
#include "activities/feelings/a_6_1_1/interface/robot.h"

#include <utility>

#include "engine/physics/collider2d.h"
#include "foundation/ui/ui_extensions.h"

namespace a_6_1_1::Interface {

void Robot::Awake() {
  if (auto* shown = myTexture.Get()) shown->SetAlpha(0);
}

void Robot::EnableRobot(bool enabled) {
  if (auto* collider = object().GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
  auto* shown = myTexture.Get();
  if (shown == nullptr) return;
  if (enabled) {
    fading = UIExtensions::Animate(*shown, kFadeTime, engine::Prop::Alpha, 1.f);
  } else {
    // A fade-in still under way would otherwise raise the alpha again after the 0 below.
    fading.Kill();
    shown->SetAlpha(0);
  }
}

void Robot::SetRobot(int feeling, engine::TexturePtr texture, std::string word,
                     std::shared_ptr<engine::AudioClip> clip) {
  code = feeling;
  expression = std::move(word);
  expressionClip = std::move(clip);
  given = true;
  // The activity keeps its pictures alive; the widget holds it weakly.
  if (auto* shown = myTexture.Get()) shown->SetMainTexture(texture);
}

}  // namespace a_6_1_1::Interface
