/*
 * Runs the memory game: loads the feelings, deals the pairs over the cards at random and judges
 * each word and face chosen. Colliders decide whose turn it is: a word press opens the faces, a
 * face press closes them, and RightPair or WrongPair reopens the words after its waits, so one
 * pair is in play at a time. currentAudioId carries the chosen word from the first press through
 * those waits. The first move is guided: pair 1 alone can be pressed.
 */
#include "activities/feelings/a_6_2_3/logic/activity_6_2_3.h"

#include <string>
#include <utility>

#include "activities/feelings/a_6_2_3/interface/card.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "framework/interface/game_feedback.h"

namespace a_6_2_3::Logic {

namespace {
constexpr std::string_view kDataRoot = "feelings";
constexpr std::string_view kEndTextId = "ui_completed";
constexpr float kAnimatedTextTime = 1;
}  // namespace

// Static, so it is shared by all instances and outlives them; Deal empties it. It keeps the pair
// numbers in the order they were found.
std::vector<int> Activity_6_2_3::PairsMatched;

void Activity_6_2_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(audioGrid);
  visitor(faceGrid);
  visitor(animatedText);
  visitor(audioCards);
  visitor(faceCards);
}

// The order of the cards in these two lists gives the places used later, such as audioTutorialPos,
// so the lists must not be reordered after the deal.
void Activity_6_2_3::OnActivityLoaded() {
  audioCards.clear();
  faceCards.clear();
  if (const auto* grid = audioGrid.Get()) {
    for (auto* card : grid->GetComponentsInChildren<Interface::AudioCard>(false))
      audioCards.emplace_back(card);
  }
  if (const auto* grid = faceGrid.Get()) {
    for (auto* card : grid->GetComponentsInChildren<Interface::FaceCard>(false)) faceCards.emplace_back(card);
  }
  if (auto* text = animatedText.Get()) text->SetText(Text(kEndTextId).value_or(""));
  // The data may arrive after the activity is gone, so the callback holds a handle and gives up
  // when it is empty.
  engine::Handle<Activity_6_2_3> self(this);
  LoadCustomData<DataModel::FeelingsData>(std::string(kDataRoot), [self](DataModel::FeelingsData feelings) {
    Activity_6_2_3* activity = self.Get();
    if (activity == nullptr) return;
    activity->feelingsData = std::move(feelings);
    if (activity->Playable()) activity->Deal();
  });
}

// More feelings or cards than numCards are accepted, fewer are not. With numCards 6 a totalPairs
// of 7 is refused, since currentPairs could reach no more than 6.
bool Activity_6_2_3::Playable() const {
  const int feelings = static_cast<int>(feelingsData.feeelings.size());
  const int words = static_cast<int>(audioCards.size());
  const int faces = static_cast<int>(faceCards.size());
  if (feelings >= numCards && words >= numCards && faces >= numCards && totalPairs <= numCards &&
      totalPairs >= 1) {
    return true;
  }
  // A pair that cannot be dealt could never be found: the game would not end.
  Common::Logic::LeaveUnplayable("Activity_6_2_3: \"" + GetConfigPath(category, level, id) + "\" has " +
                                 std::to_string(feelings) + " <feeling> under <feelings> for " +
                                 std::to_string(numCards) + " pairs on " + std::to_string(words) +
                                 " word cards and " + std::to_string(faces) + " face cards");
  return false;
}

