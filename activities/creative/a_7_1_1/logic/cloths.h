#pragma once
// One row of clothes (T-shirts, trousers or hats): its slots show consecutive pieces of its range in
// descending order from a random start, wrapping within the range; the arrows turn it one step on or
// back, and the marker follows the worn piece while it is in view.

#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/ui/ui_widget.h"

namespace a_7_1_1::Logic {

class Activity_7_1_1;
class SheepCloth;

class Cloths : public engine::Cloneable<Cloths, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_7_1_1.Logic.Cloths";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene values.
  engine::Handle<Activity_7_1_1> activity;
  engine::Handle<engine::Object> previousButton;
  engine::Handle<engine::Object> nextButton;
  int id = 1;                                           // 1 T-shirts, 2 trousers, 3 hats
  std::vector<engine::Handle<SheepCloth>> sheepCloths;  // the visible slots, in order
  int minCloth = 0;
  int maxCloth = 0;
  engine::Handle<engine::AudioSource> arrowSound;
  // The list position of the piece worn from this row; -1 none.
  int selected = -1;

  // Whether the row has a piece at all (its range is not empty).
  bool HasPieces() const { return minCloth <= maxCloth; }
  engine::UIWidget* Widget() const { return widget.Get(); }

  // The range from the vars, as the activity cut it to the clothes list.
  void ReadRanges();
  // No piece worn, no marker, a random first position; a row without pieces shows empty slots.
  void Init();
  // Fills the slots from position `first` down, wrapping within the range.
  void Fill(int first);
  void SelectionStatesOff();
  void MoveSelection();
  void OnPreviousClick(engine::Object& sender);
  void OnNextClick(engine::Object& sender);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Start() override;

 private:
  engine::Handle<engine::UIWidget> widget;
};

}  // namespace a_7_1_1::Logic
