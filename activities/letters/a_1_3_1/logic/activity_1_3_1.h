#pragma once
// Activity 1.3.1, word cards and sound cards: the child turns a word card over, then taps the sound
// card that says it. A right pair stays turned; a wrong one makes every car brake and both cards turn
// back. The first pair is guided. When every pair is found the cars drive off, a bird sings and the
// sheep walks away, and the activity leads back to the menus.

#include <memory>
#include <string_view>
#include <vector>

#include "activities/letters/a_1_3_1/datamodel/audios_group_data.h"
#include "activities/letters/a_1_3_1/interface/car.h"
#include "activities/letters/a_1_3_1/interface/card_controller.h"
#include "activities/letters/a_1_3_1/interface/sheep.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/logic/activity.h"

namespace a_1_3_1::Logic {

// config.xml holds the element "audios_group" (the words, each with the id of its spoken clip) and the
// Var "wordCase". Data it cannot play (fewer words, or fewer cards of a kind, than pairs) is named in an
// error and the child is led back to the menus: the cards' draws would never end.
class Activity_1_3_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_1.Logic.Activity_1_3_1";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float okTime = 0.5f;
  static constexpr float wrongTime = 0.75f;
  static constexpr float kTurnBackTime = 1;
  static constexpr float kOkEnableTime = 2.5f;
  static constexpr float kWrongEnableTime = 1.75f;

  // Scene values.
  std::vector<engine::Handle<Interface::WordCard>> wordCards;
  std::vector<engine::Handle<Interface::AudioCard>> audioCards;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> wrongClip;
  std::shared_ptr<engine::AudioClip> birdClip;
  engine::Handle<engine::Object> carsParent;
  engine::Handle<Common::Interface::TextCaseSwitcher> caseSwitcher;
  engine::Handle<Common::Logic::SheepAnimationController> sheepController;
  int totalPairs = 8;

  bool WordCase() const { return wordCase; }
  int CurrentPair() const { return currentPair; }
  int WordSelected() const { return wordSelected; }
  int FirstAudio() const { return firstAudio; }
  const std::vector<engine::Handle<Interface::Car>>& Vehicles() const { return vehicles; }
  Interface::Sheep* SheepWalker() const { return sheep.Get(); }

  void OnActivityLoaded() override;
  void Validate() override {}
  void DoReset() override {}

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  bool CheckData() const;
  void SetUp();
  void OnWordCardSelected(Interface::CardController& sender);
  void OnAudioCardSelected(Interface::CardController& sender);
  void OnCarInvisible();
  void OnSheepInvisible();
  void ToggleWordCards(bool enabled);
  void ToggleAudioCards(bool enabled);
  std::size_t GetRandomWordPosition() const;
  std::size_t GetRandomAudioPosition() const;
  Interface::WordCard* GetWordCard(int index) const;
  engine::Routine PairOk();
  engine::Routine PairWrong();
  engine::Routine AudioWrong(engine::Handle<Interface::AudioCard> sender);
  engine::Routine EnableWordCards(float time);

  std::vector<engine::Handle<Interface::Car>> vehicles;
  engine::Handle<Interface::Sheep> sheep;
  DataModel::AudiosGroupData audiosData;
  int wordSelected = 0;
  int currentPair = 0;
  bool wordCase = true;
  int invisibleCars = 0;
  std::size_t firstAudio = 0;
  std::vector<engine::Connection> connections;
};

}  // namespace a_1_3_1::Logic
