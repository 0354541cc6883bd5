#pragma once
// A face of a feeling, dragged onto the robots. Its first press leaves a copy at home, so the row
// always shows every face; a face dropped on a robot of its own feeling stays there and its copy
// becomes the face at home, ready for the next robot of that feeling.

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "framework/interface/ui_draggable.h"

namespace a_6_1_1::Logic {
class Activity_6_1_1;
}

namespace a_6_1_1::Interface {

class Robot;

// On the face's object, with its UI panel, its sprite, a 2D collider and an audio source. A drop on a
// robot of another feeling is refused as a drop (the wrong clip, home without the return clip); a
// drop anywhere else goes home and plays the return clip on arrival.
class FaceDraggable : public engine::Cloneable<FaceDraggable, Common::Interface::UIDraggable> {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_1.Interface.FaceDraggable";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kReturnTime = 0.5f;
  static constexpr float kDisabledAlpha = 0.5f;
  static constexpr int kDraggedDepth = 30;
  static constexpr int kPlacedDepth = 20;
  static constexpr int kCopyDepth = 19;

  // Scene values.
  engine::Handle<Logic::Activity_6_1_1> activity;
  int code = 0;
  std::shared_ptr<engine::AudioClip> okClip;
  std::shared_ptr<engine::AudioClip> wrongClip;
  std::shared_ptr<engine::AudioClip> returnClip;
  engine::Handle<engine::Object> copyTemplate;  // the face to copy; its code is this face's own

  engine::Vec3 DefaultPosition() const { return defaultPosition; }
  bool Dropped() const { return dropped; }
  bool CopyCreated() const { return copyCreated; }
  FaceDraggable* Copy() const { return copy.Get(); }

  // Alpha 1 and the collider on, or alpha 0.5 and off. A placed face then vanishes and passes the
  // call down its chain of copies.
  void EnableFace(bool enabled);
  void EnableCollider(bool enabled);
  // Home in 0.5 s; then, with sound, the return clip, and the collider on again.
  void ReturnHome(bool sound);
  void FinishReturn(bool sound);

  bool Hit(Common::Interface::UIDroppableBase* droppable) override;
  void OnPress(bool pressed) override;
  void OnItemDrop(Common::Interface::UIDroppableBase& droppable) override;
  void OnItemDropMissed() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  // Enabling keeps its position, rotation and scale: a face has its home.
  void OnEnable() override {}

 private:
  void MakeCopy();
  void SetDepth(int depth);
  void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
  // The home of a copy is where it was made.
  void SetHome(engine::Vec3 home) { defaultPosition = home; }

  engine::Handle<engine::UIPanel> panel;
  engine::Handle<engine::UISprite> face;
  engine::Vec3 defaultPosition;
  engine::Handle<FaceDraggable> copy;
  bool copyCreated = false;
  bool dropped = false;
  // The robot of another feeling under the last release, if any.
  engine::Handle<Robot> refusedBy;
  engine::TweenRef returning;
};

}  // namespace a_6_1_1::Interface
