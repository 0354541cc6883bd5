#pragma once
// A slot of the board: the word's letter in the symbol font until a piece is dropped on it, then the
// dropped letter in the ordinary font (each label on an object of its own, switched on and off). A
// wrong one turns red for a second and gives its piece back.

#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/pools/pooleable_typed_behaviour.h"
#include "framework/interface/ui_droppable.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_1_3_3::Logic {

class Symbol;

// Its droppable Target is never set, so it counts as free for every drop: a drop on a filled slot
// replaces its letter, and the piece it held goes back to its key letter's pool. During its red
// second it refuses drops, and its reset forgets the dropped letter, so a check never passes on a
// slot that has emptied itself.
class BoardItemLetter
    : public engine::Cloneable<BoardItemLetter,
                               Common::Interface::UIDroppable<Common::Interface::UIDraggable>> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_3.Logic.BoardItemLetter";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr engine::Color wrongColor{239 / 255.f, 90 / 255.f, 40 / 255.f, 1};
  static constexpr engine::Color symbolBackgroundColor{20 / 255.f, 120 / 255.f, 160 / 255.f, 1};
  static constexpr engine::Color normalBackgroundColor{120 / 255.f, 182 / 255.f, 193 / 255.f, 1};
  static constexpr float kWrongTime = 1.f;

  // Scene values.
  engine::Handle<engine::UILabel> normalLabel;
  engine::Handle<engine::UILabel> symbolLabel;
  engine::Handle<engine::UISprite> background;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  // Raised by a drop, and by the end of a reset (the board changed either way).
  engine::Event<BoardItemLetter&> OnDropped;

  const std::string& Letter() const { return letter; }
  const std::string& DropedLetter() const { return dropedLetter; }
  int DropedId() const { return dropedId; }
  bool Empty() const { return empty; }
  bool Resetting() const { return resetting_; }
  bool AcceptsDrops() const { return !resetting_; }

  void Init(std::string_view character, int number);
  void SetBoard(Symbol& piece, std::string_view dropedStr, int number);
  void SetBackgroundColor(bool symbolShown);
  bool CheckLetter() const { return Id() == dropedId; }
  void ResetLetter();
  // The piece it holds back into its key letter's pool, at once.
  void ReleaseSymbol();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void OnItemDrop() override {}
  void OnItemClear() override {}

 private:
  engine::Routine ResetLetterStep();

  std::string letter;
  std::string dropedLetter;
  int dropedId = -1;
  engine::Handle<Symbol> symbol;
  engine::Handle<engine::AudioSource> aSource;
  engine::Color okColor = engine::Color::White();
  bool empty = true;
  bool resetting_ = false;
};

class BoardLetterManager
    : public engine::Cloneable<BoardLetterManager, PooleableTypedBehaviour<BoardItemLetter>> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_3.Logic.BoardLetterManager";
  std::string_view TypeName() const override { return kTypeName; }
};

}  // namespace a_1_3_3::Logic
