/*
 * Holds one localised text and turns it into what the label shows, in a fixed order: pick the
 * current culture's text, fill in the arguments, force the letter case, then hand it to SetLabel
 * of the derived class. Start listens for culture changes and fetches the text by key, at once or
 * when the store has loaded. Later culture changes go through Refresh, which reuses the stored
 * text and arguments.
 */
#include "foundation/locale/i18n_ui_base.h"

#include <utility>

#include "engine/text/casing.h"
#include "foundation/locale/locale_manager.h"

std::string I18nUIBase::currentText() const {
  const auto culture = LocaleManager::CurrentCulture();
  return culture ? i18nString[*culture] : std::string();
}

void I18nUIBase::FormatLabel(engine::text::FormatArg arg0) {
  args = {std::move(arg0)};
  UpdateLabel(engine::text::FormatList(currentText(), args));
}

void I18nUIBase::FormatLabel(engine::text::FormatArg arg0, engine::text::FormatArg arg1) {
  args = {std::move(arg0), std::move(arg1)};
  UpdateLabel(engine::text::FormatList(currentText(), args));
}

void I18nUIBase::FormatLabel(engine::text::FormatArg arg0, engine::text::FormatArg arg1,
                             engine::text::FormatArg arg2) {
  args = {std::move(arg0), std::move(arg1), std::move(arg2)};
  UpdateLabel(engine::text::FormatList(currentText(), args));
}

// The case is forced after formatting, so it reaches the arguments too: with Upper, "{0} wins" and
// "red" become "RED WINS".
void I18nUIBase::UpdateLabel(std::string_view text) {
  switch (textCase) {
    case Case::Upper:
      SetLabel(engine::text::ToUpper(text));
      return;
    case Case::Lower:
      SetLabel(engine::text::ToLower(text));
      return;
    case Case::Capitalize:
      SetLabel(engine::text::UpperFirstLowerRest(text));
      return;
    case Case::None:
      break;
  }
  SetLabel(std::string(text));
}

void I18nUIBase::OnLoaded(LoaderBase<LocaleManager>& /*sender*/) {
  loaded_.Disconnect();
  i18nString = LocaleManager::GetText(textId);
}

void I18nUIBase::OnCultureChanged(const engine::text::Culture& /*culture*/) { Refresh(); }

void I18nUIBase::Refresh() {
  // Without arguments the text skips the formatter, so braces in it appear as written.
  if (args.empty()) {
    UpdateLabel(currentText());
  } else {
    UpdateLabel(engine::text::FormatList(currentText(), args));
  }
}

void I18nUIBase::Start() {
  // Both subscriptions die with this component, so the handlers may hold it directly.
  cultureChanged_ = LocaleManager::OnCultureChanged.Connect(
      [this](const engine::text::Culture& c) { OnCultureChanged(c); });
  LocaleManager* store = LocaleManager::Instance();
  if (store == nullptr) return;
  if (store->Loaded()) {
    OnLoaded(*store);
    // The culture change raised by that load may already have passed, so the text is shown here
    // without waiting for another.
    Refresh();
  } else {
    loaded_ = store->OnLoaded.Connect([this](LoaderBase<LocaleManager>& sender) { OnLoaded(sender); });
  }
}

void I18nUIBase::OnDestroy() {
  cultureChanged_.Disconnect();
  loaded_.Disconnect();
}
