#include "framework/logic/player_turns.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Common::Logic {

Player& PassTurn(Player* current, Player& player1, Player& player2) {
  if (current != nullptr) current->Unselect();
  Player& next = current != &player1 ? player1 : player2;
  next.Select();
  return next;
}

engine::Color TurnColor(const Player& current, const Player& player1, engine::Color player1Color,
                        engine::Color player2Color) {
  return &current == &player1 ? player1Color : player2Color;
}

void TintTurn(engine::Sequence& sequence, engine::UIWidget& target, engine::Color colour) {
  if (sequence.IsActive()) sequence.Kill();
  sequence =
      engine::Sequence::Create(target.world())
          .Append(engine::Tween::To(target, engine::Prop::Color, engine::Color::White(), kTurnTintTime))
          .Append(engine::Tween::To(target, engine::Prop::Color, colour, kTurnTintTime));
}

float StartWait(const engine::AudioSource* source, std::string_view owner) {
  const auto clip = source != nullptr ? source->clip() : nullptr;
  if (clip == nullptr) {
    engine::log::Warning(std::string(owner) +
                         ": the start button's audio source holds no clip; the game starts at once");
    return 0;
  }
  return 0.5f * clip->Length();
}

}  // namespace Common::Logic
