/*
 * Passes a click, received through the message table, on to LocaleManager, which refuses a culture
 * that its document does not list.
 */
#include "foundation/locale/locale_switch_ui.h"

#include "foundation/locale/locale_manager.h"

void LocaleSwitchUI::OnClick() {
  if (const auto& info = CultureInfo()) LocaleManager::SetCurrentCulture(*info);
}

const engine::MessageTable& LocaleSwitchUI::Messages() const {
  static const engine::MessageTable table = engine::MessageTable::For<LocaleSwitchUI>(
      Behaviour::Messages(), {{"OnClick", &LocaleSwitchUI::OnClick}});
  return table;
}
