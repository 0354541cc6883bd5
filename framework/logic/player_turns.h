#pragma once
// The turn change of the two-player games: the turn goes to player1 first and then alternates, and the
// board (or every cell) flashes white and takes the colour of the child whose turn it is. Also the
// wait before such a game starts, taken from its start button's clip.

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/tween/sequence.h"
#include "engine/ui/ui_widget.h"
#include "framework/logic/player.h"

namespace Common::Logic {

// Each of the tint's two steps.
inline constexpr float kTurnTintTime = 0.5f;

// Unselects `current` (when there is one) and selects the next: player1 unless `current` is player1.
Player& PassTurn(Player* current, Player& player1, Player& player2);

// The turn's colour: player1Color on player1's turn, player2Color otherwise.
engine::Color TurnColor(const Player& current, const Player& player1, engine::Color player1Color,
                        engine::Color player2Color);

// Kills the tint still running in `sequence`, then tints `target` to white and on to `colour`, 0.5 s
// each, and keeps the new tint in `sequence`.
void TintTurn(engine::Sequence& sequence, engine::UIWidget& target, engine::Color colour);

// Half the length of the clip of the start button's own audio source: what the games wait between the
// start tap and the first turn. A source without a clip waits 0 s, with a warning naming `owner`.
float StartWait(const engine::AudioSource* source, std::string_view owner);

}  // namespace Common::Logic
