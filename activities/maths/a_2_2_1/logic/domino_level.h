#pragma once
// One level of the domino chains: its fixed and movable dominoes and its slots, taken from the
// level's children, and what the activity asks of them (enter, leave, lock, flash, send home).

#include <functional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_2_2_1::Logic {

class DominoPiece;
class DominoPieceTarget;
class InteractiveDominoPiece;

class DominoLevel : public engine::Cloneable<DominoLevel, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_1.Logic.DominoLevel";
  std::string_view TypeName() const override { return kTypeName; }

  using Callback = std::function<void()>;

  static constexpr float kSoundDelay = 0.25f;

  // Scene values.
  engine::Handle<engine::Object> enterPosition;
  engine::Handle<engine::Object> exitPosition;
  engine::Handle<engine::AudioSource> dominoesSound;

  const std::vector<engine::Handle<DominoPieceTarget>>& Targets() const { return targets; }
  const std::vector<engine::Handle<DominoPiece>>& Pieces() const { return pieces; }
  const std::vector<engine::Handle<InteractiveDominoPiece>>& InteractivePieces() const {
    return interactivePieces;
  }

  // Every domino flies home, the callback when the first has arrived (1 s).
  virtual void EnterPieces(Callback callback);
  void ExitPieces();
  void SetTargetsEnabled(bool enabled);
  void SetInteractionEnabled(bool enabled);
  bool IsCorrect() const;
  void EnableTargets();
  // Locks the dominoes of the right slots.
  void DisableCorrect();
  void DoIncorrectFeedback();
  // The dominoes of the wrong slots fly home; the callback goes to the first of them only.
  void RestoreIncorrectPieces(Callback callback);
  void PlayDominoesSound();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ResetLevel();
  engine::Routine PlaySoundAfter(float seconds);

  std::vector<engine::Handle<DominoPieceTarget>> targets;
  std::vector<engine::Handle<DominoPiece>> pieces;
  std::vector<engine::Handle<InteractiveDominoPiece>> interactivePieces;
};

// A level that shows its first hints when its first domino has arrived.
class TutorialDominoLevel : public engine::Cloneable<TutorialDominoLevel, DominoLevel> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_1.Logic.TutorialDominoLevel";
  std::string_view TypeName() const override { return kTypeName; }

  std::vector<engine::Handle<Common::Interface::UITutorialItem>> initialTutorialItems;
  std::vector<engine::Handle<Common::Interface::UITutorialItem>> additionalTutorials;

  void EnterPieces(Callback callback) override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
};

}  // namespace a_2_2_1::Logic
