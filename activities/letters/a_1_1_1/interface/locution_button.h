#pragma once
// The picture bubbles' speak button: its first press in a round chooses a word not asked yet in the
// group on screen; every press says the word and lets the bubbles take taps.

#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/handle.h"
#include "framework/interface/ui_locution_button.h"

namespace a_1_1_1::Logic {
class Activity_1_1_1;
}

namespace a_1_1_1::DataModel {
class BubbleGroupData;
}

namespace a_1_1_1::Interface {

class LocutionButton : public engine::Cloneable<LocutionButton, Common::Interface::UILocutionButton> {
 public:
  static constexpr std::string_view kTypeName = "a_1_1_1.Interface.LocutionButton";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  engine::Handle<Logic::Activity_1_1_1> activity;
  // The next press chooses a new word.
  bool newLocution = true;

  // A new word has been chosen.
  engine::Event<LocutionButton&> OnItemSet;

  void OnClick() override;
  // A word of the group on screen not asked yet, drawn among those left and marked asked (the group
  // too once all are); its locution text in the app's language. Empty when none is left.
  std::string RandomLocution();
  static bool CheckGroupCompleted(const DataModel::BubbleGroupData& group);

  void VisitReferences(engine::ReferenceVisitor& visitor) override;
};

}  // namespace a_1_1_1::Interface
