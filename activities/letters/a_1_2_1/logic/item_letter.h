#pragma once
// A tile of the alphabet board: shows its letter in capitals or in small writing, speaks it when
// tapped, lights up alone and shows the letter's word and animation.

#include <string>
#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "framework/logic/activity.h"

namespace a_1_2_1::Logic {

class Activity_1_2_1;
class GridController;
class ItemAnimation;

// Its object also carries the UIMultipleLabel that shows one of the two letter labels, and the collider
// that takes the taps ("OnClick").
class ItemLetter : public engine::Cloneable<ItemLetter, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_1.Logic.ItemLetter";
  std::string_view TypeName() const override { return kTypeName; }

  using Color32 = Common::Logic::Color32;
  static constexpr Color32 defaultLetterBackgroundColor{255, 255, 255, 255};
  static constexpr Color32 clickLetterBackgroundColor{175, 95, 61, 255};
  static constexpr Color32 defaultLetterColor{176, 95, 61, 255};
  static constexpr Color32 clickLetterColor{255, 255, 255, 255};

  // Scene references.
  engine::Handle<engine::UILabel> textUpper;
  engine::Handle<engine::UILabel> textLower;
  engine::Handle<engine::UISprite> background;

  // txt in capitals goes to textUpper and in small letters to textLower; letter becomes the id (the
  // key of its spoken clip). The object takes the name "Letter_" + letter, so the board reads by letter.
  void Init(std::string_view txt, std::string_view letter, Activity_1_2_1& activity,
            GridController& gridController, ItemAnimation* anim, std::string_view word);

  // true: the look of a tile that is not highlighted; false: the highlighted look.
  void SetColor(bool defaultColor);

  // The toolkit's tap: the letter's clip, this tile alone highlighted, the word, the animation.
  void OnClick();
  // Hides the animation shown last, shows this letter's and plays its sound.
  void PlayAnimation();

  const std::string& Id() const { return id; }
  const std::string& Word() const { return word; }
  ItemAnimation* Animation() const;

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  std::string id;
  engine::Handle<Activity_1_2_1> activity;
  engine::Handle<GridController> gridController;
  engine::Handle<ItemAnimation> itemAnimation;
  std::string word;
};

}  // namespace a_1_2_1::Logic
