#pragma once
// Activity 8.2.1, hidden insects: three places, each hiding eight insects shown as shades. A tap plays
// the insect's sound and turns it to colour; eight found make the sheep cheer and fade to the next
// place. After the last place the applause, the closing text, completion and the way back.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_animated_text.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_8_2_1::Interface {
class Insect;
class InsectsPanel;
}  // namespace a_8_2_1::Interface

namespace a_8_2_1::Logic {

// On the activity's scene object, which also carries the audio source of the success and applause
// clips. It reads no data of its own: the places and their insects are scene objects.
class Activity_8_2_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_8_2_1.Logic.Activity_8_2_1";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr int totalInsects = 8;
  static constexpr float kFadeTime = 1;
  static constexpr float kTextTime = 1;
  static constexpr std::string_view kTextKey = "ui_animatedText";

  // Scene values.
  std::vector<engine::Handle<Interface::InsectsPanel>> insectsPanels;
  engine::Handle<engine::UITexture> fadeTexture;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<Common::Logic::SheepAnimationController> sheepController;
  std::shared_ptr<engine::AudioClip> successClip;
  std::shared_ptr<engine::AudioClip> applauseClip;
  engine::Handle<Common::Interface::UIAnimatedText> animatedText;
  float correctWaitTime = 1;
  float showTextTime = 2;

  int CurrentPanel() const { return currentPanel; }
  int CurrentInsects() const { return currentInsects; }
  bool TutorialInitialized() const { return tutorialInitialized; }

  void OnActivityLoaded() override;
  void Validate() override {}
  void DoReset() override {}

  void i_OnClickedInsect(Interface::Insect& sender);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void LoadNextPanel();
  void FadeInit();
  void FadeEnd();
  engine::Routine DelayNext();
  engine::Routine DelayEnd();

  int currentPanel = 0;
  std::vector<engine::Handle<Interface::Insect>> insects;
  int currentInsects = 0;
  bool tutorialInitialized = false;
  std::vector<engine::ScopedConnection> connections_;
};

}  // namespace a_8_2_1::Logic
