/*
 * Deals numCards pairs over a row of sound cards and a row of picture cards, then runs tries until
 * totalPairs are found. Loading gathers the cards, and the data callback checks the counts before
 * it deals. A try goes from OnAudioSelected to OnImageSelected, each of which locks its own row;
 * after that PlayAnimateSheep (right pick) or TurnCards (wrong pick) opens the sound cards again.
 * The pair number held by a card links these steps, and PairsMatched tells which cards stay lit
 * and locked.
 */
#include "activities/music/a_3_2_1/logic/activity_3_2_1.h"

#include <string>
#include <utility>

#include "activities/music/a_3_2_1/interface/card.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "foundation/ui/ui_extensions.h"
#include "framework/interface/game_feedback.h"

namespace a_3_2_1::Logic {

namespace {
constexpr std::string_view kDataRoot = "instruments_group";
constexpr std::string_view kEndTextId = "ui_completed";
constexpr float kAnimatedTextTime = 1;
constexpr float kLabelFadeTime = 1;
constexpr float kApplauseVolume = 0.5f;
// The conductor's animation ids. They follow the order in which BuildSheep names its animations,
// "conduct" then "greet", so the two places must change together.
constexpr int kConducting = 0;
constexpr int kGreeting = 1;
}  // namespace

// Static, so it outlives an activity and is shared by its instances; Deal has to empty it or cards
// found in an earlier game would start out locked.
std::vector<int> Activity_3_2_1::PairsMatched;

// Covers the handles set by the scene as well as those filled while playing; a new handle field
// belongs in this list too.
void Activity_3_2_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(audioGrid);
  visitor(imageGrid);
  visitor(instrumentName);
  visitor(conductor);
  visitor(audience);
  visitor(animatedText);
  visitor(audioCards);
  visitor(imageCards);
  visitor(currentAudio);
}

void Activity_3_2_1::OnActivityLoaded() {
  ChangeLabelAlpha(0);
  audioCards.clear();
  imageCards.clear();
  if (const auto* grid = audioGrid.Get()) {
    for (auto* card : grid->GetComponentsInChildren<Interface::AudioCard>(false))
      audioCards.emplace_back(card);
  }
  if (const auto* grid = imageGrid.Get()) {
    for (auto* card : grid->GetComponentsInChildren<Interface::ImageCard>(false))
      imageCards.emplace_back(card);
  }
  if (auto* text = animatedText.Get()) text->SetText(Text(kEndTextId).value_or(""));
  // The data arrives through a callback, so the activity is held by handle and looked up again
  // there: it may be gone by then.
  engine::Handle<Activity_3_2_1> self(this);
  LoadCustomData<DataModel::InstrumentsGroupData>(std::string(kDataRoot),
                                                  [self](DataModel::InstrumentsGroupData group) {
                                                    Activity_3_2_1* activity = self.Get();
                                                    if (activity == nullptr) return;
                                                    activity->instrumentsData = std::move(group);
                                                    if (activity->Playable()) activity->Deal();
                                                  });
}

// Guards Deal, which indexes the first numCards entries of all three lists without checking. With
// numCards 6 and only 5 instruments it reports the shortage and returns false, so nothing is
// dealt. totalPairs may be lower than numCards, but not higher.
bool Activity_3_2_1::Playable() const {
  const int instruments = static_cast<int>(instrumentsData.instruments.size());
  const int sounds = static_cast<int>(audioCards.size());
  const int images = static_cast<int>(imageCards.size());
  if (instruments >= numCards && sounds >= numCards && images >= numCards && totalPairs <= numCards &&
      totalPairs >= 1) {
    return true;
  }
  // A pair that cannot be dealt could never be found: the game would not end.
  Common::Logic::LeaveUnplayable(
      "Activity_3_2_1: \"" + GetConfigPath(category, level, id) + "\" has " + std::to_string(instruments) +
      " <instrument> under <instruments_group> for " + std::to_string(numCards) + " pairs on " +
      std::to_string(sounds) + " sound cards and " + std::to_string(images) + " picture cards");
  return false;
}

