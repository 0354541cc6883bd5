#pragma once
// A label that shows one of the activity's texts (by key), set as soon as the activity has loaded
// and again each time the label is enabled.

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_label.h"
#include "framework/logic/activity.h"

namespace Common::Interface {

// Needs a label on its object and an activity in the loaded scenes; without either it shows nothing.
class UIStaticLabel : public engine::Cloneable<UIStaticLabel, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIStaticLabel";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value: the key of the text among the activity's texts.
  std::string textId;

  Common::Logic::Activity* Activity() const { return activity.Get(); }
  engine::UILabel* Label() const { return label.Get(); }

 protected:
  // The first activity of the loaded scenes, the label on the object, its text emptied.
  void Awake() override;
  // The text at once when the activity has loaded already.
  void OnEnable() override;
  // Waits, frame by frame, for the activity to load, then sets the text.
  void Start() override;

  engine::Handle<Common::Logic::Activity> activity;
  engine::Handle<engine::UILabel> label;

 private:
  // An activity made after the label (later in the build) is looked up again.
  Common::Logic::Activity* FindActivity();
  void ApplyText();
  engine::Routine WaitForActivity();
};

}  // namespace Common::Interface
