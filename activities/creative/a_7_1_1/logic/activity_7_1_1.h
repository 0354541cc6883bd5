#pragma once
// Activity 7.1.1, dressing the sheep: three rows of clothes (T-shirts, trousers, hats) turn with their
// arrows; a tap on a piece puts it on the sheep and a second takes it off. The check opens the curtain
// onto the dressed sheep, who dances; the activity is completed and a replay button closes the curtain
// for a new dressing. It never returns by itself.

#include <string_view>
#include <utility>
#include <vector>

#include "activities/creative/a_7_1_1/datamodel/clothes_data.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_validate_button.h"
#include "framework/logic/activity.h"

namespace a_7_1_1::Logic {

class Cloths;
class Curtain;
class SheepCloth;

// The sheep's three slots.
class CurtainSheep : public engine::Cloneable<CurtainSheep, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_1.Logic.CurtainSheep";
  std::string_view TypeName() const override { return kTypeName; }

  engine::Handle<SheepCloth> hat;
  engine::Handle<SheepCloth> tshirt;
  engine::Handle<SheepCloth> pants;

  // -1 takes the piece off.
  void PutSheepTshirt(int cloth);
  void PutSheepPants(int cloth);
  void PutSheepHat(int cloth);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

// config.xml: the vars "firstClothsRange", "secondClothsRange" and "thirdClothsRange" (inclusive upper
// positions of each row in the clothes list), the clip "1" (the curtain) and the clothes under "data".
class Activity_7_1_1 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_1.Logic.Activity_7_1_1";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kCheckFadeTime = 0.25f;
  static constexpr float kDressingAlpha = 1;
  static constexpr float kShowingAlpha = 0.5f;

  // Scene values.
  std::vector<engine::Handle<Cloths>> allCloths;
  engine::Handle<Curtain> curtain;
  engine::Handle<engine::UIWidget> validateButtonPanel;
  engine::Handle<Common::Interface::UIValidateButton> validateButton;
  engine::Handle<engine::Object> clothsPanel;
  engine::Handle<CurtainSheep> curtainSheep;
  std::vector<engine::Handle<engine::Object>> tutorialItems;
  std::vector<engine::Handle<engine::UISprite>> sheepClothes;

  const DataModel::ClothesData& ClothesData() const { return clothesData; }
  // The entry at that list position, or none.
  const DataModel::ClothData* Cloth(int position) const;
  // The inclusive range of a row (1, 2, 3) from the vars, cut to the clothes list; empty (first above
  // last) when nothing of it lies in the list.
  std::pair<int, int> RowRange(int row) const;

  // A new dressing: the sheep wears nothing, every row turned to a new start, the check offered.
  void StartActivity();
  // `piece` -1 takes the row's piece off; `cloth` is the row: 1 T-shirt, 2 trousers, 3 hat.
  void PutSheepCloths(int piece, int cloth);
  void EnableTutorialItems(bool enabled);
  void ChangeClothsAlpha(float alpha);
  void FadeCheckButton(bool fade);

  // The check: the curtain opens onto the dressed sheep, whatever it wears, and completion is recorded.
  void Validate() override;
  void DoReset() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void TakeClothes(DataModel::ClothesData read);

  DataModel::ClothesData clothesData;
  // The three rows' ranges as read, cut to the list.
  std::vector<std::pair<int, int>> ranges;
};

}  // namespace a_7_1_1::Logic
