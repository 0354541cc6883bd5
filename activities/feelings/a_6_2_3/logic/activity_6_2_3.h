#pragma once
// Activity 6.2.3, feeling words and faces: ten word cards that speak a feeling as they turn, and ten
// face cards, each showing one of those feelings. The child turns a word card, then the face that goes
// with it: a right pair spins away, a wrong one turns back. The first pair is guided, its word card
// first and then its face. Ten pairs found: the pop-up, completion and the way back. Animals walk by.

#include <memory>
#include <string_view>
#include <vector>

#include "activities/feelings/a_6_2_3/datamodel/feelings_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/logic/activity.h"

namespace a_6_2_3::Interface {
class AudioCard;
class Card;
class FaceCard;
}  // namespace a_6_2_3::Interface

namespace a_6_2_3::Logic {

// On the activity's scene object, which also carries the audio source of the feedback sounds.
// config.xml: the feelings under "feelings"; the faces are the textures "1" to "10".
class Activity_6_2_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_6_2_3.Logic.Activity_6_2_3";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  int totalPairs = 10;
  int numCards = 10;
  engine::Handle<engine::Object> audioGrid;
  engine::Handle<engine::Object> faceGrid;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> wrongClip;
  float turnWaitTime = 2;
  float lightenWaitTime = 0.5f;
  float hideWaitTime = 2;
  float toggleWaitTime = 0.8f;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;

  // The numbers of the pairs found; emptied at each deal.
  static std::vector<int> PairsMatched;

  int CurrentPairs() const { return currentPairs; }
  int CurrentAudioId() const { return currentAudioId; }
  const std::vector<engine::Handle<Interface::AudioCard>>& AudioCards() const { return audioCards; }
  const std::vector<engine::Handle<Interface::FaceCard>>& FaceCards() const { return faceCards; }
  int AudioTutorialPos() const { return audioTutorialPos; }
  int FaceTutorialPos() const { return faceTutorialPos; }

  // The index of the word card of that pair, or -1.
  int GetAudioPosition(int id) const;
  void ToggleAudioCards(bool enabled);
  void ToggleFaceCards(bool enabled);
  // Every word card but those of the sender's pair.
  void ToggleAudioCards(bool enabled, const Interface::AudioCard& sender);
  // Every face card still in play but those of the sender's pair.
  void ToggleFaceCards(bool enabled, const Interface::FaceCard& sender);

  void Validate() override {}
  void DoReset() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  bool Playable() const;
  void Deal();
  void OnAudioSelected(Interface::AudioCard& sender);
  void OnFaceSelected(Interface::FaceCard& sender);
  engine::Routine WrongPair(engine::Handle<Interface::FaceCard> face);
  engine::Routine RightPair(engine::Handle<Interface::FaceCard> face);
  engine::Routine EnableAudioCards(float delay);

  std::vector<engine::Handle<Interface::AudioCard>> audioCards;
  std::vector<engine::Handle<Interface::FaceCard>> faceCards;
  int currentPairs = 0;
  int currentAudioId = 0;
  int audioTutorialPos = -1;
  int faceTutorialPos = -1;
  DataModel::FeelingsData feelingsData;
  std::vector<engine::ScopedConnection> connections_;
};

}  // namespace a_6_2_3::Logic
