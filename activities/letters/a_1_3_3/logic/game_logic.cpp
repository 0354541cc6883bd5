/*
 * Runs the rounds of the code words game. Init checks the data, shuffles the words and fills the
 * key; SetGame then lays out one word. Each drop or reset on a slot leads to OnItemDropped, which
 * enables the check button when the board is full. CheckLetters either resets the wrong slots or
 * starts the ending: ResetGame opens the door, OnSheepArrived finishes the activity or sends the
 * sheep back, and ClearGame empties the board and calls SetGame for the next word.
 */
#include "activities/letters/a_1_3_3/logic/game_logic.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "activities/letters/a_1_3_3/logic/board_item_letter.h"
#include "activities/letters/a_1_3_3/logic/image_controller.h"
#include "activities/letters/a_1_3_3/logic/item_letter.h"
#include "activities/letters/a_1_3_3/logic/scenery.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "engine/text/casing.h"
#include "engine/text/utf8.h"
#include "framework/logic/activity_language.h"

namespace a_1_3_3::Logic {

namespace {

// Gives one part more than there are commas: "a,b,c" gives three. Spaces are kept, and two commas
// in a row leave an empty part between them.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
    out.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  out.push_back(text.substr(start));
  return out;
}

}  // namespace

void GameLogic::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(letterManager);
  visitor(boardLetterManager);
  visitor(gridLetter);
  visitor(gridBoardLetter);
  visitor(imageController);
  visitor(aSource);
  visitor(doorController);
  visitor(sheepController);
  visitor(fadeEffect);
  visitor(validateButton);
  visitor(activity);
  visitor(boardItemLetterList);
  visitor(lettersList);
}

// The index in the alphabet is the id shared by key letters and slots. The caller must pass the
// character in lower case, as only the alphabet's side is lowered here; -1 means it isn't in the
// alphabet.
int GameLogic::LetterNumber(const std::string& character) const {
  for (std::size_t i = 0; i < alphabetChar.size(); ++i) {
    if (engine::text::ToLower(alphabetChar[i]) == character) return static_cast<int>(i);
  }
  return -1;
}

bool GameLogic::CheckData(const std::vector<DataModel::WordData>& words) const {
  const std::string where = "Activity_1_3_3: config.xml, ";
  if (words.empty()) {
    engine::log::Error(where + "\"data\" has no word");
    return false;
  }
  std::set<int> ids;
  for (const auto& word : words) ids.insert(word.Id());
  // Equal counts rule out duplicates, and a lowest id of 0 with a highest of count - 1 then rules
  // out gaps. For three words, ids 0, 1, 1 fail on the count and 0, 1, 3 on the highest. Reading
  // begin and rbegin needs a set that isn't empty, which the first check ensures.
  if (static_cast<int>(ids.size()) != static_cast<int>(words.size()) || *ids.begin() != 0 ||
      *ids.rbegin() != static_cast<int>(words.size()) - 1) {
    engine::log::Error(where + "the word ids are not 0 to " + std::to_string(words.size() - 1) +
                       ", each once");
    return false;
  }
  const std::string language = activity.Get() != nullptr ? Common::Logic::AppLanguage(*activity.Get()) : "es";
  for (const auto& word : words) {
    const std::string text = word.Text()[language];
    if (text.empty()) {
      engine::log::Error(where + "word " + std::to_string(word.Id()) + " has no text in \"" + language +
                         "\"");
      return false;
    }
    // Each character has to be in the alphabet, a space or a hyphen included, because each one
    // becomes a slot that needs a matching key letter.
    for (const std::string& character : engine::text::Characters(text)) {
      if (LetterNumber(engine::text::ToLower(character)) < 0) {
        engine::log::Error(where + "word " + std::to_string(word.Id()) + " (\"" + text + "\") has \"" +
                           character + "\", which is not in the alphabet");
        return false;
      }
    }
  }
  return true;
}

