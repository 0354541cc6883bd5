/*
 * Runs the sound memory from loading its songs to the applause. Deal subscribes to the cards,
 * spreads the fragments over them and opens the guided card; from then on taps drive the game.
 * OnCardSelected fills card_1 and card_2, and the second card starts a routine that waits for its
 * fragment and calls SettlePair. Either that routine or an early third tap settles a pair, and
 * clearing both handles there keeps it from being settled twice.
 */
#include "activities/music/a_3_3_1/logic/activity_3_3_1.h"

#include <string>
#include <utility>

#include "activities/music/a_3_3_1/interface/card.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "framework/interface/game_feedback.h"

namespace a_3_3_1::Logic {

namespace {
constexpr std::string_view kDataRoot = "songs_group";
constexpr std::string_view kEndTextId = "ui_completed";
constexpr float kAnimatedTextTime = 1;
constexpr float kApplauseVolume = 0.5f;
// Song id whose two cards the tutorial opens first. The error text in StartTutorial spells the 1
// out, so the two change together.
constexpr int kGuidedSong = 1;
constexpr int kBandPlaying = 0;
}  // namespace

void Activity_3_3_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(panel);
  visitor(audioSource);
  visitor(animControllers);
  visitor(animatedText);
  visitor(audioCards);
  visitor(card_1);
  visitor(card_2);
  visitor(tuto_1);
  visitor(tuto_2);
}

void Activity_3_3_1::OnActivityLoaded() {
  if (auto* text = animatedText.Get()) text->SetText(Text(kEndTextId).value_or(""));
  // The callback holds a handle and not `this`: if the activity is gone when the data arrives,
  // nothing is dealt.
  engine::Handle<Activity_3_3_1> self(this);
  LoadCustomData<DataModel::SongsGroupData>(std::string(kDataRoot), [self](DataModel::SongsGroupData group) {
    Activity_3_3_1* activity = self.Get();
    if (activity == nullptr) return;
    activity->songsData = std::move(group);
    activity->Deal();
  });
}

// Old connections are dropped before new ones are made, so a card dealt again doesn't report one
// tap twice. LoadAudios takes identifier 0 as a free card, so the cards are reset before it.
void Activity_3_3_1::Deal() {
  audioCards.clear();
  connections_.clear();
  engine::Handle<Activity_3_3_1> self(this);
  if (const auto* parent = panel.Get()) {
    for (auto* card : parent->GetComponentsInChildren<Interface::Card>(false)) {
      audioCards.emplace_back(card);
      card->ResetCard();
      connections_.emplace_back(card->OnCardSelected.Connect([self](Interface::Card& sender) {
        if (auto* activity = self.Get()) activity->OnCardSelected(sender);
      }));
    }
  }
  lastSongId = 0;
  numberCardsSelected = 0;
  if (!LoadAudios()) return;
  // A card left without a fragment would "match" another such card: it stays out of the game.
  for (const auto& handle : audioCards) {
    if (handle->Identifier() == 0) handle->object().SetActive(false);
  }
  StartTutorial();
}

// Entry 0 of a song's audios is the whole song, so fragments start at 1 and a pair needs at least
// three entries. Four songs of three entries give 4 x 2 = 8 fragments for the eight cards, and 4
// pairs. Song ids must not be 0, which marks a free card. On false, Deal stops before the
// tutorial.
bool Activity_3_3_1::LoadAudios() {
  std::string dealt;
  int pairs = 0;
  for (const auto& song : songsData.songs) {
    for (std::size_t k = 1; k < song.audios.size(); ++k) {
      const auto free = engine::random::PickFree(
          audioCards.size(), [this](std::size_t i) { return audioCards[i]->Identifier() == 0; });
      if (!free) {
        // A fragment without a card leaves its song without a pair: the game could not end.
        Common::Logic::LeaveUnplayable("Activity_3_3_1: \"" + GetConfigPath(category, level, id) +
                                       "\" <songs_group> has more fragments than the " +
                                       std::to_string(audioCards.size()) +
                                       " cards: no card is free for <song id=\"" + std::to_string(song.id) +
                                       "\"> <audio> " + std::to_string(song.audios[k]));
        return false;
      }
      audioCards[*free]->SetCard(song.id, Audio(std::to_string(song.audios[k])));
      // Logged as song@card with cards counted from 1: song 2 on index 4 reads 2@5.
      dealt += " " + std::to_string(song.id) + "@" + std::to_string(*free + 1);
    }
    if (song.audios.size() >= 3) ++pairs;
  }
  if (pairs < pairsToWin) {
    Common::Logic::LeaveUnplayable(
        "Activity_3_3_1: \"" + GetConfigPath(category, level, id) + "\" has " + std::to_string(pairs) +
        " <song> with two fragments under <songs_group> for " + std::to_string(pairsToWin) + " pairs");
    return false;
  }
  // Says where each song lies, for whoever follows a game from its log.
  engine::log::Info("Activity_3_3_1: the songs' cards:" + dealt);
  return true;
}

void Activity_3_3_1::StartTutorial() {
  tutorialInitialized = false;
  const auto guided = GetAudios(kGuidedSong);
  if (guided.size() < 2) {
    engine::log::Error("Activity_3_3_1: \"" + GetConfigPath(category, level, id) +
                       "\" has no <song id=\"1\"> with two fragments to guide: every card is open");
    tutorialInitialized = true;
    for (const auto& handle : audioCards) {
      handle->EnableCollider(true);
      handle->Lighten(true);
    }
    return;
  }
  Interface::Card& first = *guided.front();
  first.EnableCollider(true);
  first.Lighten(true);
  tuto_1 = engine::Handle<Common::Interface::UITutorialItem>(first.TutorialItem());
  if (auto* hint = tuto_1.Get()) hint->Show();
}

