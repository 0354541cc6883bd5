#pragma once
// Activity 3.2.1, instrument sound pairs: six sound cards, each playing an instrument as it turns while
// the conductor conducts, and six picture cards. The child turns a sound card, then the picture that
// goes with it: a right pair stays up in the right frame, the sound plays again in full and the name
// fades in; a wrong pair is framed in the wrong colour and turns back. The first pair is guided. Six
// pairs found: the audience cheers, the pop-up, completion and the way back.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/music/a_3_2_1/datamodel/instruments_data.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/logic/activity.h"

namespace a_3_2_1::Interface {
class AudioCard;
class ImageCard;
}  // namespace a_3_2_1::Interface

namespace a_3_2_1::Logic {

// On the activity's scene object, whose audio source holds the applause.
// config.xml: the instruments under "instruments_group"; clips and pictures named by their numbers.
class Activity_3_2_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_3_2_1.Logic.Activity_3_2_1";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  int totalPairs = 6;
  int numCards = 6;
  float greetingTime = 1;
  float turnWaitTime = 1;
  float enableWaitTime = 0.5f;
  engine::Handle<engine::Object> audioGrid;
  engine::Handle<engine::Object> imageGrid;
  engine::Handle<engine::UILabel> instrumentName;
  engine::Handle<Common::Logic::SheepAnimationController> conductor;
  std::vector<engine::Handle<Common::Logic::SheepAnimationController>> audience;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;

  // The numbers of the pairs found; emptied at each deal.
  static std::vector<int> PairsMatched;

  int CurrentPairs() const { return currentPairs; }
  int CurrentAudioId() const { return currentAudioId; }
  const std::vector<engine::Handle<Interface::AudioCard>>& AudioCards() const { return audioCards; }
  const std::vector<engine::Handle<Interface::ImageCard>>& ImageCards() const { return imageCards; }
  int AudioTutorialPos() const { return audioTutorialPos; }
  int ImageTutorialPos() const { return imageTutorialPos; }

  // The index of the sound card of that pair, or -1.
  int GetAudioPosition(int id) const;
  // The name of the instrument with that id in the current language, "" when there is none.
  std::string GetInstrument(int id) const;
  void ToggleAudioCards(bool enabled);
  void ToggleImageCards(bool enabled);
  void StopSheep();

  void Validate() override {}
  void DoReset() override {}
  void OnActivityLoaded() override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  bool Playable() const;
  void Deal();
  void ChangeLabelAlpha(float alpha);
  void OnAudioSelected(Interface::AudioCard& sender);
  void OnImageSelected(Interface::ImageCard& sender);
  void NextInstrument();
  engine::Routine PlayAnimateSheep();
  engine::Routine TurnCards(engine::Handle<Interface::AudioCard> audio,
                            engine::Handle<Interface::ImageCard> image);
  engine::Routine GreetingSheep();

  std::vector<engine::Handle<Interface::AudioCard>> audioCards;
  std::vector<engine::Handle<Interface::ImageCard>> imageCards;
  DataModel::InstrumentsGroupData instrumentsData;
  int currentPairs = 0;
  int currentAudioId = 0;
  engine::Handle<Interface::AudioCard> currentAudio;
  bool imageTouched = false;
  // A right pick since the last sound card: only then does the end of the sound open the next try.
  bool rightPicked = false;
  bool tutorialInitialized = false;
  int audioTutorialPos = -1;
  int imageTutorialPos = -1;
  std::vector<engine::ScopedConnection> connections_;
};

}  // namespace a_3_2_1::Logic
