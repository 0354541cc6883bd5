#pragma once
// One of the two children of a game played side by side: the name field drawn in the child's colour,
// the coloured circle that pulses while it is this child's turn, and the turn sound on its own object.
// The games name it in their own namespaces (a_6_1_2::Logic::Player); one that needs more derives.

#include <functional>
#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_sprite.h"

namespace Common::Logic {

class Player : public engine::Cloneable<Player, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.Player";
  std::string_view TypeName() const override { return kTypeName; }

  using InputHandler = std::function<void(Player& sender)>;

  // The pulse of the circle while it is this player's turn.
  static constexpr float kPulseScale = 1.1f;
  static constexpr float kPulseTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UISprite> circle;
  engine::Handle<engine::UIInput> input;
  engine::Color color = engine::Color::White();

  // Raised after every change of the name field's value.
  engine::Event<Player&> OnInputChanged;

  Player() = default;
  // A copy keeps the scene values, never the listeners.
  Player(const Player& other)
      : Cloneable(other), circle(other.circle), input(other.input), color(other.color) {}

  // The field's placeholder.
  void SetDefaultText(std::string_view text);
  // The field holds a name.
  bool HasName() const;
  // The turn sound (the player's own audio source, once) and the circle's pulse: its scale to 1.1 and
  // back, 0.5 s each way, until Unselect.
  void Select();
  // Stops the pulse, the circle back at scale 1.
  void Unselect();
  // The name field can no longer be touched.
  void DisableInput();
  engine::BoxCollider2D* InputCollider() const { return inputCollider.Get(); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Takes the field's collider (the first 2D box collider on the field's object or below it); the
  // circle, the field's label and its text in the player's colour; an empty field whose every
  // character is typed as its capital; OnInputChanged after each change.
  void Awake() override;

  engine::Handle<engine::BoxCollider2D> inputCollider;

 private:
  engine::ScopedConnection changed_;
};

}  // namespace Common::Logic
