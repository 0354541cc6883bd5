/*
 * Builds the alphabet board from its data and keeps the example word in the chosen case. Loading
 * the activity requests the data; its arrival runs BuildBoard, which splits the two texts, fills
 * one pooled tile per letter and lays the grid out a frame later. From then on the tiles drive it:
 * a tap calls SetWord and records the last animation here. The case switcher calls OnStateChanged,
 * which writes the displayed word again. The texts are looked up by the culture's full name, the
 * animations by its two-letter code.
 */
#include "activities/letters/a_1_2_1/logic/activity_1_2_1.h"

#include <optional>
#include <string>

#include "activities/letters/a_1_2_1/logic/animations_controller.h"
#include "activities/letters/a_1_2_1/logic/grid_controller.h"
#include "activities/letters/a_1_2_1/logic/item_animation.h"
#include "activities/letters/a_1_2_1/logic/item_letter.h"
#include "engine/log/log.h"
#include "engine/text/casing.h"
#include "engine/text/culture.h"
#include "engine/text/strings.h"
#include "foundation/locale/locale_manager.h"
#include "framework/interface/ui_multiple_label.h"

namespace a_1_2_1::Logic {

namespace {

// The app's current culture; a scene running without the shell has none, and then the activity's own
// texts decide, as they decide the language folder its clips and pictures came from.
std::optional<engine::text::Culture> CultureOf(const Activity_1_2_1& activity) {
  if (auto culture = LocaleManager::CurrentCulture()) return culture;
  return activity.CurrentCulture();
}

}  // namespace

void Activity_1_2_1::Awake() {
  Activity::Awake();
  if (auto* label = wordLabel.Get()) label->SetText("");
}

std::string Activity_1_2_1::CurrentLanguage() const {
  const auto culture = CultureOf(*this);
  return culture ? std::string(culture->TwoLetterCode()) : std::string();
}

void Activity_1_2_1::OnActivityLoaded() {
  // Both callbacks may run after this call has returned, so they hold a handle and look the
  // activity up again instead of capturing `this`.
  engine::Handle<Activity_1_2_1> self(this);
  LoadCustomData<DataModel::ABCData>(std::string(DataModel::ABCData::kXmlRoot),
                                     [self](DataModel::ABCData abc) {
                                       if (Activity_1_2_1* activity = self.Get()) activity->BuildBoard(abc);
                                     });
  if (TextCaseSwitcher* switcher = textWitcher.Get()) {
    stateChanged_ = switcher->OnStateChanged.Connect([self](TextCaseSwitcher& sender) {
      if (Activity_1_2_1* activity = self.Get()) activity->OnStateChanged(sender);
    });
  }
}

void Activity_1_2_1::BuildBoard(const DataModel::ABCData& abc) {
  const auto culture = CultureOf(*this);
  const std::string cultureName = culture ? std::string(culture->Name()) : std::string();
  const std::string language = culture ? std::string(culture->TwoLetterCode()) : std::string();
  alphabet = abc.Alphabet()[cultureName];
  alphabetCharList = engine::text::Split(alphabet, ',');
  words = abc.Words()[cultureName];
  wordsList = engine::text::Split(words, ',');
  if (wordsList.size() < alphabetCharList.size()) {
    engine::log::Warning("Activity_1_2_1: " + std::to_string(alphabetCharList.size()) + " letters but " +
                         std::to_string(wordsList.size()) + " words in '" + cultureName +
                         "'; the letters without one show no word");
  }

  GridController* pool = gridController.Get();
  if (pool == nullptr) {
    engine::log::Error("Activity_1_2_1: no grid controller, the board stays empty");
  }
  // Letters and words are paired by position: with "A,B,C" and "abeja,ballena" the third tile gets
  // an empty word, and a tap on it clears the label. Words beyond the last letter are ignored.
  for (std::size_t i = 0; pool != nullptr && i < alphabetCharList.size(); ++i) {
    const std::string& entry = alphabetCharList[i];
    ItemLetter* tile = pool->Get();
    // Stops the filling only: the tiles already made stay, and completion and layout still follow.
    if (tile == nullptr) break;  // the pool has logged why
    pool->AddItemLetter(*tile);
    if (TextCaseSwitcher* switcher = caseSwitcher.Get()) {
      if (auto* pair = tile->object().GetComponent<Common::Interface::UIMultipleLabel>())
        switcher->Add(*pair);
    }
    ItemAnimation* animation = nullptr;
    if (const AnimationsController* animations = animationsController.Get()) {
      animation = animations->Find(entry, language);
    }
    if (animation == nullptr) {
      engine::log::Warning("Activity_1_2_1: the letter '" + entry + "' has no animation in '" + language +
                           "'; its tile shows none");
    }
    // The same entry serves as the displayed text and as the id, so an entry's spelling also
    // decides which clip a tap asks for.
    tile->Init(entry, entry, *this, *pool, animation, i < wordsList.size() ? wordsList[i] : std::string());
  }

  MarkAsCompleted();
  StartCoroutine("GridReposition", GridReposition());
}

engine::Routine Activity_1_2_1::GridReposition() {
  co_await engine::NextFrame();
  if (engine::UIGrid* layout = grid.Get()) layout->Reposition();
}

void Activity_1_2_1::SetWord(std::string_view text) {
  const TextCaseSwitcher* switcher = textWitcher.Get();
  if (switcher != nullptr && switcher->Upper()) {
    if (auto* label = wordLabel.Get()) label->SetText(engine::text::ToUpper(text));
    return;
  }
  // Reached without a switcher too, so a missing one means title case.
  ToTitleCase(text);
}

void Activity_1_2_1::ToTitleCase(std::string_view mText) {
  if (auto* label = wordLabel.Get()) label->SetText(engine::text::UpperFirstLowerRest(mText));
}

void Activity_1_2_1::OnStateChanged(TextCaseSwitcher& /*sender*/) {
  // The word is taken from the label itself, so going from "ABEJA" gives "Abeja". The copy is
  // needed because SetWord changes the label that the text is read from.
  if (const auto* label = wordLabel.Get()) SetWord(std::string(label->text()));
}

void Activity_1_2_1::Dispose() {
  Activity::Dispose();
  stateChanged_.Disconnect();
}

}  // namespace a_1_2_1::Logic
