/*
 * Keeps the texts as a plain list of culture and text pairs, searched from the front by exact
 * name. Set looks for an existing entry first, while AddString and ReadXml append without looking,
 * so a culture can occur twice. ToString asks LocaleManager for the current culture on each call,
 * so its answer follows a culture switch.
 */
#include "foundation/locale/i18n_string.h"

#include <algorithm>
#include <utility>

#include "foundation/locale/locale_data.h"
#include "foundation/locale/locale_manager.h"

I18nString::I18nString(std::span<const CultureData> cultures) {
  // Only the name is used, so a culture the platform does not know gets an entry too.
  for (const CultureData& culture : cultures) translatedStrings.emplace_back(culture.name, "");
}

I18nString::I18nString(std::span<const engine::text::Culture> cultures) {
  for (const engine::text::Culture& culture : cultures)
    translatedStrings.emplace_back(std::string(culture.Name()), "");
}

std::string I18nString::operator[](std::string_view locale) const {
  auto it = std::find_if(translatedStrings.begin(), translatedStrings.end(),
                         [&](const TextItemData& item) { return item.locale == locale; });
  // The first match wins: with es=A and es=B, asking for es gives A, while the lookup by index
  // still reaches B.
  return it == translatedStrings.end() ? std::string() : it->text;
}

std::string I18nString::operator[](std::size_t index) const {
  return index < translatedStrings.size() ? translatedStrings[index].text : std::string();
}

void I18nString::Set(std::string_view locale, std::string text) {
  auto it = std::find_if(translatedStrings.begin(), translatedStrings.end(),
                         [&](const TextItemData& item) { return item.locale == locale; });
  if (it != translatedStrings.end()) {
    it->text = std::move(text);
  } else {
    translatedStrings.emplace_back(std::string(locale), std::move(text));
  }
}

void I18nString::AddString(std::string locale, std::string text) {
  translatedStrings.emplace_back(std::move(locale), std::move(text));
}

std::string I18nString::ToString() const {
  const auto culture = LocaleManager::CurrentCulture();
  return culture ? (*this)[*culture] : std::string();
}

bool I18nString::ReadXml(const engine::xml::Node& element) {
  // Old entries go first, so reading again replaces the texts instead of adding to them.
  translatedStrings.clear();
  for (const engine::xml::Node& child : element.Children()) {
    translatedStrings.emplace_back(std::string(child.LocalName()), child.InnerText());
  }
  return true;
}

void I18nString::WriteXml(engine::xml::NodeWriter& element) const {
  for (const TextItemData& item : translatedStrings) element.AddElement(item.locale).AddCData(item.text);
}
