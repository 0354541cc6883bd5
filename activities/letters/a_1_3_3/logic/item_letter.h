#pragma once
// A letter of the key: the letter in the ordinary font and in the symbol font. Pressed, its creator
// hands the finger a symbol piece of that letter.

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_widget.h"
#include "foundation/pools/pooleable_typed_behaviour.h"
#include "framework/interface/ui_draggable_creator.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_1_3_3::Logic {

// On an object with a 2D box collider, a widget and a SymbolCreator.
class ItemLetter : public engine::Cloneable<ItemLetter, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_3.Logic.ItemLetter";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UILabel> normalLabel;
  engine::Handle<engine::UILabel> symbolLabel;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  // The alphabet entry as the symbol font writes it ("1" for Ñ, "2" for G), and its number.
  const std::string& Letter() const { return letter; }
  int Id() const { return id; }

  bool IsEnabled() const;
  // The collider, and the alpha to 1 or 0.5 over half a second.
  void SetIsEnabled(bool enabled);

  void Init(std::string_view entry, int number);
  Common::Interface::UITutorialItem* EnableTutorialItem();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::UIWidget> root;
  std::string letter;
  int id = 0;
};

// The key letters' pool.
class LetterManager : public engine::Cloneable<LetterManager, PooleableTypedBehaviour<ItemLetter>> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_3.Logic.LetterManager";
  std::string_view TypeName() const override { return kTypeName; }
};

// The creator on a key letter: its pool's template is a Symbol.
class SymbolCreator : public engine::Cloneable<SymbolCreator, Common::Interface::UIDraggableCreator> {
 public:
  static constexpr std::string_view kTypeName = "a_1_3_3.Logic.SymbolCreator";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<ItemLetter> itemLetter;

  // A piece under the finger, carrying the key letter.
  engine::Transform* Create() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override {
    UIDraggableCreator::VisitReferences(visitor);
    visitor(itemLetter);
  }
};

}  // namespace a_1_3_3::Logic
