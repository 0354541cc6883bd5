#pragma once
// The rules of the spelling walk: the words in a random order, each shown by its picture and spoken by
// the speak button, its letters hidden in the header slots and scattered on the floor among distinct
// fillers; the letters collected in the word's order, a wrong one bleated at; a complete word sends the
// flock off with the sheep and brings the next, and after the last the closing text, completion and the
// way back.

#include <string>
#include <string_view>
#include <vector>

#include "activities/letters/a_1_3_2/datamodel/words_data.h"
#include "activities/letters/a_1_3_2/logic/floor_letter.h"
#include "activities/letters/a_1_3_2/logic/item_letter.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_counter.h"
#include "framework/interface/ui_locution_button.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_1_3_2::Logic {

class SheepController;
class SheepGroupController;

// The picture frame: it slides out, takes the next picture and slides back in.
class ItemTexture : public engine::Cloneable<ItemTexture, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_2.Logic.ItemTexture";
  std::string_view TypeName() const override { return kTypeName; }

  float time = 0.4f;
  engine::Handle<engine::Object> outPoint;
  engine::Handle<engine::Object> inPoint;
  engine::Handle<engine::UITexture> texture;

  void Init(engine::TexturePtr picture);

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    visitor(outPoint);
    visitor(inPoint);
    visitor(texture);
  }

 private:
  engine::TexturePtr texture2D;
};

// A letter is a code point: "Ñ" is one letter though it takes two bytes. Data it cannot play is named
// in an error and the child is led back to the menus: no word, a word without text, one longer than the
// floor, or an alphabet without enough distinct fillers to fill the floor beside a word's letters.
class GameLogic : public engine::Cloneable<GameLogic, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_2.Logic.GameLogic";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kTextTime = 1;

  // Scene values.
  engine::Handle<Common::Interface::TextCaseSwitcher> caseSwitcher;
  engine::Handle<LetterManager> letterManager;
  engine::Handle<ItemTexture> itemTexture;
  engine::Handle<engine::UIGrid> grid;
  engine::Handle<Common::Interface::UICounter> uiCounter;
  engine::Handle<SheepController> sheepController;
  engine::Handle<SheepGroupController> sheepGroupController;
  engine::Handle<Common::Interface::UILocutionButton> locutionButton;
  engine::Handle<engine::AudioSource> counterAudio;
  engine::Handle<Common::Interface::UITutorialItem> uiTutorialItem;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  std::vector<engine::Handle<FloorLetter>> floorLetterList;

  // False (logged, the child led back) when the data cannot be played.
  bool Init(std::vector<DataModel::WordData> words, const std::string& alphabet,
            Common::Logic::Activity& owner);
  void CheckLetter(FloorLetter& floorLetter);
  void NextWord();

  bool GameIsFinished() const { return gameIsFinished; }
  const std::string& CurrentWord() const { return currentWordStr; }
  const std::vector<std::string>& CurrentLetters() const { return currentLetters; }
  int CurrentLetter() const { return currentLetter; }
  int WordsToWin() const { return wordsToWinInt; }
  const std::vector<engine::Handle<ItemLetter>>& Header() const { return itemLetterList; }
  FloorLetter* FirstLetter() const { return firstLetter.Get(); }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  bool CheckData(const std::vector<DataModel::WordData>& words) const;
  void SetGame();
  void SetFloorLetters();
  void ShowUiCounter();
  void WordComplete();

  engine::Handle<Common::Logic::Activity> activity;
  std::vector<DataModel::WordData> wordsList;
  int wordsToWinInt = 0;
  int currentWordCounter = 0;
  std::string currentWordStr;
  std::vector<std::string> currentLetters;
  std::vector<engine::Handle<ItemLetter>> itemLetterList;
  std::vector<std::string> alphabetChar;
  engine::Handle<FloorLetter> firstLetter;
  bool gameIsFinished = false;
  int currentLetter = 0;
};

}  // namespace a_1_3_2::Logic