void Activity_3_2_1::Deal() {
  engine::Handle<Activity_3_2_1> self(this);
  // Drops the connections of an earlier deal; otherwise one click would be handled twice.
  connections_.clear();
  for (const auto& handle : audioCards) {
    auto* card = handle.Get();
    card->ResetCard();
    // StopSheep also cancels a waiting PlayAnimateSheep, so a card that reports its sound stopped
    // ends the step that would have followed that sound.
    card->onStopped = [self] {
      if (auto* activity = self.Get()) activity->StopSheep();
    };
    connections_.emplace_back(card->OnAudioSelected.Connect([self](Interface::AudioCard& sender) {
      if (auto* activity = self.Get()) activity->OnAudioSelected(sender);
    }));
  }
  for (const auto& handle : imageCards) {
    auto* card = handle.Get();
    card->ResetCard();
    connections_.emplace_back(card->OnImageSelected.Connect([self](Interface::ImageCard& sender) {
      if (auto* activity = self.Get()) activity->OnImageSelected(sender);
    }));
  }
  currentPairs = 0;
  PairsMatched.clear();
  std::string dealt;
  // Pair numbers start at 1 because an identifier of 0 marks a card as free. SetCard gives the
  // chosen cards the number k, which takes them out of the next draws.
  for (int k = 1; k <= numCards; ++k) {
    // Among the first numCards slots still free.
    const auto sound = engine::random::PickFree(static_cast<std::size_t>(numCards), [this](std::size_t i) {
      return audioCards[i]->Identifier() == 0;
    });
    const auto image = engine::random::PickFree(static_cast<std::size_t>(numCards), [this](std::size_t i) {
      return imageCards[i]->Identifier() == 0;
    });
    if (!sound || !image) {
      Common::Logic::LeaveUnplayable("Activity_3_2_1: no free card left for pair " + std::to_string(k));
      return;
    }
    // Positions are logged counting from 1: sound index 2 with picture index 0 reads " 3/1".
    dealt += " " + std::to_string(*sound + 1) + "/" + std::to_string(*image + 1);
    const auto& instrument = instrumentsData.instruments[static_cast<std::size_t>(k - 1)];
    audioCards[*sound]->SetCard(k, Audio(std::to_string(instrument.id)));
    imageCards[*image]->SetCard(k, Texture(std::to_string(instrument.img)));
    // Pair 1 is the guided one. Its two positions are kept so that the hints can be found again
    // later.
    if (k == 1) {
      if (auto* hint = audioCards[*sound]->TutorialItem()) hint->Show();
      audioTutorialPos = static_cast<int>(*sound);
      imageTutorialPos = static_cast<int>(*image);
    }
  }
  // Says where each pair lies, for whoever follows a game from its log.
  engine::log::Info("Activity_3_2_1: the pairs' sound and picture cards, pair 1 on:" + dealt);
  // Both rows are locked first and the guided sound card is opened afterwards; the other way
  // round, the toggle would lock it again.
  ToggleAudioCards(false);
  ToggleImageCards(false);
  tutorialInitialized = false;
  auto* first = audioCards[static_cast<std::size_t>(audioTutorialPos)].Get();
  first->EnableCollider(true);
  first->Lighten(true);
}

int Activity_3_2_1::GetAudioPosition(int pair) const {
  for (std::size_t i = 0; i < audioCards.size(); ++i) {
    if (audioCards[i]->Identifier() == pair) return static_cast<int>(i);
  }
  return -1;
}

std::string Activity_3_2_1::GetInstrument(int instrumentId) const {
  for (const auto& instrument : instrumentsData.instruments) {
    if (instrument.id == instrumentId) return instrument.text[LanguageCode()];
  }
  return "";
}

void Activity_3_2_1::ChangeLabelAlpha(float alpha) {
  if (auto* label = instrumentName.Get())
    UIExtensions::Animate(*label, kLabelFadeTime, engine::Prop::Alpha, alpha);
}

namespace {
// Found cards ignore the flag. With PairsMatched {1, 3}, enabling leaves card 3 lit but not
// clickable and opens card 2; disabling keeps card 3 lit and dims card 2.
template <typename CardT>
void Toggle(const std::vector<engine::Handle<CardT>>& cards, bool enabled) {
  for (const auto& handle : cards) {
    auto* card = handle.Get();
    if (card == nullptr) continue;
    bool matched = false;
    for (const int pair : Activity_3_2_1::PairsMatched) matched = matched || pair == card->Identifier();
    card->EnableCollider(!matched && enabled);
    card->Lighten(matched || enabled);
  }
}
}  // namespace

void Activity_3_2_1::ToggleAudioCards(bool enabled) { Toggle(audioCards, enabled); }

void Activity_3_2_1::ToggleImageCards(bool enabled) { Toggle(imageCards, enabled); }

// Starts a try. The flags are cleared before the coroutine starts, since it reads them when the
// sound ends.
void Activity_3_2_1::OnAudioSelected(Interface::AudioCard& sender) {
  imageTouched = false;
  rightPicked = false;
  ToggleAudioCards(false);
  currentAudioId = sender.Identifier();
  currentAudio = engine::Handle<Interface::AudioCard>(&sender);
  // Must come after the toggle, which has just dimmed this card along with the other unfound ones.
  sender.Lighten(true);
  if (auto* hint = audioCards[static_cast<std::size_t>(audioTutorialPos)]->TutorialItem()) hint->Hide();
  StartCoroutine("PlayAnimateSheep", PlayAnimateSheep());
  // For pair 1 only the matching picture is opened below, so the guided try cannot go wrong. For
  // other pairs the whole picture row opens.
  if (currentAudioId != 1) {
    ToggleImageCards(true);
    return;
  }
  auto* guided = imageCards[static_cast<std::size_t>(imageTutorialPos)].Get();
  guided->EnableCollider(true);
  guided->Lighten(true);
  if (auto* hint = guided->TutorialItem()) hint->Show();
}

