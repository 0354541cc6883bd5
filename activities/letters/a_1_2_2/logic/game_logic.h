#pragma once
// The rounds of the labyrinth: a target letter drawn from the alphabet, 4 or 5 copies of it among the
// slots and other letters in the rest, each copy picked up by the sheep, the door opened by the last,
// and after the finish the next round or, after the last, the way back to the menus. A hint makes the
// nearest copy blink when no copy has been picked up for a while.

#include <string>
#include <string_view>
#include <vector>

#include "activities/letters/a_1_2_2/logic/item_letter.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_counter.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_1_2_2::Logic {

class DoorController;
class SheepController;
class StartPointController;

// Letters are the alphabet's entries as they stand (an entry may be one code point or more). Data it
// cannot play is named in an error and the child is led back to the menus: an alphabet without two
// different entries (no filler could differ from the target), copy bounds with min not below max, or
// fewer slots than the largest copy count (a round that could never end).
class GameLogic : public engine::Cloneable<GameLogic, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_2.Logic.GameLogic";
  std::string_view TypeName() const override { return kTypeName; }

  // One hint tick, seconds.
  static constexpr float kBlinkTick = 1.5f;
  static constexpr float kBlinkSize = 1.5f;
  static constexpr float kTextTime = 1;

  // Scene values.
  engine::Handle<engine::Object> letterContainer;
  engine::Handle<DoorController> door;
  engine::Handle<engine::UILabel> currentLetterLabel;
  engine::Handle<StartPointController> startPointController;
  engine::Handle<Common::Interface::UICounter> counter;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  engine::Handle<Common::Interface::TextCaseSwitcher> caseSwitcher;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<SheepController> sheepController;

  // False (logged, the child led back) when the data cannot be played.
  bool Init(Common::Logic::Activity& owner, const std::string& alphabet);
  void CheckLetter(ItemLetter* letter);
  void ResetGame();

  const std::string& CurrentLetter() const { return currentLetter; }
  int LettersToCompleteRound() const { return lettersToCompleteRound; }
  int CurrentRound() const { return currentRound; }
  int RoundsToWin() const { return roundsToWin; }
  bool RoundComplete() const { return roundComplete; }
  const std::vector<engine::Handle<ItemLetter>>& ItemLetters() const { return itemLetterList; }
  ItemLetter* BlinkingLetter() const { return blinkingLetter.Get(); }
  ItemLetter* ArrowLetter() const { return arrowLetter.Get(); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  bool CheckData(std::size_t slots) const;
  void SetGame();
  void OnRoundComplete();
  void OrderLettersByDistance();
  ItemLetter* NearestTarget();
  void TutorialItemOnShow();
  engine::Routine BlinkTimeCounter();

  engine::Handle<Common::Logic::Activity> activity;
  std::vector<std::string> characters;
  std::string currentLetter;
  int lettersToCompleteRound = 0;
  int lettersToCompleteRoundMin = 4;
  int lettersToCompleteRoundMax = 6;
  int roundsToWin = 5;
  float blinkMaxTime = 15;
  int currentRound = 0;
  std::vector<std::string> letterList;
  std::vector<engine::Handle<ItemLetter>> itemLetterList;
  bool roundComplete = false;
  int blinkTime = 0;
  bool letterBlink = false;
  engine::Handle<ItemLetter> blinkingLetter;
  bool first = true;
  engine::Handle<ItemLetter> arrowLetter;
  engine::Connection hintShown;
};

}  // namespace a_1_2_2::Logic