std::vector<Interface::Card*> Activity_3_3_1::GetAudios(int song) const {
  std::vector<Interface::Card*> out;
  for (const auto& handle : audioCards) {
    if (auto* card = handle.Get(); card != nullptr && card->Identifier() == song) out.push_back(card);
  }
  return out;
}

std::shared_ptr<engine::AudioClip> Activity_3_3_1::GetMainSong(int songId) const {
  for (const auto& song : songsData.songs) {
    if (song.id == songId && !song.audios.empty()) return Audio(std::to_string(song.audios.front()));
  }
  return nullptr;
}

void Activity_3_3_1::OnCardSelected(Interface::Card& sender) {
  // The count stays at 2 after a pair, so the next tap finds n == 2 and starts again at 1. If the
  // routine has already settled that pair, both handles are null and there is nothing to cut
  // short.
  const int n = numberCardsSelected;
  numberCardsSelected = n + 1;
  if (n == 2) {
    if (card_1.Get() != nullptr && card_2.Get() != nullptr) {
      card_2->Stop();
      // A routine left waiting would call SettlePair later and clear card_1, losing the card this
      // tap is about to open.
      StopCoroutine("HideCards");
      StopCoroutine("TurnCards");
      SettlePair();
    }
    numberCardsSelected = 1;
  }
  if (card_1.Get() == nullptr) {
    card_1 = engine::Handle<Interface::Card>(&sender);
  } else {
    card_1->Stop();
    card_2 = engine::Handle<Interface::Card>(&sender);
  }
  lastSongId = sender.Identifier();
  // Play comes before the routines start: they wait for AudioLength, which reads the clip now on
  // the fragment source, and that must be the second card's.
  sender.Play();
  auto* first = card_1.Get();
  auto* second = card_2.Get();
  if (first != nullptr && second != nullptr) {
    first->EnableCollider(false);
    second->EnableCollider(false);
    if (first->Identifier() == second->Identifier()) {
      --pairsToWin;
      first->MarkToHide = second->MarkToHide = true;
      StartCoroutine("HideCards", HideCards());
    } else {
      first->MarkToTurn = second->MarkToTurn = true;
      StartCoroutine("TurnCards", TurnCards());
    }
  }
  if (tutorialInitialized) {
    if (auto* hint = tuto_2.Get()) hint->Hide();
    return;
  }
  if (auto* hint = tuto_1.Get()) hint->Hide();
  const auto guided = GetAudios(kGuidedSong);
  if (guided.size() >= 2) {
    Interface::Card& partner = *guided[1];
    partner.EnableCollider(true);
    partner.Lighten(true);
    tuto_2 = engine::Handle<Common::Interface::UITutorialItem>(partner.TutorialItem());
    if (auto* hint = tuto_2.Get()) hint->Show();
  }
  // Set at the first tap, not after the pair, so the partner's tap takes the branch above and
  // hides tuto_2.
  tutorialInitialized = true;
}

void Activity_3_3_1::SettlePair() {
  auto* first = card_1.Get();
  auto* second = card_2.Get();
  // Cleared before the outcome is played, so a new pair can start while these two cards are still
  // moving.
  card_1 = engine::Handle<Interface::Card>();
  card_2 = engine::Handle<Interface::Card>();
  if (first == nullptr || second == nullptr) return;
  const bool matched = first->MarkToHide;
  first->MarkToHide = second->MarkToHide = false;
  first->MarkToTurn = second->MarkToTurn = false;
  if (matched) {
    first->Hide();
    second->Hide();
    PlayEffect(positiveClip);
    Final();
  } else {
    for (auto* card : {first, second}) {
      card->Turn();
      card->EnableCollider(true);
    }
  }
}

// HideCards and TurnCards do the same wait under two names; SettlePair tells the outcome from
// MarkToHide.
engine::Routine Activity_3_3_1::HideCards() {
  co_await engine::WaitSeconds(card_2.Get() != nullptr ? card_2->AudioLength() : 0.f);
  SettlePair();
}

engine::Routine Activity_3_3_1::TurnCards() {
  co_await engine::WaitSeconds(card_2.Get() != nullptr ? card_2->AudioLength() : 0.f);
  SettlePair();
}

// Uses the source on the activity's own object, not the fragments' audioSource. A new sound cuts
// the last, so after the last pair the whole song replaces the positive sound. Volume is set on
// each call, so the applause's 0.5 doesn't carry over.
void Activity_3_3_1::PlayEffect(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (source == nullptr || !clip) return;
  source->Stop();
  source->SetClip(clip);
  source->SetVolume(volume);
  source->Play();
}

void Activity_3_3_1::Final() {
  if (pairsToWin != 0) return;
  const auto song = GetMainSong(lastSongId);
  PlayEffect(song);
  for (const auto& handle : animControllers) {
    if (auto* sheep = handle.Get()) sheep->Play(kBandPlaying, true, true);
  }
  MarkAsCompleted();
  // Without a whole song the wait is 0 and the applause follows without a pause.
  StartCoroutine("Applauses", Applauses(song ? song->Length() : 0.f));
}

engine::Routine Activity_3_3_1::Applauses(float time) {
  co_await engine::WaitSeconds(time);
  for (const auto& handle : animControllers) {
    if (auto* sheep = handle.Get()) sheep->Stop(kBandPlaying, true);
  }
  PlayEffect(applauseClip, kApplauseVolume);
  if (auto* text = animatedText.Get()) text->Show(kAnimatedTextTime);
  Return();
}

}  // namespace a_3_3_1::Logic
