#pragma once
// Activity 6.3.1, the sun under the clouds: both children type their names, then take turns turning
// over squares of a weather board. One square hides the sun, the squares around it clouds, all others
// snow; Drusela shivers at snow, stands at a cloud and cheers at the sun. Each turn tints the board in
// the colour of the child whose turn it is and locks it for a second. The sun ends the game: the music
// fades, a congratulation pops up, the activity is completed and returns to the menu.

#include <functional>
#include <string_view>
#include <vector>

#include "activities/feelings/a_6_3_1/logic/cell.h"
#include "activities/feelings/a_6_3_1/logic/player.h"
#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_6_3_1::Interface {
class UIGameStartButton;
}

namespace a_6_3_1::Logic {

// texts.xml gives the name fields' placeholder "ui_name"; config.xml lists nothing.
class Activity_6_3_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_6_3_1.Logic.Activity_6_3_1";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kLockTime = 1.f;
  static constexpr float kMusicFadeTime = 0.5f;
  static constexpr float kPopupAnimTime = 1.f;

  // Scene values.
  engine::Handle<engine::AudioSource> audioLoop;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  engine::Handle<Player> player1;
  engine::Color player1Color = engine::Color::White();
  engine::Handle<Player> player2;
  engine::Color player2Color = engine::Color::White();
  engine::Handle<Interface::UIGameStartButton> startButton;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemStart;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItemPress;
  engine::Handle<engine::Object> cellsContainer;
  engine::Handle<Common::Interface::UITextureAnimation> normalAnimation;
  engine::Handle<Common::Interface::UITextureAnimation> coldAnimation;
  engine::Handle<Common::Interface::UITextureAnimation> sunnyAnimation;
  engine::Handle<engine::UIGrid> grid;

  Player* CurrentPlayer() const { return currentPlayer.Get(); }
  Common::Interface::UITextureAnimation* CurrentAnimation() const { return currentAnimation.Get(); }
  const std::vector<engine::Handle<Cell>>& Cells() const { return cells; }

  // The sun on a square drawn among all, clouds around it, snow elsewhere.
  void InitGame();
  // The squares of the row `diff` away from `cell` (-1 above, 0 its own, 1 below) that touch it.
  std::vector<Cell*> GetCellList(const Cell& cell, int diff) const;
  Cell* GetCell(int row, int col) const;
  // What a turned square hid: the reaction, then the end (sun) or the next turn.
  void Advance(CellType type);
  // The turn passes with the board's tint, and the board is locked for a second.
  void Advance();
  // Squares already turned over stay off.
  void ToggleCells(bool enabled);
  void End();
  void HidePressTutorialItem();
  // After `time` seconds: both name fields off, the board set, the first turn, then `callback`.
  void DelayRun(float time, std::function<void()> callback);

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Gathers the squares in the order of their names, row by row.
  void Awake() override;
  // The board takes no taps during the name entry.
  void Start() override;

  std::vector<engine::Handle<Cell>> cells;
  engine::Handle<Common::Interface::UITextureAnimation> currentAnimation;
  engine::Handle<Player> currentPlayer;
  bool pressTutorialHide = false;
  bool ended = false;

 private:
  int PerLine() const;
  void OnInputChanged(Player& sender);
  engine::Routine Run(float time, std::function<void()> callback);
  engine::Routine DisableAfterFrame();
  engine::Routine Unlock();

  engine::ScopedConnection player1Changed_;
  engine::ScopedConnection player2Changed_;
};

}  // namespace a_6_3_1::Logic
