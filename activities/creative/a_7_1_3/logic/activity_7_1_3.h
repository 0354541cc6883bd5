#pragma once
// Activity 7.1.3, good or bad: a picture shows on the board and the child judges it with the good
// or the bad face. A right answer lights a circle and the sheep cheer; a wrong one keeps the picture
// until it is judged right. After as many right answers as a game holds (ten, or fewer when the
// pictures or the circles run short), the applause, completion and the way back.

#include <memory>
#include <string_view>
#include <vector>

#include "activities/creative/a_7_1_3/datamodel/icons_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/logic/activity.h"

namespace a_7_1_3::Interface {
class BoardTexture;
class Circle;
class FaceButton;
class Sheep;
class StartButton;
}  // namespace a_7_1_3::Interface

namespace a_7_1_3::Logic {

// On the activity's scene object, which also carries the audio source of the feedback sounds.
// config.xml: the pictures under "icons", the picture at position i being the texture "i + 1".
class Activity_7_1_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_3.Logic.Activity_7_1_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kAnswerDelay = 0.5f;  // a face tap to its sound
  static constexpr float kHideDelay = 0.5f;    // a right answer to the board's fade

  // Scene values.
  int totalIconsGame = 10;
  engine::Handle<engine::Object> circlesGrid;
  engine::Handle<Interface::StartButton> startButton;
  engine::Handle<Interface::FaceButton> goodButton;
  engine::Handle<Interface::FaceButton> badButton;
  engine::Handle<Interface::BoardTexture> boardTexture;
  std::shared_ptr<engine::AudioClip> counterClip;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> wrongClip;
  std::shared_ptr<engine::AudioClip> applauseClip;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  std::vector<engine::Handle<Interface::Sheep>> sheeps;

  int TotalIcons() const { return totalIcons; }
  // Pictures judged right in this game, from 0.
  int CurrentIcon() const { return currentIcon; }
  // Right answers that end the game: totalIconsGame, or fewer when the pictures or circles run short.
  int GameLength() const { return gameLength; }
  const std::vector<int>& TexturesUsedList() const { return texturesUsedList; }
  const std::vector<engine::Handle<Interface::Circle>>& Circles() const { return circles; }

  void Validate() override {}
  void DoReset() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  bool TakeIcons(DataModel::IconsData icons);
  // The next picture, one not drawn before in this game.
  void LoadGame();
  void ShowIcon();
  void OnStartClicked();
  void OnFaceClicked(bool good);
  void ToggleOptions(bool enabled);
  engine::Routine PlayMusic(std::shared_ptr<engine::AudioClip> clip, bool coincidence);
  engine::Routine HideIcon(std::shared_ptr<engine::AudioClip> clip);

  DataModel::IconsData iconsData;
  int totalIcons = 0;
  int gameLength = 0;
  std::vector<engine::Handle<Interface::Circle>> circles;
  int currentIcon = 0;
  bool optionSelected = false;
  std::vector<int> texturesUsedList;
  std::vector<engine::ScopedConnection> connections_;
};

}  // namespace a_7_1_3::Logic
