/*
 * Finds its label once, at creation, and skips the text when there is none.
 */
#include "foundation/locale/i18n_ui_label.h"

#include "engine/scene/object.h"

void I18nUILabel::Awake() { label = object().GetComponent<engine::UILabel>(); }

void I18nUILabel::SetLabel(const std::string& text) {
  if (engine::UILabel* target = label.Get()) target->SetText(text);
}