// Conducts for the length of the current sound, then decides what follows. If no picture was
// touched, the picture cards stay open and the child can still choose. After a right pick the next
// try opens. In the guided try the end of the sound also takes the picture's hint away.
engine::Routine Activity_3_2_1::PlayAnimateSheep() {
  if (auto* sheep = conductor.Get()) sheep->Play(kConducting, true, true);
  const auto* audio = currentAudio.Get();
  co_await engine::WaitSeconds(audio != nullptr ? audio->AudioLength() : 0.f);
  if (imageTouched && tutorialInitialized) {
    // After a wrong pick the cards' own turning back opens the next try.
    if (rightPicked) NextInstrument();
    co_return;
  }
  if (!tutorialInitialized) {
    if (auto* hint = imageCards[static_cast<std::size_t>(imageTutorialPos)]->TutorialItem()) hint->Hide();
    tutorialInitialized = true;
  }
}

// Ends the choice: the picture row is locked at once, so a second picture cannot be picked in the
// same try.
void Activity_3_2_1::OnImageSelected(Interface::ImageCard& sender) {
  imageTouched = true;
  ToggleImageCards(false);
  sender.Lighten(true);
  if (sender.Identifier() == 1) {
    if (auto* hint = sender.TutorialItem()) hint->Hide();
    tutorialInitialized = true;
  }
  auto* audio = currentAudio.Get();
  if (audio == nullptr) return;
  if (sender.Identifier() == currentAudioId) {
    rightPicked = true;
    // Recorded before the sound row is next toggled, so that the toggle already treats this pair
    // as found.
    PairsMatched.push_back(sender.Identifier());
    ++currentPairs;
    sender.SetOk(true);
    audio->SetOk(true);
    // The step of the cut sound must not open the next try before the whole sound has played.
    if (audio->IsPlaying()) audio->StopPlaying();
    // Has to precede the new StartCoroutine: it cancels by name and would otherwise stop the run
    // just started. That new run finds imageTouched and rightPicked set, and so goes on to
    // NextInstrument when the sound has played.
    StopSheep();
    audio->Playing();
    StartCoroutine("PlayAnimateSheep", PlayAnimateSheep());
    if (auto* label = instrumentName.Get()) label->SetText(GetInstrument(sender.Identifier()));
    ChangeLabelAlpha(1);
  } else {
    sender.SetOk(false);
    audio->SetOk(false);
    StartCoroutine("TurnCards", TurnCards(currentAudio, engine::Handle<Interface::ImageCard>(&sender)));
  }
}

// The handles are taken by value, so they live in the coroutine across both waits, and the cards
// are looked up again after the wait. With the default times the cards turn back 1 second after
// the wrong pick and the sound row opens 0.5 seconds later.
engine::Routine Activity_3_2_1::TurnCards(engine::Handle<Interface::AudioCard> audio,
                                          engine::Handle<Interface::ImageCard> image) {
  co_await engine::WaitSeconds(turnWaitTime);
  if (auto* card = audio.Get()) card->StopPlaying();
  StopSheep();
  if (auto* card = audio.Get()) card->Turn();
  if (auto* card = image.Get()) card->Turn();
  co_await engine::WaitSeconds(enableWaitTime);
  ToggleAudioCards(true);
}

// Cancels the pending step as well as the animation. NextInstrument stops only the animation, as
// it is called from within that coroutine.
void Activity_3_2_1::StopSheep() {
  StopCoroutine("PlayAnimateSheep");
  if (auto* sheep = conductor.Get()) sheep->Stop(kConducting, true);
}

void Activity_3_2_1::NextInstrument() {
  ChangeLabelAlpha(0);
  if (auto* sheep = conductor.Get()) sheep->Stop(kConducting, true);
  if (currentPairs == totalPairs) {
    StartCoroutine("GreetingSheep", GreetingSheep());
    if (auto* text = animatedText.Get()) text->Show(kAnimatedTextTime);
    MarkAsCompleted();
    Return();
  }
  ToggleAudioCards(true);
}

// Waits greetingTime before the cheering starts. Audience sheep have a single animation, id 0,
// while the conductor switches to its second one.
engine::Routine Activity_3_2_1::GreetingSheep() {
  co_await engine::WaitSeconds(greetingTime);
  for (const auto& handle : audience) {
    if (auto* sheep = handle.Get()) sheep->Play(0, true, true);
  }
  if (auto* source = object().GetComponent<engine::AudioSource>()) {
    source->SetVolume(kApplauseVolume);
    source->Play();
  }
  if (auto* sheep = conductor.Get()) sheep->Play(kGreeting, true, true);
}

}  // namespace a_3_2_1::Logic
