#pragma once
// A note written on the stave: a coloured crotchet whose picture shows its key (C with its ledger
// line, sharps with their sign). It grows in when written, shrinks out when cleared, and pulses while
// it sounds in a playback.

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"

namespace a_3_1_1::Logic {
class Stave;
}

namespace a_3_1_1::Interface {

// An item of the stave's pool: hidden, it gives itself back to the stave.
class UINote : public engine::Cloneable<UINote, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_3_1_1.Interface.UINote";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float animTime = 0.5f;
  static constexpr float kHiddenScale = 0.001f;
  static constexpr float kBlinkScale = 1.2f;

  // The picture of each key id.
  static std::string_view SpriteFor(int id);

  // Scene values.
  engine::Handle<engine::UISprite> sprite;

  void SetColor(engine::Color color);
  void SetId(int id);
  // Grows in (0.5 s, in-out exponential); Hide shrinks out the same way, then goes back to the pool.
  void Show();
  void Hide();
  // From scale 1, a pulse to 1.2 and back, 0.5 s each way, until stopped.
  void Blink();
  void StopBlink(bool resetTransform);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void OnEnable() override;
  // The stave among its parents.
  void Start() override;

 private:
  engine::Handle<Logic::Stave> pooleable;
};

}  // namespace a_3_1_1::Interface
