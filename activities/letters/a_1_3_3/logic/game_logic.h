#pragma once
// The rules of the code words: the words in a random order, the key built once, one word's board at a
// time, the check of the letters' numbers, and the door and sheep between words.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/letters/a_1_3_3/datamodel/words_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/logic/activity.h"

namespace a_1_3_3::Logic {

class BoardItemLetter;
class BoardLetterManager;
class DoorController;
class FadeEffect;
class ImageController;
class ItemLetter;
class LetterManager;
class SheepController;

// On the activity's object. Letters are code points: "ñ" is one letter though it takes two bytes.
// Data it cannot play (word numbers other than 0 to n - 1, a letter outside the alphabet) is named in
// an error and the child is led back to the menus.
class GameLogic : public engine::Cloneable<GameLogic, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_3.Logic.GameLogic";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kBlinkSize = 1.1f;

  // Scene values.
  engine::Handle<LetterManager> letterManager;
  engine::Handle<BoardLetterManager> boardLetterManager;
  engine::Handle<engine::UIGrid> gridLetter;
  engine::Handle<engine::UIGrid> gridBoardLetter;
  engine::Handle<ImageController> imageController;
  engine::Handle<engine::AudioSource> aSource;
  std::shared_ptr<engine::AudioClip> goodClip;
  std::shared_ptr<engine::AudioClip> badClip;
  engine::Handle<DoorController> doorController;
  engine::Handle<SheepController> sheepController;
  engine::Handle<FadeEffect> fadeEffect;
  engine::Handle<Common::Interface::UIValidateButton> validateButton;
  engine::TexturePtr defaultImageTexture;

  // False (logged, the child led back) when the data cannot be played.
  bool Init(std::vector<DataModel::WordData> words, const std::string& alphabet,
            Common::Logic::Activity& owner);
  void CheckLetters();

  const std::vector<engine::Handle<BoardItemLetter>>& Board() const { return boardItemLetterList; }
  const std::vector<engine::Handle<ItemLetter>>& Key() const { return lettersList; }
  const std::string& CurrentWord() const { return currentWordStr; }
  int CurrentWordId() const { return currentWorldId; }
  int WordsToWin() const { return wordsToWin; }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  bool CheckData(const std::vector<DataModel::WordData>& words) const;
  void GetTextures();
  void SetGame();
  void OnItemDropped();
  void ToggleInteraction(bool enabled);
  void EnableTutorialItem();
  void ResetGame();
  void OnSheepArrived();
  void ClearGame();
  int LetterNumber(const std::string& character) const;
  engine::Routine GridReposition(engine::Handle<engine::UIGrid> grid);

  engine::Handle<Common::Logic::Activity> activity;
  std::vector<DataModel::WordData> wordsList;
  std::vector<std::string> alphabetChar;
  int currentWordCount = 0;
  int wordsToWin = 0;
  std::string currentWordStr;
  int currentWorldId = -1;
  std::vector<engine::Handle<BoardItemLetter>> boardItemLetterList;
  std::vector<engine::Handle<ItemLetter>> lettersList;
  std::vector<engine::Connection> slotConnections_;
  engine::Connection sheepConnection_;
  bool isFirst = true;
};

}  // namespace a_1_3_3::Logic
