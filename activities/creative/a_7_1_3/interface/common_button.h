#pragma once
// The buttons of good or bad: the start button that offers the first picture, and the two faces that
// judge it. Each fades in and out, takes taps only while its collider is on, and has a hint that goes
// for good after its first tap.

#include <string_view>

#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_7_1_3::Interface {

// On an object with a widget (its look), a 2D collider and, for the faces, an audio source with the
// tap sound. Invisible, untappable and without its hint from its creation on.
class CommonButton : public engine::Cloneable<CommonButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_3.Interface.CommonButton";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;

  // Scene value.
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  // The button was tapped once: its hint is gone for good.
  bool TutorialInitialized() const { return tutorialInitialized; }
  bool ColliderEnabled() const;

  // Fades the look in or out.
  void ShowButton(bool shown);
  // Shown and tappable, or hidden and untappable.
  virtual void EnabledButton(bool enabled);

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(tutorialItem); }

 protected:
  void Awake() override;
  void SetColliderEnabled(bool enabled);
  void HideTutorial();
  // The first tap only: the hint goes for good.
  void FirstTap();

  bool tutorialInitialized = false;
};

class FaceButton : public engine::Cloneable<FaceButton, CommonButton> {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_3.Interface.FaceButton";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Event<> OnFaceClicked;

  void EnableCollider(bool enabled) { SetColliderEnabled(enabled); }
  // False hides the hint; true shows it unless the button was tapped before.
  void ShowTutorial(bool enabled);

  // The toolkit's click: the tap sound, the hint gone on the first tap, then OnFaceClicked.
  void OnClick();

  const engine::MessageTable& Messages() const override;
};

class StartButton : public engine::Cloneable<StartButton, CommonButton> {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_3.Interface.StartButton";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Event<StartButton&> OnStartClicked;

  // The base, then the hint shown when enabled and never tapped.
  void EnabledButton(bool enabled) override;

  // The toolkit's click: the button fades out (its collider stays on, but at alpha 0 it takes no taps),
  // the hint goes on the first tap, then OnStartClicked.
  void OnClick();

  const engine::MessageTable& Messages() const override;
};

}  // namespace a_7_1_3::Interface
