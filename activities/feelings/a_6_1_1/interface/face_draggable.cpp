/*
 * Lets a face be dragged to a robot and keeps a replacement waiting at its home. OnPress makes the
 * copy on the first press; on release, Hit compares codes and leads either to OnItemDrop, which
 * fixes the face and frees the copy for dragging, or to OnItemDropMissed, which sends it home. Hit
 * and OnItemDropMissed share refusedBy, which tells a wrong robot from an empty spot. The copy's
 * collider stays off until the original is placed, so only one of the two can be picked up.
 */
#include "activities/feelings/a_6_1_1/interface/face_draggable.h"

#include <string>

#include "activities/feelings/a_6_1_1/interface/robot.h"
#include "activities/feelings/a_6_1_1/logic/activity_6_1_1.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/world.h"
#include "framework/interface/ui_droppable_base.h"

namespace a_6_1_1::Interface {

namespace {
constexpr std::string_view kCopySuffix = "Copy";
constexpr std::string_view kPlacedOn = "On";
}  // namespace

void FaceDraggable::VisitReferences(engine::ReferenceVisitor& visitor) {
  UIDraggable::VisitReferences(visitor);
  visitor(activity);
  visitor(copyTemplate);
  visitor(panel);
  visitor(face);
  visitor(copy);
  visitor(refusedBy);
}

void FaceDraggable::Awake() {
  panel = object().GetComponent<engine::UIPanel>();
  face = object().GetComponent<engine::UISprite>();
  defaultPosition = transform().localPosition();
  EnableFace(false);
}

void FaceDraggable::SetDepth(int depth) {
  if (auto* own = panel.Get()) own->SetDepth(depth);
}

void FaceDraggable::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
  auto* source = object().GetComponent<engine::AudioSource>();
  if (source == nullptr || clip == nullptr) return;
  source->PlayOneShot(clip);
}

void FaceDraggable::EnableFace(bool enabled) {
  if (auto* sprite = face.Get()) sprite->SetAlpha(enabled ? 1.f : kDisabledAlpha);
  EnableCollider(enabled);
  if (!dropped) return;
  if (auto* sprite = face.Get()) sprite->SetAlpha(0);
  if (auto* next = copy.Get()) next->EnableFace(false);
}

void FaceDraggable::EnableCollider(bool enabled) {
  if (auto* collider = dragCollider()) collider->SetEnabled(enabled);
}

void FaceDraggable::MakeCopy() {
  const engine::Object* original = copyTemplate.Get();
  engine::Object* parent = object().parent();
  if (original == nullptr) return;
  engine::Object& made = world().Instantiate(*original, parent);
  made.SetName(object().name() + std::string(kCopySuffix));
  made.transform().SetLocalPosition(transform().localPosition());
  made.transform().SetLocalScale({1, 1, 1});
  auto* twin = made.GetComponent<FaceDraggable>();
  if (twin == nullptr) return;
  // Awake takes as home the place where the object stands when it runs, which need not be this
  // one, so the home is set explicitly.
  twin->SetHome(transform().localPosition());
  twin->copyTemplate = copyTemplate;
  twin->code = code;
  twin->dropped = false;
  twin->copyCreated = false;
  twin->copy = nullptr;
  twin->EnableFace(true);
  // Has to follow EnableFace, which sets full alpha but also turns the collider on; the copy
  // should be seen, not caught.
  twin->EnableCollider(false);
  twin->SetDepth(kCopyDepth);
  copy = twin;
  copyCreated = true;
}

void FaceDraggable::OnPress(bool pressed) {
  if (pressed) {
    refusedBy = nullptr;
    // Caught again on its way home: the finger wins over the glide.
    returning.Kill();
  }
  UIDraggable::OnPress(pressed);
  if (!pressed) return;
  if (auto* owner = activity.Get()) {
    owner->ActiveAudioButton(false);
    owner->ShowLabel(false);
  }
  // Stays off during the drag and the glide home, until FinishReturn turns it on again.
  EnableCollider(false);
  SetDepth(kDraggedDepth);
  // A face pressed again after a miss already has its copy at home and must not make a second one.
  if (!copyCreated) MakeCopy();
}

bool FaceDraggable::Hit(Common::Interface::UIDroppableBase* droppable) {
  Robot* robot = droppable != nullptr ? droppable->object().GetComponent<Robot>() : nullptr;
  if (robot == nullptr) return false;
  if (robot->Code() != code) {
    // The false returned here looks the same as a drop on nothing, so the robot is remembered for
    // OnItemDropMissed. A face of code 2 over a robot of code 3 ends up here.
    refusedBy = robot;
    return false;
  }
  return UIDraggable::Hit(droppable);
}

void FaceDraggable::OnItemDrop(Common::Interface::UIDroppableBase& droppable) {
  auto* robot = droppable.object().GetComponent<Robot>();
  if (robot == nullptr) return;
  dropped = true;
  if (auto* twin = copy.Get()) {
    twin->EnableCollider(true);
    // The copy at home is now the face of that feeling; the placed one is named by its robot.
    const std::string name = object().name();
    // A face "Joy" placed on "Robot2" becomes "JoyOnRobot2", and its copy "JoyCopy" takes over the
    // name "Joy".
    object().SetName(name + std::string(kPlacedOn) + robot->object().name());
    twin->object().SetName(name);
  }
  robot->EnableRobot(false);
  SetDepth(kPlacedDepth);
  PlayClip(okClip);
  if (auto* owner = activity.Get()) owner->FaceOnDropped(robot->Expression(), robot->ExpressionClip());
}

void FaceDraggable::OnItemDropMissed() {
  if (!refusedBy.IsNone()) {
    refusedBy = nullptr;
    ReturnHome(false);
    PlayClip(wrongClip);
    return;
  }
  ReturnHome(true);
}

void FaceDraggable::ReturnHome(bool sound) {
  if (auto* twin = copy.Get()) twin->EnableCollider(false);
  const engine::Handle<FaceDraggable> self(this);
  // The tween is kept so that OnPress can kill it; otherwise the glide would pull against the
  // finger.
  returning = engine::Tween::To(transform(), engine::Prop::LocalPosition, defaultPosition, kReturnTime)
                  .OnComplete([self, sound] {
                    if (auto* piece = self.Get()) piece->FinishReturn(sound);
                  });
}

void FaceDraggable::FinishReturn(bool sound) {
  if (sound) PlayClip(returnClip);
  EnableCollider(true);
  // Depth 20 puts the returned face just above its copy at 19, which lies in the same place.
  SetDepth(kPlacedDepth);
}

}  // namespace a_6_1_1::Interface