void Activity_6_2_3::Deal() {
  engine::Handle<Activity_6_2_3> self(this);
  // Dropping the old connections first keeps a second deal from handling each press twice.
  connections_.clear();
  for (const auto& handle : audioCards) {
    auto* card = handle.Get();
    card->ResetCard();
    connections_.emplace_back(card->OnAudioSelected.Connect([self](Interface::AudioCard& sender) {
      if (auto* activity = self.Get()) activity->OnAudioSelected(sender);
    }));
  }
  for (const auto& handle : faceCards) {
    auto* card = handle.Get();
    card->ResetCard();
    connections_.emplace_back(card->OnFaceSelected.Connect([self](Interface::FaceCard& sender) {
      if (auto* activity = self.Get()) activity->OnFaceSelected(sender);
    }));
  }
  currentPairs = 0;
  PairsMatched.clear();
  const std::string language = LanguageCode();
  std::string dealt;
  // Every card was reset above, so all places start with identifier 0, which means free; that is
  // why c starts at 1. Pair 3 takes feeelings[2] and the texture "3".
  for (int c = 1; c <= numCards; ++c) {
    // Among the cards of the first numCards places still free.
    const auto word = engine::random::PickFree(static_cast<std::size_t>(numCards), [this](std::size_t i) {
      return audioCards[i]->Identifier() == 0;
    });
    const auto faceAt = engine::random::PickFree(static_cast<std::size_t>(numCards), [this](std::size_t i) {
      return faceCards[i]->Identifier() == 0;
    });
    if (!word || !faceAt) break;
    // Places are logged from 1: " 4/2" stands for word card index 3 and face card index 1.
    dealt += " " + std::to_string(*word + 1) + "/" + std::to_string(*faceAt + 1);
    const auto& feeling = feelingsData.feeelings[static_cast<std::size_t>(c - 1)];
    audioCards[*word]->SetCard(c, Audio(feeling.locution[language]));
    faceCards[*faceAt]->SetCard(c, Texture(std::to_string(c)));
    if (c == 1) {
      if (auto* hint = audioCards[*word]->TutorialItem()) hint->Show();
      audioTutorialPos = static_cast<int>(*word);
      faceTutorialPos = static_cast<int>(*faceAt);
    }
  }
  // Says where each pair lies, for whoever follows a game from its log.
  engine::log::Info("Activity_6_2_3: the pairs' word and face cards, pair 1 on:" + dealt);
  // ResetCard switched every collider on. They all go off again here, and then the word of pair 1
  // is opened by itself for the guided first move.
  ToggleAudioCards(false);
  ToggleFaceCards(false);
  if (audioTutorialPos >= 0) {
    auto* first = audioCards[static_cast<std::size_t>(audioTutorialPos)].Get();
    first->EnableCollider(true);
    first->Lighten(true);
  }
}

int Activity_6_2_3::GetAudioPosition(int pair) const {
  for (std::size_t i = 0; i < audioCards.size(); ++i) {
    if (audioCards[i]->Identifier() == pair) return static_cast<int>(i);
  }
  return -1;
}

void Activity_6_2_3::ToggleAudioCards(bool enabled) {
  for (const auto& handle : audioCards) {
    if (auto* card = handle.Get()) {
      card->EnableCollider(enabled);
      card->Lighten(enabled);
    }
  }
}

void Activity_6_2_3::ToggleFaceCards(bool enabled) {
  for (const auto& handle : faceCards) {
    if (auto* card = handle.Get()) {
      card->EnableCollider(enabled);
      card->Lighten(enabled);
    }
  }
}

// The pressed card is passed over: it stays bright, and its collider, switched off by its own
// OnClick, stays off.
void Activity_6_2_3::ToggleAudioCards(bool enabled, const Interface::AudioCard& sender) {
  for (const auto& handle : audioCards) {
    auto* card = handle.Get();
    if (card == nullptr || card->Identifier() == sender.Identifier()) continue;
    card->EnableCollider(enabled);
    card->Lighten(enabled);
  }
}

void Activity_6_2_3::ToggleFaceCards(bool enabled, const Interface::FaceCard& sender) {
  for (const auto& handle : faceCards) {
    auto* card = handle.Get();
    if (card == nullptr || card->Hidden() || card->Identifier() == sender.Identifier()) continue;
    card->EnableCollider(enabled);
    card->Lighten(enabled);
  }
}

