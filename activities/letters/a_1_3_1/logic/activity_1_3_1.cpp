/*
 * Deals the loaded words and sounds onto two sets of cards and judges each answer until every pair
 * is found. OnActivityLoaded starts the read, whose callback stores the data and runs SetUp; from
 * then on the cards' events drive the game. Selecting a word records it in wordSelected and opens
 * the sound cards, selecting a sound compares its id with that, and coroutines space out the
 * sounds, the turning back and the reopening of the words. After the last pair, events carry
 * control from the cars to the sheep, whose leaving ends the activity.
 */
#include "activities/letters/a_1_3_1/logic/activity_1_3_1.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/text/casing.h"
#include "framework/logic/activity_language.h"
#include "framework/scene/activity_kit.h"

namespace a_1_3_1::Logic {

namespace {

bool Matched(int id) {
  const auto& matched = Interface::CardController::PairsMatched();
  return std::find(matched.begin(), matched.end(), id) != matched.end();
}

}  // namespace

void Activity_1_3_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(wordCards);
  visitor(audioCards);
  visitor(carsParent);
  visitor(caseSwitcher);
  visitor(sheepController);
  visitor(vehicles);
  visitor(sheep);
}

void Activity_1_3_1::Awake() {
  Activity::Awake();
  if (auto* cars = carsParent.Get()) {
    for (Interface::Car* car : cars->GetComponentsInChildren<Interface::Car>(true))
      vehicles.emplace_back(car);
  }
  // The sheep's walking part is looked up on the controller's object, so both components have to
  // sit there.
  if (auto* walker = sheepController.Get()) sheep = walker->object().GetComponent<Interface::Sheep>();
}

void Activity_1_3_1::OnActivityLoaded() {
  // Hidden until SetUp has dealt the cards, so the case cannot be switched on cards that have no
  // word yet.
  if (auto* switcher = caseSwitcher.Get()) switcher->object().SetActive(false);
  // The read finishes later, when the activity may be gone; the callback goes through a handle and
  // does nothing if it is.
  const engine::Handle<Activity_1_3_1> self(this);
  LoadCustomData<DataModel::AudiosGroupData>(std::string(DataModel::AudiosGroupData::kXmlRoot),
                                             [self](DataModel::AudiosGroupData read) {
                                               Activity_1_3_1* activity = self.Get();
                                               if (activity == nullptr) return;
                                               activity->audiosData = std::move(read);
                                               activity->SetUp();
                                             });
}

bool Activity_1_3_1::CheckData() const {
  const std::string where = "Activity_1_3_1: ";
  // Clamped before the cast, since a negative int would become a huge size_t. A totalPairs of -1
  // gives 0 here and is still refused by the test for less than one pair.
  const auto pairs = static_cast<std::size_t>(std::max(totalPairs, 0));
  if (totalPairs < 1 || wordCards.size() < pairs || audioCards.size() < pairs) {
    engine::log::Error(where + "the scene has " + std::to_string(wordCards.size()) + " word cards and " +
                       std::to_string(audioCards.size()) + " sound cards for " + std::to_string(totalPairs) +
                       " pairs");
    return false;
  }
  if (audiosData.audios.size() < pairs) {
    engine::log::Error(where + "config.xml, \"audios_group\" has " +
                       std::to_string(audiosData.audios.size()) + " words, fewer than the " +
                       std::to_string(totalPairs) + " pairs");
    return false;
  }
  return true;
}

