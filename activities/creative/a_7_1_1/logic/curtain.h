#pragma once
// The stage of the dressing game: the curtain behind the sheep, gathered to one side (with its peg)
// when the child checks, to show the dressed sheep dancing, and drawn again before a new dressing;
// the replay button that closes it.

#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_texture_animation.h"

namespace a_7_1_1::Logic {

class Activity_7_1_1;
class ReplayButton;

// The curtain's tie-back: it moves with the curtain's edge.
class Peg : public engine::Cloneable<Peg, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_1.Logic.Peg";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kMoveTime = 1;

  // Scene value: where the peg stands while the curtain is open.
  engine::Handle<engine::Object> peg01Transform;

  engine::Vec3 InitialPosition() const { return initialpeg02Position; }
  // Keeps the peg's own position as its closed one.
  void Init();
  void MovePeg(bool open);

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(peg01Transform); }

 private:
  engine::Vec3 initialpeg02Position;
};

class Curtain : public engine::Cloneable<Curtain, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_1.Logic.Curtain";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kMoveTime = 1;
  static constexpr float kOpenScaleX = 0.1f;
  static constexpr float kReplayWait = 1;  // the curtain closed to the new dressing

  // Scene values.
  engine::Handle<engine::Object> curtainTransform;
  engine::Handle<Activity_7_1_1> activity;
  engine::Handle<engine::AudioSource> curtainSound;
  engine::Handle<Common::Interface::UITextureAnimation> sheepWithCloths;
  engine::Handle<Peg> peg;
  engine::Handle<ReplayButton> replayButton;

  // The curtain's sound ("1") on its source, and the peg's closed position.
  void Init();
  // The sound, the peg, and the curtain gathered (x 0.1) or drawn (x 1) over 1 s; then the dance and
  // the replay button (opening) or, 1 s later, a new dressing (closing).
  void MoveCurtain(bool open);
  void PlaySheepWithCloths();
  void WaitUntilReplay();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  engine::Routine ShowReplayButton();
  engine::Routine Wait();
};

// On an object with its 2D collider and an audio source with its click; hidden until the dance.
class ReplayButton : public engine::Cloneable<ReplayButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_1.Logic.ReplayButton";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.25f;

  // Scene values.
  engine::Handle<Activity_7_1_1> activity;
  engine::Handle<engine::UIWidget> replayButtonPanel;
  engine::Handle<engine::Collider2D> replayButtonCollider;
  engine::Handle<Curtain> curtain;

  // The collider on when shown, off when faded; a fade-out closes the curtain when it ends.
  void ShowHideReplayButton(bool fade);
  // Hides the button as a tap does, without the click.
  void FadeButton() { ShowHideReplayButton(true); }
  void MoveCurtain();

  // The toolkit's click: the click sound, then the fade-out.
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_7_1_1::Logic
