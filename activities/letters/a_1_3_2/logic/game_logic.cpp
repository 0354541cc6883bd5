/*
 * Drives one round per word, from checked data to the next word. Init checks and shuffles the
 * words, then SetGame deals the current one into header slots and SetFloorLetters spreads the same
 * letters over the floor. CheckLetter compares each letter the sheep meets with the slot at
 * currentLetter, and the last match hands over to the flock, whose callback reaches NextWord.
 * currentWordCounter picks the word, while currentLetter and itemLetterList belong to the current
 * word and are renewed together. The steps keep this order because each reads what the one before
 * stored.
 */
#include "activities/letters/a_1_3_2/logic/game_logic.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "activities/letters/a_1_3_2/logic/sheep_controller.h"
#include "activities/letters/a_1_3_2/logic/sheep_group_controller.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "engine/text/casing.h"
#include "engine/text/utf8.h"
#include "engine/tween/tween.h"
#include "framework/logic/activity_language.h"
#include "framework/scene/activity_kit.h"

namespace a_1_3_2::Logic {

namespace {

// Cuts at each comma and adds the rest after the last one, so there is one more entry than commas.
// "A,B" gives "A" at the comma, then start is 2 and "B" is the rest. Empty text gives one empty
// entry, and spaces are kept.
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

// Keeps the picture first, then slides out; the widget is changed only at the out point. Without
// an out point it returns with the picture stored but not displayed.
void ItemTexture::Init(engine::TexturePtr picture) {
  texture2D = std::move(picture);
  const auto* out = outPoint.Get();
  if (out == nullptr) return;
  engine::Transform& t = object().transform();
  // Stops a slide still under way, so two tweens never pull the frame to different points.
  engine::Tween::KillAll(t);
  const engine::Handle<ItemTexture> self(this);
  engine::Tween::To(t, engine::Prop::LocalPosition, out->transform().localPosition(), time)
      .OnComplete([self] {
        auto* frame = self.Get();
        if (frame == nullptr) return;
        // Reads the picture from the member when the slide ends, not from a copy taken at the
        // call, so the latest one is what appears.
        if (auto* widget = frame->texture.Get()) widget->SetMainTexture(frame->texture2D);
        if (const auto* in = frame->inPoint.Get()) {
          engine::Tween::To(frame->object().transform(), engine::Prop::LocalPosition,
                            in->transform().localPosition(), frame->time);
        }
      });
}

// Lists the handles set at run time (activity, header slots, first letter) as well as the scene's.
// A new handle member belongs here too.
void GameLogic::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(caseSwitcher);
  visitor(letterManager);
  visitor(itemTexture);
  visitor(grid);
  visitor(uiCounter);
  visitor(sheepController);
  visitor(sheepGroupController);
  visitor(locutionButton);
  visitor(counterAudio);
  visitor(uiTutorialItem);
  visitor(animatedText);
  visitor(floorLetterList);
  visitor(activity);
  visitor(itemLetterList);
  visitor(firstLetter);
}

// Stops at the first word that cannot be played and logs why. SetFloorLetters relies on this
// result: it has no message of its own for a word that does not fit.
bool GameLogic::CheckData(const std::vector<DataModel::WordData>& words) const {
  const std::string where = "Activity_1_3_2: config.xml, \"data\" ";
  if (words.empty()) {
    engine::log::Error(where + "has no word");
    return false;
  }
  const std::string language = activity.Get() != nullptr ? Common::Logic::AppLanguage(*activity.Get()) : "es";
  const std::size_t floor = floorLetterList.size();
  for (const auto& word : words) {
    const std::vector<std::string> letters =
        engine::text::Characters(engine::text::ToUpper(word.Text()[language]));
    const std::string name = "word " + std::to_string(word.Id());
    if (letters.empty()) {
      engine::log::Error(where + name + " has no text in \"" + language + "\"");
      return false;
    }
    if (letters.size() > floor) {
      engine::log::Error(where + name + " has " + std::to_string(letters.size()) +
                         " letters, more than the " + std::to_string(floor) + " places of the floor");
      return false;
    }
    // The set drops repeated alphabet entries, and erasing the word's letters leaves the usable
    // fillers. Repeated letters of the word still take a place each: "CASA" on a floor of 8 needs
    // 4 fillers, not 5. Entries are compared as written with upper-case letters.
    std::set<std::string> fillers(alphabetChar.begin(), alphabetChar.end());
    for (const std::string& letter : letters) fillers.erase(letter);
    if (letters.size() + fillers.size() < floor) {
      engine::log::Error(where + name + ": the alphabet has " + std::to_string(fillers.size()) +
                         " other letters, too few to fill the floor's " +
                         std::to_string(floor - letters.size()) + " other places");
      return false;
    }
  }
  return true;
}

bool GameLogic::Init(std::vector<DataModel::WordData> words, const std::string& alphabet,
                     Common::Logic::Activity& owner) {
  // Set before CheckData, which takes the language from the activity; alphabetChar must be filled
  // by then too.
  activity = &owner;
  if (auto* text = animatedText.Get()) text->SetText(owner.Text("ui_animated_text").value_or(""));
  alphabetChar = SplitAtCommas(alphabet);
  if (!CheckData(words)) {
    owner.Return();
    return false;
  }
  wordsList = std::move(words);
  engine::random::SortByNewGuid(wordsList);
  // Counts the words still to finish, while currentWordCounter counts up through the shuffled
  // list.
  wordsToWinInt = static_cast<int>(wordsList.size());
  if (auto* counter = uiCounter.Get()) counter->SetValue(0, true);
  gameIsFinished = false;
  SetGame();
  return true;
}

// Needs itemLetterList empty and currentWordCounter inside wordsList. NextWord sees to both: it
// clears the list and returns early when no word is left.
void GameLogic::SetGame() {
  auto* owner = activity.Get();
  if (owner == nullptr) return;
  const DataModel::WordData& word = wordsList[static_cast<std::size_t>(currentWordCounter)];
  const std::string language = Common::Logic::AppLanguage(*owner);
  if (auto* button = locutionButton.Get()) button->SetClip(owner->Audio(word.Locution()[language]));
  currentWordStr = engine::text::ToUpper(word.Text()[language]);
  currentLetters = engine::text::Characters(currentWordStr);
  for (std::size_t k = 0; k < currentLetters.size(); ++k) {
    ItemLetter* slot = letterManager.Get() != nullptr ? letterManager->Get() : nullptr;
    if (slot == nullptr) continue;
    char name[16];
    // The zero padding keeps the names in letter order when sorted as text: "02_item" comes before
    // "10_item", where "2_item" would not.
    std::snprintf(name, sizeof name, "%02d_item", static_cast<int>(k));
    slot->object().SetName(name);
    slot->Init(currentLetters[k]);
    itemLetterList.emplace_back(slot);
  }
  // Comes after the slots are filled, so the switcher and the grid work on this word's labels.
  if (auto* switcher = caseSwitcher.Get()) {
    if (auto* layout = grid.Get()) {
      for (auto* pair : layout->object().GetComponentsInChildren<Common::Interface::UIMultipleLabel>()) {
        switcher->Add(*pair);
      }
      layout->SetEnabled(true);
      layout->Reposition();
    }
    switcher->Refresh();
  }
  SetFloorLetters();
  if (auto* frame = itemTexture.Get()) frame->Init(owner->Texture(std::to_string(word.Id())));
  currentLetter = 0;
}

// Places are switched on first, then labelled. The list starts as the word's letters, repeats
// included, and is topped up to the number of places.
void GameLogic::SetFloorLetters() {
  for (const auto& handle : floorLetterList) {
    if (auto* place = handle.Get(); place != nullptr && !place->object().activeInHierarchy()) {
      place->object().SetActive(true);
    }
  }
  std::vector<std::string> working = currentLetters;
  // Fillers are drawn among the entries not on the floor yet, so they never repeat each other or a letter
  // of the word, and the draw always ends (the data was checked to hold enough).
  while (working.size() < floorLetterList.size()) {
    const auto pick = Common::Kit::PickFree(alphabetChar.size(), [&working, this](std::size_t i) {
      return std::find(working.begin(), working.end(), alphabetChar[i]) == working.end();
    });
    if (!pick) break;
    working.push_back(alphabetChar[*pick]);
  }
  // Without this shuffle the word would lie spelled out in order on the first places.
  engine::random::SortByNewGuid(working);
  for (std::size_t i = 0; i < floorLetterList.size() && i < working.size(); ++i) {
    if (auto* place = floorLetterList[i].Get()) place->SetLabel(working[i]);
  }
  // Only the first word links the tutorial to a floor letter. If its first letter lies on several
  // places, the first in list order is taken.
  if (currentWordCounter != 0 || currentLetters.empty()) return;
  for (const auto& handle : floorLetterList) {
    FloorLetter* place = handle.Get();
    if (place == nullptr || place->Letter() != currentLetters.front()) continue;
    firstLetter = place;
    if (auto* hint = uiTutorialItem.Get()) hint->SetNext(place->TutorialItem());
    break;
  }
}

// Compares the letters' text, not the places, so with "CASA" either "A" on the floor fills the
// second slot. Once currentLetter has reached the number of slots, further contacts are ignored
// until SetGame resets it.
void GameLogic::CheckLetter(FloorLetter& floorLetter) {
  if (currentLetter >= static_cast<int>(itemLetterList.size())) return;
  ItemLetter* slot = itemLetterList[static_cast<std::size_t>(currentLetter)].Get();
  if (slot == nullptr) return;
  if (floorLetter.Letter() != slot->Letter()) {
    if (auto* sheep = sheepController.Get()) sheep->PlaySheepBleat();
    return;
  }
  floorLetter.MoveToHeader(*slot);
  // Tested before the increment below: with four slots the last letter has currentLetter 3, and 3
  // + 1 equals 4.
  if (currentLetter + 1 == static_cast<int>(itemLetterList.size())) WordComplete();
  if (auto* place = firstLetter.Get()) {
    if (auto* hint = place->TutorialItem()) hint->Hide();
  }
  ++currentLetter;
  if (auto* flock = sheepGroupController.Get()) flock->Jump();
}

// Takes control away before the flock's tween moves the sheep. NextWord is reached only through
// the callback, after the sheep has joined the flock and the flock has run off.
void GameLogic::WordComplete() {
  auto* sheep = sheepController.Get();
  if (sheep != nullptr) {
    sheep->Stop();
    sheep->SetCanMove(false);
  }
  const engine::Handle<GameLogic> self(this);
  if (auto* flock = sheepGroupController.Get()) {
    flock->MoveMainSheepToGroup([self] {
      if (auto* logic = self.Get()) logic->NextWord();
    });
  }
}

void GameLogic::ShowUiCounter() {
  if (auto* counter = uiCounter.Get()) counter->SetValue(counter->GetValue() + 1, true);
  if (auto* source = counterAudio.Get()) source->Play();
}

// Moves both counters together: with three words, the first call leaves 2 to win and index 1, and
// the third leaves 0 and ends the game before index 3 could be read.
void GameLogic::NextWord() {
  --wordsToWinInt;
  ++currentWordCounter;
  if (wordsToWinInt <= 0) {
    if (auto* text = animatedText.Get()) text->Show(kTextTime);
    // Set before control goes back to the flock, which asks GameIsFinished right after this
    // callback to decide whether to walk in again.
    gameIsFinished = true;
    if (auto* owner = activity.Get()) {
      owner->MarkAsCompleted();
      owner->Return();
    }
    return;
  }
  ShowUiCounter();
  // The slots go back to the pool before SetGame takes new ones, and the list is cleared so that
  // index 0 is the new word's first slot.
  if (auto* pool = letterManager.Get()) {
    for (const auto& handle : itemLetterList) {
      if (auto* slot = handle.Get()) pool->Return(*slot);
    }
  }
  itemLetterList.clear();
  SetGame();
}

}  // namespace a_1_3_2::Logic