void Activity_1_3_1::SetUp() {
  wordCase = Var("wordCase").AsBool();
  auto* switcher = caseSwitcher.Get();
  if (switcher != nullptr) {
    if (wordCase) {
      switcher->ToUpper();
    } else {
      switcher->ToLower();
    }
  }
  // Checked before any dealing, because the loop below indexes the cards and the words up to
  // totalPairs - 1 without testing the bounds.
  if (!CheckData()) {
    Return();
    return;
  }
  currentPair = 0;
  // The list is reached through the class and not through one card, so numbers left from an
  // earlier run would count as found and keep their cards disabled.
  Interface::CardController::PairsMatched().clear();
  ToggleWordCards(false);
  ToggleAudioCards(false);
  const engine::Handle<Activity_1_3_1> self(this);
  for (const auto& handle : wordCards) {
    if (auto* card = handle.Get()) {
      connections.push_back(card->OnSelected.Connect([self](Interface::CardController& sender) {
        if (auto* activity = self.Get()) activity->OnWordCardSelected(sender);
      }));
    }
  }
  for (const auto& handle : audioCards) {
    if (auto* card = handle.Get()) {
      connections.push_back(card->OnSelected.Connect([self](Interface::CardController& sender) {
        if (auto* activity = self.Get()) activity->OnAudioCardSelected(sender);
      }));
    }
  }
  invisibleCars = 0;
  for (const auto& handle : vehicles) {
    if (auto* car = handle.Get()) {
      connections.push_back(car->IsCarInvisible.Connect([self](Interface::Car&) {
        if (auto* activity = self.Get()) activity->OnCarInvisible();
      }));
    }
  }
  if (auto* walker = sheep.Get()) {
    connections.push_back(walker->IsSheepInvisible.Connect([self](Interface::Sheep&) {
      if (auto* activity = self.Get()) activity->OnSheepInvisible();
    }));
  }
  // Reset before the deal: the draws below accept only a card whose id is 0.
  for (const auto& card : wordCards) {
    if (auto* c = card.Get()) c->ResetCard();
  }
  for (const auto& card : audioCards) {
    if (auto* c = card.Get()) c->ResetCard();
  }
  const std::string language = Common::Logic::AppLanguage(*this);
  // Without a switcher the words are written in upper case, whatever wordCase says.
  const bool upper = switcher == nullptr || switcher->Upper();
  for (int i = 0; i < totalPairs; ++i) {
    // Pair numbers start at 1 because an id of 0 marks a free card. With 8 pairs, i = 0 becomes
    // pair 1 and i = 7 pair 8.
    const int n = i + 1;
    // Word and sound get separate draws, so a pair's two cards need not share a position; the
    // number n alone ties them together.
    const std::size_t e = GetRandomWordPosition();
    const std::size_t f = GetRandomAudioPosition();
    const DataModel::AudioData& entry = audiosData.audios[static_cast<std::size_t>(i)];
    const std::string text = entry.text[language];
    wordCards[e]->SetCard(Common::Interface::TextCaseSwitcher::ToCase(
                              text, upper ? Common::Interface::TextCaseSwitcher::Case::Upper
                                          : Common::Interface::TextCaseSwitcher::Case::Lower),
                          n);
    audioCards[f]->SetCard(Audio(entry.locution[language]), n);
    // Remembers where the sound of pair 1 went, for the guided answer in OnWordCardSelected.
    if (i == 0) firstAudio = f;
  }
  if (switcher != nullptr) switcher->object().SetActive(true);
}

std::size_t Activity_1_3_1::GetRandomWordPosition() const {
  // Drawn among the cards still free: the draw ends, and the data was checked to fit the cards.
  const auto pick = Common::Kit::PickFree(static_cast<std::size_t>(totalPairs), [this](std::size_t i) {
    return wordCards[i].Get() != nullptr && wordCards[i]->Id() == 0;
  });
  return pick.value_or(0);
}

std::size_t Activity_1_3_1::GetRandomAudioPosition() const {
  const auto pick = Common::Kit::PickFree(static_cast<std::size_t>(totalPairs), [this](std::size_t i) {
    return audioCards[i].Get() != nullptr && audioCards[i]->Id() == 0;
  });
  return pick.value_or(0);
}

// Finds a word card by its pair number, not by its position in wordCards, and gives null when no
// card has that number.
Interface::WordCard* Activity_1_3_1::GetWordCard(int index) const {
  for (const auto& card : wordCards) {
    if (card.Get() != nullptr && card->Id() == index) return card.Get();
  }
  return nullptr;
}

void Activity_1_3_1::ToggleWordCards(bool enabled) {
  for (const auto& card : wordCards) {
    // Enabling passes over the pairs already found; disabling reaches every card.
    if (auto* c = card.Get()) c->SetIsEnabled(enabled && !Matched(c->Id()));
  }
}

void Activity_1_3_1::ToggleAudioCards(bool enabled) {
  for (const auto& card : audioCards) {
    if (auto* c = card.Get()) c->SetIsEnabled(enabled && !Matched(c->Id()));
  }
}

