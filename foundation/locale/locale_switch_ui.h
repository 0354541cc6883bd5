#pragma once
// A clickable element that makes its culture the current one.

#include <optional>
#include <string_view>

#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/text/culture.h"
#include "foundation/locale/locale_data.h"

class LocaleSwitchUI : public engine::Cloneable<LocaleSwitchUI, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "LocaleSwitchUI";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value.
  CultureData culture;

  // That culture's information; none for a name the app does not know.
  const std::optional<engine::text::Culture>& CultureInfo() const { return culture.CultureInfo(); }

  // A click makes the culture current; an unknown name changes nothing (CultureData logs it).
  void OnClick();

  const engine::MessageTable& Messages() const override;
};
