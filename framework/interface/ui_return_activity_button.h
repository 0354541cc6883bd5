#pragma once
// The header's back button inside an activity: leaves the activity for the activity selector.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"

namespace Common::Interface {

class UIReturnActivityButton : public engine::Cloneable<UIReturnActivityButton, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIReturnActivityButton";
  std::string_view TypeName() const override { return kTypeName; }

  // With the shell running and an activity current: UnloadActivity toward the activity selector.
  void OnClick();

  const engine::MessageTable& Messages() const override;
};

}  // namespace Common::Interface
