/*
 * Refreshes the buttons and marks from the current culture when the component is enabled, when the
 * culture changes, and on each frame until a culture is known.
 */
#include "framework/interface/ui_language_mark.h"

#include "engine/ui/ui_widget.h"
#include "foundation/locale/locale_manager.h"

namespace Common::Interface {

void UILanguageMark::Awake() {
  // The handler holds a handle instead of this, so a change raised after the mark is gone finds
  // nothing and does nothing.
  cultureChanged = LocaleManager::OnCultureChanged.Connect(
      [self = engine::Handle<UILanguageMark>(this)](const engine::text::Culture&) {
        if (auto* mark = self.Get()) mark->Refresh();
      });
}

void UILanguageMark::OnEnable() { Refresh(); }

void UILanguageMark::Update() {
  if (!known) Refresh();
}

void UILanguageMark::Refresh() {
  const auto current = LocaleManager::CurrentCulture();
  known = current.has_value();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    LocaleSwitchUI* button = buttons[i].Get();
    if (button == nullptr) continue;
    const bool isCurrent = current && button->culture.Name() == current->Name();
    if (engine::UIWidget* widget = engine::FindWidget(button->object())) {
      widget->SetAlpha(!current || isCurrent ? 1.f : kDimmedAlpha);
    }
    // The list of marks may be shorter than that of buttons; the buttons beyond it are only dimmed
    // or lit.
    if (i < marks.size()) {
      if (engine::Object* mark = marks[i].Get()) mark->SetActive(isCurrent);
    }
  }
}

}  // namespace Common::Interface