bool GameLogic::Init(std::vector<DataModel::WordData> words, const std::string& alphabet,
                     Common::Logic::Activity& owner) {
  // The activity and the alphabet are set before the check, which reads the language from one and
  // looks letters up in the other. If the data fails, the activity is left and no word or key
  // letter is set up.
  activity = &owner;
  alphabetChar = SplitAtCommas(alphabet);
  if (!CheckData(words)) {
    owner.Return();
    return false;
  }
  wordsList = std::move(words);
  engine::random::Shuffle(wordsList);
  wordsToWin = static_cast<int>(wordsList.size());
  GetTextures();
  if (auto* pool = letterManager.Get()) {
    for (std::size_t i = 0; i < alphabetChar.size(); ++i) {
      ItemLetter* letter = pool->Get();
      if (letter == nullptr) continue;
      letter->Init(alphabetChar[i], static_cast<int>(i));
      letter->object().SetName("Letter_" + alphabetChar[i]);
      lettersList.emplace_back(letter);
    }
  }
  StartCoroutine(GridReposition(gridLetter));
  SetGame();
  return true;
}

void GameLogic::GetTextures() {
  auto* frame = imageController.Get();
  const auto* owner = activity.Get();
  if (frame == nullptr || owner == nullptr) return;
  frame->myDictionary.clear();
  // k is a picture number, not a place in the shuffled list. This works because the ids are
  // exactly 0 to n - 1: if the word with id 2 is shuffled to the front, it still finds texture "2"
  // through currentWorldId.
  for (std::size_t k = 0; k < wordsList.size(); ++k) {
    frame->myDictionary[static_cast<int>(k)] = owner->Texture(std::to_string(k));
  }
}

// Lays out the word at currentWordCount and does nothing once the list is used up. The board must
// be empty by then, as slots are added to the list without clearing it.
void GameLogic::SetGame() {
  if (currentWordCount < 0 || currentWordCount >= static_cast<int>(wordsList.size())) return;
  const DataModel::WordData& word = wordsList[static_cast<std::size_t>(currentWordCount)];
  const std::string language = activity.Get() != nullptr ? Common::Logic::AppLanguage(*activity.Get()) : "es";
  currentWordStr = word.Text()[language];
  currentWorldId = word.Id();
  const engine::Handle<GameLogic> self(this);
  int k = 0;
  for (const std::string& character : engine::text::Characters(currentWordStr)) {
    BoardItemLetter* slot = boardLetterManager.Get() != nullptr ? boardLetterManager.Get()->Get() : nullptr;
    if (slot == nullptr) break;
    // The connection is stored so that ClearGame can cut it. A slot comes back from the pool for
    // later words, and an old connection would make it report each drop twice. The handle lets the
    // callback do nothing if this object is gone.
    slotConnections_.push_back(slot->OnDropped.Connect([self](BoardItemLetter&) {
      if (auto* logic = self.Get()) logic->OnItemDropped();
    }));
    char name[16];
    std::snprintf(name, sizeof name, "%02d_item", k++);
    slot->object().SetName(name);
    boardItemLetterList.emplace_back(slot);
    slot->Init(character, LetterNumber(engine::text::ToLower(character)));
  }
  StartCoroutine(GridReposition(gridBoardLetter));
  // The default picture stands in until the word is solved, so the answer isn't given away.
  if (auto* frame = imageController.Get()) frame->SetTexture(defaultImageTexture);
  ToggleInteraction(true);
  if (auto* button = validateButton.Get()) button->SetIsEnabled(false);
  if (isFirst) EnableTutorialItem();
}

void GameLogic::EnableTutorialItem() {
  isFirst = false;
  const auto characters = engine::text::Characters(currentWordStr);
  if (characters.empty()) return;
  const std::string first = engine::text::ToLower(characters.front());
  Common::Interface::UITutorialItem* hint = nullptr;
  for (const auto& handle : lettersList) {
    ItemLetter* letter = handle.Get();
    if (letter != nullptr && engine::text::ToLower(letter->Letter()) == first)
      hint = letter->EnableTutorialItem();
  }
  if (hint == nullptr) return;
  for (const auto& handle : boardItemLetterList) {
    BoardItemLetter* slot = handle.Get();
    if (slot != nullptr && engine::text::ToLower(slot->Letter()) == first)
      hint->SetNext(slot->tutorialItem.Get());
  }
}

