#pragma once
// The start button: its first tap (and the first after a mistake) starts again at one bird, every
// other tap plays the next, longer sequence.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace a_3_3_2::Logic {

class Activity_3_3_2;

class StartButton : public engine::Cloneable<StartButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_3_3_2.Logic.StartButton";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  engine::Handle<Activity_3_3_2> activity;

  bool First() const { return first; }
  void SetFirst(bool value) { first = value; }
  // The toolkit's click.
  void OnClick();
  void ShowAndHide(bool state);

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  bool first = true;
};

}  // namespace a_3_3_2::Logic
