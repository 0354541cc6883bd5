#pragma once
// The erase button on the message dialog, shown only for the settings' erase confirmation: it erases
// the report of completed activities and closes the dialog; the selection and teacher mode stay.

#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"

namespace Common::Interface {

class UIDeleteDataButton : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Interface.UIDeleteDataButton";
  std::string_view TypeName() const override { return kTypeName; }

  void OnClick();
  const engine::MessageTable& Messages() const override;
};

}  // namespace Common::Interface
