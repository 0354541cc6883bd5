#pragma once
// The sequencer of the clips activity: it keeps the copies in the four slots in slot order and plays
// their clips one after another in the animation view, with the music, pausing on request.

#include <string_view>
#include <vector>

#include "activities/maths/a_2_1_3/interface/ui_state_button.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "foundation/loaders/singleton.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/interface/ui_texture_animation.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_2_1_3::Interface {
class UIAnimButton;
class UIAnimDraggable;
class UIAnimDroppable;
}  // namespace a_2_1_3::Interface

namespace a_2_1_3::Logic {

// One per activity scene, and it goes with the scene: a second visit finds its own controller, not a
// kept one holding the last visit's slots. Its object carries one UITextureAnimation per clip, its Id
// the clip number.
//
// Playing sets nothing but the clips and the music going; a pause sets the engine's time scale to 0,
// which holds the clip, the pulses and every scaled tween, while the music and the buttons' looks fade
// on real time. The activity controller gives the time scale back when the activity is left.
class FrameController : public Singleton<FrameController> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_3.Logic.FrameController";

  static constexpr int kSlots = 4;
  static constexpr float kMusicFade = 1.f;

  using StateType = Interface::UIStateButton::StateType;

  FrameController() { dontDestroyOnLoad = false; }

  // Scene values.
  engine::Handle<Common::Logic::Activity> activity;
  engine::Handle<StretchTexture> stretch;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;
  engine::Handle<engine::AudioSource> animAudio;
  int fps = 15;
  bool loop = false;
  int loopCount = -1;
  std::vector<engine::Handle<Interface::UIAnimButton>> animButtons;
  std::vector<engine::Handle<Interface::UIStateButton>> stateButtons;
  std::vector<engine::Handle<Interface::UIAnimDroppable>> droppables;

  bool Full() const { return static_cast<int>(draggables.size()) == kSlots; }
  bool IsPlaying() const { return isPlaying; }
  int AnimCompleted() const { return animCompleted; }
  const std::vector<engine::Handle<Interface::UIAnimDraggable>>& Draggables() const { return draggables; }

  void AddDraggable(Interface::UIAnimDraggable& copy);
  void RemoveDraggable(Interface::UIAnimDraggable& copy);
  void Play();
  void Pause();
  Interface::UIStateButton* GetStateButton(StateType type) const;
  void ToggleAnimButtons(bool enabled);
  void ToggleStateButtons(bool enabled);
  void ClearDroppables();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void PlayNextAnimation(bool first);
  void OnAnimChanged();
  void OnAnimCompleted();
  void SetState(StateType type, bool enabled);

  std::vector<engine::Handle<Common::Interface::UITextureAnimation>> animations;
  std::vector<engine::Handle<Interface::UIAnimDraggable>> draggables;
  int animCompleted = 0;
  bool isPlaying = false;
};

}  // namespace a_2_1_3::Logic
