#pragma once
// Activity 3.3.1, sound memory: eight face-down cards, each a fragment of one of four songs. A turned
// card plays its fragment; two cards of one song spin away with the positive sound once the second
// fragment has played, two of different songs turn back then, and a third card tapped during that wait
// settles the pair at once. The first pair is guided. The fourth pair plays its whole song while the
// band plays along; then the applause, the pop-up, completion and the way back.

#include <memory>
#include <string_view>
#include <vector>

#include "activities/music/a_3_3_1/datamodel/songs_group_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_3_3_1::Interface {
class Card;
}  // namespace a_3_3_1::Interface

namespace a_3_3_1::Logic {

// On the activity's scene object, whose audio source plays the positive sound, the whole song and the
// applause. config.xml: the songs under "songs_group"; clips named by their numbers.
class Activity_3_3_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_3_3_1.Logic.Activity_3_3_1";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  int pairsToWin = 4;
  engine::Handle<engine::Object> panel;
  engine::Handle<engine::AudioSource> audioSource;  // the cards' fragments
  std::shared_ptr<engine::AudioClip> positiveClip;
  std::shared_ptr<engine::AudioClip> applauseClip;
  std::vector<engine::Handle<Common::Logic::SheepAnimationController>> animControllers;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;

  engine::AudioSource* AudioSource() const { return audioSource.Get(); }
  const std::vector<engine::Handle<Interface::Card>>& AudioCards() const { return audioCards; }
  int PairsToWin() const { return pairsToWin; }
  int NumberCardsSelected() const { return numberCardsSelected; }
  int LastSongId() const { return lastSongId; }

  // The cards of that song, in the order of the cards under the panel.
  std::vector<Interface::Card*> GetAudios(int song) const;
  // The whole song of that id, or none.
  std::shared_ptr<engine::AudioClip> GetMainSong(int songId) const;

  void Validate() override {}
  void DoReset() override {}
  void OnActivityLoaded() override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void Deal();
  bool LoadAudios();
  void StartTutorial();
  void OnCardSelected(Interface::Card& sender);
  // The open pair's outcome: a found pair spins away with the positive sound, another turns back.
  void SettlePair();
  void Final();
  void PlayEffect(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1);
  engine::Routine HideCards();
  engine::Routine TurnCards();
  engine::Routine Applauses(float time);

  DataModel::SongsGroupData songsData;
  std::vector<engine::Handle<Interface::Card>> audioCards;
  int numberCardsSelected = 0;
  engine::Handle<Interface::Card> card_1;
  engine::Handle<Interface::Card> card_2;
  int lastSongId = 0;
  bool tutorialInitialized = false;
  engine::Handle<Common::Interface::UITutorialItem> tuto_1;
  engine::Handle<Common::Interface::UITutorialItem> tuto_2;
  std::vector<engine::ScopedConnection> connections_;
};

}  // namespace a_3_3_1::Logic
