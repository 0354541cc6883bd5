/*
 * Keeps one text in two labels and shows one at a time by enabling its component. Text, colour and
 * alpha always go to both, so Refresh only flips which label is enabled and the newly shown one is
 * already up to date.
 */
#include "framework/interface/ui_multiple_label.h"

namespace Common::Interface {

namespace {

void Write(const UIMultipleLabel::LabelData& form, std::string_view text) {
  if (auto* label = form.label.Get()) label->SetText(TextCaseSwitcher::ToCase(text, form.caseType));
}

void Enable(const UIMultipleLabel::LabelData& form, bool enabled) {
  if (auto* label = form.label.Get()) label->SetEnabled(enabled);
}

}  // namespace

// The lower form is lowercased before Write applies that label's own caseType, so labelDown starts
// from lowercase whatever its scene value.
void UIMultipleLabel::SetText(std::string_view value) {
  text = std::string(value);
  Write(labelUp, text);
  Write(labelDown, TextCaseSwitcher::ToCase(text, Case::Lower));
}

void UIMultipleLabel::SetColor(engine::Color value) {
  color = value;
  for (const LabelData* form : {&labelUp, &labelDown}) {
    if (auto* label = form->label.Get()) label->SetColor(value);
  }
}

void UIMultipleLabel::SetAlpha(float value) {
  alpha = value;
  for (const LabelData* form : {&labelUp, &labelDown}) {
    if (auto* label = form->label.Get()) label->SetAlpha(value);
  }
}

// The case is stored even while hidden, so a later Show brings up the case asked for last.
void UIMultipleLabel::Refresh(Case textCase) {
  lastCase = textCase;
  if (!visible) {
    Enable(labelUp, false);
    Enable(labelDown, false);
    return;
  }
  Enable(labelUp, textCase == Case::Upper);
  Enable(labelDown, textCase == Case::Lower);
}

void UIMultipleLabel::Show() {
  visible = true;
  Refresh(lastCase);
}

void UIMultipleLabel::Hide() {
  visible = false;
  Enable(labelUp, false);
  Enable(labelDown, false);
}

}  // namespace Common::Interface