// Also runs after a reset: in a word of four letters, one emptied slot leaves 3 of 4, so the
// button is disabled and stops blinking.
void GameLogic::OnItemDropped() {
  int filled = 0;
  for (const auto& handle : boardItemLetterList) {
    if (const BoardItemLetter* slot = handle.Get(); slot != nullptr && !slot->Empty()) ++filled;
  }
  auto* button = validateButton.Get();
  if (button == nullptr) return;
  const bool full = filled == static_cast<int>(boardItemLetterList.size());
  button->SetIsEnabled(full);
  if (!full || button->IsBlinking()) {
    button->StopBlink(true);
  } else {
    button->Blink(kBlinkSize, -1);
  }
}

void GameLogic::CheckLetters() {
  bool right = true;
  // The loop goes on after the first mistake, so all wrong slots turn red together. An empty slot
  // counts as wrong too, as its dropped id of -1 matches no letter of the alphabet.
  for (const auto& handle : boardItemLetterList) {
    BoardItemLetter* slot = handle.Get();
    if (slot != nullptr && !slot->CheckLetter()) {
      slot->ResetLetter();
      right = false;
    }
  }
  if (auto* button = validateButton.Get()) {
    button->StopBlink(true);
    button->SetIsEnabled(false);
  }
  if (right) {
    if (auto* frame = imageController.Get()) frame->SetTexture(currentWorldId);
    ToggleInteraction(false);
    ResetGame();
  }
  if (auto* source = aSource.Get()) {
    const auto& clip = right ? goodClip : badClip;
    if (clip != nullptr) source->PlayOneShot(clip);
  }
}

void GameLogic::ToggleInteraction(bool enabled) {
  for (const auto& handle : lettersList) {
    if (ItemLetter* letter = handle.Get()) letter->SetIsEnabled(enabled);
  }
  if (auto* frame = imageController.Get()) frame->SetIsEnabled(enabled);
}

void GameLogic::ResetGame() {
  // Counts the words still to solve: with three words it goes to 2, 1 and then 0, which
  // OnSheepArrived reads as the end. The arrival is connected before the door opens, so it can't
  // be missed.
  --wordsToWin;
  const engine::Handle<GameLogic> self(this);
  if (auto* sheep = sheepController.Get()) {
    sheepConnection_ = sheep->OnAnimationEnd.Connect([self](SheepController&) {
      if (auto* logic = self.Get()) logic->OnSheepArrived();
    });
  }
  if (auto* door = doorController.Get()) door->OpenDoor();
}

void GameLogic::OnSheepArrived() {
  // Each connection serves one arrival; ResetGame makes a new one for the next solved word.
  sheepConnection_.Disconnect();
  if (wordsToWin <= 0) {
    if (auto* curtain = fadeEffect.Get()) curtain->FadeIn();
    if (auto* owner = activity.Get()) owner->MarkAsCompleted();
    return;
  }
  const engine::Handle<GameLogic> self(this);
  if (auto* sheep = sheepController.Get()) {
    // The board is cleared when the sheep is back at its start, while the door is told to close
    // without waiting for that.
    sheep->MovePlayerToInit([self] {
      if (auto* logic = self.Get()) logic->ClearGame();
    });
  }
  if (auto* door = doorController.Get()) door->CloseDoor();
}

// The slots are cut off and their pieces sent home before they go back to the pool, and the list
// is emptied before SetGame fills it again.
void GameLogic::ClearGame() {
  for (auto& connection : slotConnections_) connection.Disconnect();
  slotConnections_.clear();
  for (const auto& handle : boardItemLetterList) {
    BoardItemLetter* slot = handle.Get();
    if (slot == nullptr) continue;
    // The word's pieces go home, so a key letter with a limit never runs dry.
    slot->ReleaseSymbol();
    if (auto* pool = boardLetterManager.Get()) pool->Return(*slot);
  }
  boardItemLetterList.clear();
  ++currentWordCount;
  SetGame();
}

engine::Routine GameLogic::GridReposition(engine::Handle<engine::UIGrid> grid) {
  // Waits a frame so that the grid is laid out after the items added in this one. The grid is
  // passed as a handle and looked up after the wait, in case it has gone by then.
  co_await engine::NextFrame();
  if (auto* layout = grid.Get()) layout->Reposition();
}

}  // namespace a_1_3_3::Logic
