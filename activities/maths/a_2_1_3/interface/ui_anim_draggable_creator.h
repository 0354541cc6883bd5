#pragma once
// The creator on a clip button: a press hands the finger a fresh copy of the clip's picture.

#include <string_view>

#include "engine/scene/handle.h"
#include "framework/interface/ui_draggable_creator.h"

namespace a_2_1_3::Interface {

class UIAnimButton;

class UIAnimDraggableCreator
    : public engine::Cloneable<UIAnimDraggableCreator, Common::Interface::UIDraggableCreator> {
 public:
  static constexpr std::string_view kTypeName = "a_2_1_3.Interface.UIAnimDraggableCreator";
  std::string_view TypeName() const override { return kTypeName; }

  // The copy takes the button's clip as its id and its picture.
  engine::Transform* Create() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<UIAnimButton> button;
};

}  // namespace a_2_1_3::Interface
