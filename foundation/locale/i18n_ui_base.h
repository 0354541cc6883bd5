#pragma once
// Labels that show one localised text by its key, formatted with up to three arguments and forced to
// a letter case, and that show it anew in every culture the app switches to.

#include <string>
#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/scene/component.h"
#include "engine/text/culture.h"
#include "engine/text/format.h"
#include "foundation/loaders/loader_base.h"
#include "foundation/locale/i18n_string.h"

class LocaleManager;

class I18nUIBase : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "I18nUIBase";
  std::string_view TypeName() const override { return kTypeName; }

  enum class Case { None = 0, Upper = 1, Lower = 2, Capitalize = 3 };

  // Scene values: the key (group id + "_" + text id) and the letter case forced on the text.
  std::string textId;
  Case textCase = Case::None;

  // The text found for `textId`, and the format arguments given last (none until FormatLabel).
  I18nString i18nString;
  std::vector<engine::text::FormatArg> args;

  Case TextCase() const { return textCase; }
  void SetTextCase(Case value) { textCase = value; }

  // The text of the current culture; empty when there is none for it.
  std::string currentText() const;

  // Keeps exactly these arguments and shows the current text formatted with them ("{0}", "{1}", "{2}").
  void FormatLabel(engine::text::FormatArg arg0);
  void FormatLabel(engine::text::FormatArg arg0, engine::text::FormatArg arg1);
  void FormatLabel(engine::text::FormatArg arg0, engine::text::FormatArg arg1, engine::text::FormatArg arg2);
  // Applies `textCase` and shows the result.
  void UpdateLabel(std::string_view text);

  // Takes the text of `textId` from the store; the culture change that follows every load shows it.
  void OnLoaded(LoaderBase<LocaleManager>& sender);
  // Shows the text again in the new culture, formatted anew with the kept arguments.
  void OnCultureChanged(const engine::text::Culture& culture);

 protected:
  I18nUIBase() = default;
  // A copy keeps the settings and the text, never the subscriptions.
  I18nUIBase(const I18nUIBase& other)
      : Behaviour(other),
        textId(other.textId),
        textCase(other.textCase),
        i18nString(other.i18nString),
        args(other.args) {}

  void Start() override;
  void OnDestroy() override;
  // Shows the final text.
  virtual void SetLabel(const std::string& text) = 0;

 private:
  void Refresh();

  engine::ScopedConnection cultureChanged_;
  engine::ScopedConnection loaded_;
};
