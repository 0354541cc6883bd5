#pragma once
// The app's store of localised texts: reads texts.xml, keys every text by group id + "_" + text id,
// keeps the current culture and tells listeners when it changes.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/events/event.h"
#include "engine/text/culture.h"
#include "foundation/loaders/xml_loader.h"
#include "foundation/locale/i18n_string.h"
#include "foundation/locale/locale_data.h"

class LocaleManager : public XmlLoader<LocaleManager, LocaleData> {
 public:
  static constexpr std::string_view kTypeName = "LocaleManager";

  using CultureHandler = std::function<void(const engine::text::Culture&)>;
  // One list of listeners for the whole app, called with the current culture.
  static inline engine::Event<const engine::text::Culture&> OnCultureChanged;

  std::string XmlFilePath() const override;
  std::string ResourcesPath() const override { return "xml/texts"; }
  std::string ShippedDataPath() const override { return "xml/texts.xml"; }

  // The text stored under group id + "_" + text id. A missing key is logged and answers an empty text.
  static I18nString GetText(std::string_view id);
  // The first text of that id in the first group of that id in the document; a miss is logged and
  // answers an empty text.
  static I18nString GetText(std::string_view groupId, std::string_view textId);
  static bool ContainsKey(std::string_view key);
  // Adds a text under a new key; a key already there keeps its text (logged).
  static void AddText(std::string_view key, I18nString value);

  // The current culture: the one set last, else the document's current culture. None before loading.
  static std::optional<engine::text::Culture> CurrentCulture();
  // Makes an available culture current and raises OnCultureChanged; any other is refused (logged) and
  // nothing changes.
  static void SetCurrentCulture(const engine::text::Culture& culture);
  static std::optional<engine::text::Culture> DefaultCulture();
  // The cultures of the document's list that the app knows, in document order.
  static std::vector<engine::text::Culture> AvailableCultures();
  // The position of the current culture in the document's list, or the list's size when it is not there.
  static int CurrentCultureIndex();

  void Unload() override;

 protected:
  void LoadData(LocaleData document) override;

 private:
  const std::optional<engine::text::Culture>& Current();

  std::unordered_map<std::string, I18nString> texts;
  std::optional<engine::text::Culture> currentCulture;
};
