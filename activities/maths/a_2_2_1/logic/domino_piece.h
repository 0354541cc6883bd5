#pragma once
// The dominoes: a fixed one of the chain (DominoPiece), one the child drags onto a slot and turns
// (InteractiveDominoPiece), and its tutorial variant whose first drag shows a hint.

#include <functional>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_2_2_1::Logic {

class DominoPieceTarget;

// Its object moves; its `piece` child is the picture that turns. Nothing sets the values: the halves
// are as the scene draws them.
class DominoPiece : public engine::Cloneable<DominoPiece, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_1.Logic.DominoPiece";
  std::string_view TypeName() const override { return kTypeName; }

  using Callback = std::function<void()>;

  static constexpr int TOP_DEPTH_INCREMENT = 100;
  static constexpr float CENTER_ANIM_TIME = 0.5f;
  static constexpr float ROTATE_ANIM_TIME = 0.25f;
  static constexpr float RESTORE_ANIM_TIME = 1;

  // Scene values.
  engine::Handle<engine::UISprite> valueSprite1;
  engine::Handle<engine::UISprite> valueSprite2;
  int value1 = 1;
  int value2 = 1;
  engine::Handle<engine::Object> piece;

  int Value1() const { return value1; }
  int Value2() const { return value2; }
  void SetValue1(int value);
  void SetValue2(int value);
  // The inner picture's local angle, rounded and folded into [0, 360).
  int Rotation() const;
  // The inner picture's local angle as it stands (a turn may leave it at -90).
  float RawRotation() const;
  engine::Vec3 InitialPosition() const { return initialPosition; }
  engine::Vec3 InitialRotation() const { return initialRotation; }

  virtual void DoRotate(int amount);
  void Rotate() { DoRotate(-90); }
  void RotateRight() { DoRotate(-90); }
  void RotateLeft() { DoRotate(90); }

  void MoveWidgets(int amount);
  void SetAtTop() { MoveWidgets(TOP_DEPTH_INCREMENT); }
  void RestoreDepth();

  void Center(engine::Vec3 worldPosition);
  // Position and world angles in one linear tween of 1 s.
  void MoveTo(engine::Vec3 worldPosition, engine::Vec3 angles, Callback callback = {});
  virtual void Restore(Callback callback = {});

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

  engine::Object* Picture() const { return piece.Get(); }
  void SetValueSprite(engine::UISprite* sprite, int value);

  engine::Vec3 initialPosition{};
  engine::Vec3 initialRotation{};
};

class InteractiveDominoPiece : public engine::Cloneable<InteractiveDominoPiece, DominoPiece> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_1.Logic.InteractiveDominoPiece";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float INCORRECT_FEEDBACK_TIME = 0.5f;
  static constexpr int INCORRECT_FEEDBACK_LOOPS = 4;
  static constexpr float kButtonFadeTime = 0.5f;

  // Scene values.
  engine::Handle<engine::Object> dragEventHandler;  // its 2D collider takes the press and the drag
  engine::Handle<engine::UIWidget> rotateButton;    // its 2D collider's click turns the piece
  engine::Handle<engine::UIWidget> feedback;        // flashed on a wrong answer
  engine::Handle<engine::AudioSource> rotateSound;
  engine::Handle<engine::AudioSource> dropSound;
  engine::Handle<engine::Object> horizontalTransform;  // the turn button's place on a slot across

  bool IsEnabled() const { return isEnabled; }
  // False locks the piece: no drag and no turn button.
  void SetIsEnabled(bool value);
  bool DragEnabled() const;
  void SetDragEnabled(bool value);
  DominoPieceTarget* Target() const;
  bool TargetIsHorizontal() const { return target_Is_Horizontal; }
  int FactorY() const { return factorY; }

  void ShowRotateButton();
  void HideRotateButton();
  void DoRotate(int amount) override;
  void Restore(Callback callback = {}) override;
  void DoIncorrectFeedback(Callback callback = {});

  // The press (true) and the release (false) of the drag handler.
  virtual void OnPress(engine::Object& sender, bool pressed);
  void OnDrag(engine::Vec2 delta);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void DoRotateEnd();
  void PlaceOn(DominoPieceTarget& slot);
  void ClearTarget();

  bool isEnabled = true;
  engine::Handle<DominoPieceTarget> target;
  bool target_Is_Horizontal = false;
  int factorY = 1;
  engine::Vec3 originalPosition{};
};

class TutorialInteractiveDominoPiece
    : public engine::Cloneable<TutorialInteractiveDominoPiece, InteractiveDominoPiece> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_1.Logic.TutorialInteractiveDominoPiece";
  std::string_view TypeName() const override { return kTypeName; }

  // Shared by every tutorial piece: the hint shows once per visit, during the first drag.
  static inline bool TutorialShown = false;

  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  void OnPress(engine::Object& sender, bool pressed) override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_2_2_1::Logic