void Activity_6_2_3::OnAudioSelected(Interface::AudioCard& sender) {
  currentAudioId = sender.Identifier();
  if (audioTutorialPos >= 0) {
    if (auto* hint = audioCards[static_cast<std::size_t>(audioTutorialPos)]->TutorialItem()) hint->Hide();
  }
  // Deal left every face closed, so opening this one alone means the first pair cannot go wrong.
  // For later words all the faces open. They open at the press, before the word card has turned.
  if (currentAudioId == 1 && faceTutorialPos >= 0) {
    auto* face = faceCards[static_cast<std::size_t>(faceTutorialPos)].Get();
    face->EnableCollider(true);
    face->Lighten(true);
    if (auto* hint = face->TutorialItem()) hint->Show();
  } else {
    ToggleAudioCards(false, sender);
    ToggleFaceCards(true);
  }
}

// With the words already closed, no card takes a press from here until RightPair or WrongPair
// reopens the words.
void Activity_6_2_3::OnFaceSelected(Interface::FaceCard& sender) {
  ToggleFaceCards(false, sender);
  if (sender.Identifier() == 1) {
    if (auto* hint = sender.TutorialItem()) hint->Hide();
  }
  engine::Handle<Interface::FaceCard> face(&sender);
  if (sender.Identifier() != currentAudioId) {
    StartCoroutine("WrongPair", WrongPair(face));
  } else {
    // Counted now but compared with totalPairs only after RightPair's waits; no other match can
    // come in between.
    PairsMatched.push_back(sender.Identifier());
    ++currentPairs;
    StartCoroutine("RightPair", RightPair(face));
  }
}

engine::Routine Activity_6_2_3::EnableAudioCards(float delay) {
  co_await engine::WaitSeconds(delay);
  ToggleAudioCards(true);
}

engine::Routine Activity_6_2_3::WrongPair(engine::Handle<Interface::FaceCard> face) {
  co_await engine::WaitSeconds(turnWaitTime);
  Common::Logic::PlayFeedback(object().GetComponent<engine::AudioSource>(), wrongClip);
  // Runs beside this routine, so toggleWaitTime and lightenWaitTime both count from here. It
  // brightens every word card, so the wrong word ends dim only if lightenWaitTime is the longer.
  StartCoroutine("EnableAudioCards", EnableAudioCards(toggleWaitTime));
  // The words are still closed at this point, so currentAudioId still names the word of this pair.
  const int at = GetAudioPosition(currentAudioId);
  Interface::AudioCard* word = at >= 0 ? audioCards[static_cast<std::size_t>(at)].Get() : nullptr;
  if (word != nullptr) word->Turn();
  if (auto* card = face.Get()) card->Turn();
  co_await engine::WaitSeconds(lightenWaitTime);
  if (word != nullptr) word->Lighten(false);
  if (auto* card = face.Get()) card->Lighten(false);
}

engine::Routine Activity_6_2_3::RightPair(engine::Handle<Interface::FaceCard> face) {
  co_await engine::WaitSeconds(hideWaitTime);
  Common::Logic::PlayFeedback(object().GetComponent<engine::AudioSource>(), okClip);
  const int at = GetAudioPosition(currentAudioId);
  if (at >= 0) audioCards[static_cast<std::size_t>(at)]->Hide();
  if (auto* card = face.Get()) card->Hide();
  // Lets the sound finish, or goes straight on without a clip, before the words reopen. The faces
  // stay closed until a word is pressed.
  co_await engine::WaitSeconds(okClip ? okClip->Length() : 0.f);
  ToggleAudioCards(true);
  // The game can end with cards left: with totalPairs 4 and numCards 6 it stops after the fourth
  // match.
  if (currentPairs == totalPairs) {
    if (auto* text = animatedText.Get()) text->Show(kAnimatedTextTime);
    MarkAsCompleted();
    Return();
  }
}

}  // namespace a_6_2_3::Logic