void Activity_1_3_1::OnWordCardSelected(Interface::CardController& sender) {
  // The word of pair 1 is guided: its sound card shows the hint and is the only one enabled. All
  // sound cards are disabled first, or the others could still be tapped.
  if (sender.Id() == 1 && firstAudio < audioCards.size()) {
    Interface::AudioCard* first = audioCards[firstAudio].Get();
    if (first != nullptr && first->TutorialItem() != nullptr) first->TutorialItem()->object().SetActive(true);
    ToggleAudioCards(false);
    if (first != nullptr) first->SetIsEnabled(true);
  } else {
    ToggleAudioCards(true);
  }
  wordSelected = sender.Id();
  // One word at a time: the word cards stay closed until EnableWordCards runs after the answer.
  ToggleWordCards(false);
}

void Activity_1_3_1::OnAudioCardSelected(Interface::CardController& sender) {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (sender.Id() == wordSelected) {
    // Only the clip is chosen here; PairOk plays it half a second later.
    if (source != nullptr) source->SetClip(okClip);
    StartCoroutine("PairOk", PairOk());
    ++currentPair;
    // Recorded before the word cards reopen, so that ToggleWordCards leaves this pair closed. With
    // 8 pairs, the seventh match makes currentPair 7 and play goes on; the eighth makes it 8 and
    // starts the ending.
    Interface::CardController::PairsMatched().push_back(wordSelected);
    if (currentPair < totalPairs) {
      StartCoroutine("EnableWordCards", EnableWordCards(kOkEnableTime));
    } else {
      for (const auto& car : vehicles) {
        if (auto* c = car.Get()) c->SetDisappear(true);
      }
      // The activity counts as completed now, while the return to the menus waits for the cars and
      // the sheep to leave.
      MarkAsCompleted();
    }
  } else {
    if (source != nullptr) source->SetClip(wrongClip);
    StartCoroutine("PairWrong", PairWrong());
    auto* card = dynamic_cast<Interface::AudioCard*>(&sender);
    // After a wrong tap the sound plays and the cars stop at 0.75 s, the cards turn back at 1 s,
    // and the words reopen 1.75 s after that, 2.75 s in all.
    StartCoroutine("AudioWrong", AudioWrong(engine::Handle<Interface::AudioCard>(card)));
  }
  // Closed after a right and a wrong answer alike; the next word selected opens them again.
  ToggleAudioCards(false);
}

engine::Routine Activity_1_3_1::PairOk() {
  co_await engine::WaitSeconds(okTime);
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
}

engine::Routine Activity_1_3_1::PairWrong() {
  co_await engine::WaitSeconds(wrongTime);
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  for (const auto& car : vehicles) {
    if (auto* c = car.Get()) c->Stop();
  }
}

engine::Routine Activity_1_3_1::AudioWrong(engine::Handle<Interface::AudioCard> sender) {
  co_await engine::WaitSeconds(kTurnBackTime);
  if (auto* word = GetWordCard(wordSelected)) word->ChangeToNoSelected();
  // The sender comes as a handle because the card could disappear during the wait.
  if (auto* card = sender.Get()) card->ChangeToNoSelected();
  StartCoroutine("EnableWordCards", EnableWordCards(kWrongEnableTime));
}

engine::Routine Activity_1_3_1::EnableWordCards(float time) {
  co_await engine::WaitSeconds(time);
  ToggleWordCards(true);
}

void Activity_1_3_1::OnCarInvisible() {
  ++invisibleCars;
  // Counts events, not cars, so it relies on each car reporting once. With four cars the first
  // three reports return here and the fourth starts the bird and the sheep.
  if (invisibleCars != static_cast<int>(vehicles.size())) return;
  if (auto* source = object().GetComponent<engine::AudioSource>()) {
    source->SetClip(birdClip);
    source->Play();
  }
  if (auto* walker = sheepController.Get()) walker->Play(0, true, true);
  if (auto* walker = sheep.Get()) walker->SetMove(true);
}

void Activity_1_3_1::OnSheepInvisible() { Return(); }

}  // namespace a_1_3_1::Logic
