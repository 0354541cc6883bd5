/*
 * Moves the curtain and its peg, and chains what follows. Opening ends in the dance and the replay
 * button; a tap on that button fades it out, closes the curtain and, after a wait, starts a new
 * dressing. Each link starts from the end of the one before, through a tween's callback or a
 * coroutine, so a missing curtain object or replay panel stops the chain there. Init must run
 * while the peg stands at its closed place.
 */
#include "activities/creative/a_7_1_1/logic/curtain.h"

#include "activities/creative/a_7_1_1/logic/activity_7_1_1.h"
#include "engine/tween/tween.h"
#include "foundation/ui/ui_extensions.h"

namespace a_7_1_1::Logic {

namespace {

constexpr std::string_view kCurtainAudioId = "1";

}  // namespace

void Peg::Init() { initialpeg02Position = transform().localPosition(); }

// The target is a local position, so the open place and the peg need the same parent. Without an
// open place the peg goes to its closed position.
void Peg::MovePeg(bool open) {
  engine::Vec3 target = initialpeg02Position;
  if (open) {
    if (const engine::Object* place = peg01Transform.Get()) target = place->transform().localPosition();
  }
  // Takes as long as the curtain's own tween; both kMoveTime values have to change together or the
  // peg leaves the curtain's edge.
  engine::Tween::To(transform(), engine::Prop::LocalPosition, target, kMoveTime).Ease(engine::Ease::Linear);
}

void Curtain::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(curtainTransform);
  visitor(activity);
  visitor(curtainSound);
  visitor(sheepWithCloths);
  visitor(peg);
  visitor(replayButton);
}

void Curtain::Init() {
  if (auto* source = curtainSound.Get()) {
    if (const Activity_7_1_1* owner = activity.Get()) source->SetClip(owner->Audio(kCurtainAudioId));
  }
  if (Peg* tie = peg.Get()) tie->Init();
}

void Curtain::MoveCurtain(bool open) {
  if (auto* source = curtainSound.Get()) source->Play();
  if (Peg* tie = peg.Get()) tie->MovePeg(open);
  engine::Object* cloth = curtainTransform.Get();
  if (cloth == nullptr) return;
  engine::Handle<Curtain> self(this);
  // Only x changes, so the cloth shrinks towards its pivot: a width of 640 becomes 64 when open.
  const engine::Vec3 scale = open ? engine::Vec3{kOpenScaleX, 1, 1} : engine::Vec3{1, 1, 1};
  engine::Tween::To(cloth->transform(), engine::Prop::LocalScale, scale, kMoveTime)
      .Ease(engine::Ease::Linear)
      .OnComplete([self, open] {
        Curtain* curtain = self.Get();
        if (curtain == nullptr) return;
        if (open) {
          curtain->PlaySheepWithCloths();
        } else {
          curtain->WaitUntilReplay();
        }
      });
}

// The replay button does not wait for the dance to end; it can be tapped while the sheep still
// dances.
void Curtain::PlaySheepWithCloths() {
  if (auto* dance = sheepWithCloths.Get()) dance->Play(true, true);
  StartCoroutine("ShowReplayButton", ShowReplayButton());
}

void Curtain::WaitUntilReplay() { StartCoroutine("Wait", Wait()); }

engine::Routine Curtain::ShowReplayButton() {
  co_await engine::WaitSeconds(0);
  if (ReplayButton* button = replayButton.Get()) button->ShowHideReplayButton(false);
}

// Counts from the end of the closing. From the replay tap to the new dressing it takes 0.25 s of
// fade, 1 s of curtain and 1 s here, 2.25 s in all.
engine::Routine Curtain::Wait() {
  co_await engine::WaitSeconds(kReplayWait);
  if (Activity_7_1_1* owner = activity.Get()) owner->StartActivity();
}

// Built once, on the first call, and shared by all instances; it extends the base table with this
// class's click.
const engine::MessageTable& ReplayButton::Messages() const {
  static const engine::MessageTable table =
      engine::MessageTable::For<ReplayButton>(Behaviour::Messages(), {{"OnClick", &ReplayButton::OnClick}});
  return table;
}

void ReplayButton::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(activity);
  visitor(replayButtonPanel);
  visitor(replayButtonCollider);
  visitor(curtain);
}

void ReplayButton::ShowHideReplayButton(bool fade) {
  // Switched before the fade starts, so a button on its way out takes no second tap that would
  // close the curtain again.
  if (auto* collider = replayButtonCollider.Get()) collider->SetEnabled(!fade);
  engine::UIWidget* panel = replayButtonPanel.Get();
  if (panel == nullptr) return;
  if (!fade) {
    UIExtensions::Animate(*panel, kFadeTime,
                          {.prop = engine::Prop::Alpha, .value = 1.f, .ease = engine::Ease::Linear});
    return;
  }
  engine::Handle<ReplayButton> self(this);
  UIExtensions::Animate(
      *panel, kFadeTime,
      {.prop = engine::Prop::Alpha, .value = 0.f, .ease = engine::Ease::Linear, .onComplete = [self] {
         // The curtain starts to close only when the button has faded out completely.
         if (ReplayButton* button = self.Get()) button->MoveCurtain();
       }});
}

void ReplayButton::MoveCurtain() {
  if (Curtain* stage = curtain.Get()) stage->MoveCurtain(false);
}

void ReplayButton::OnClick() {
  if (auto* source = object().GetComponent<engine::AudioSource>()) source->Play();
  ShowHideReplayButton(true);
}

}  // namespace a_7_1_1::Logic
