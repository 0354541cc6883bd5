#pragma once
// A localised text: one text per culture, converted implicitly to the text of the current culture.
// In XML it is an element holding one child per culture, named by the culture, with its text as CDATA.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/culture.h"
#include "engine/xml/node.h"
#include "engine/xml/writer.h"

class CultureData;

// One culture's text of a localised text.
class TextItemData {
 public:
  TextItemData() = default;
  TextItemData(std::string itemLocale, std::string itemText)
      : locale(std::move(itemLocale)), text(std::move(itemText)) {}

  std::string locale;  // a culture name
  std::string text;

  const std::string& Locale() const { return locale; }
  const std::string& Text() const { return text; }

  bool operator==(const TextItemData&) const = default;
};

class I18nString {
 public:
  I18nString() = default;
  // One entry of empty text per culture.
  explicit I18nString(std::span<const CultureData> cultures);
  explicit I18nString(std::span<const engine::text::Culture> cultures);

  std::vector<TextItemData> translatedStrings;
  const std::vector<TextItemData>& TranslatedStrings() const { return translatedStrings; }

  // The text of the first entry of that culture (by its exact name), else the empty text.
  std::string operator[](const engine::text::Culture& culture) const { return (*this)[culture.Name()]; }
  std::string operator[](std::string_view locale) const;
  // The text of the entry at that position; the empty text past the end.
  std::string operator[](std::size_t index) const;

  // Replaces the text of the first entry of that culture, else appends an entry.
  void Set(const engine::text::Culture& culture, std::string text) { Set(culture.Name(), std::move(text)); }
  void Set(std::string_view locale, std::string text);
  // Appends an entry without looking for one of the same culture.
  void AddString(std::string locale, std::string text);

  // The text of LocaleManager's current culture; the empty text when there is none for it.
  std::string ToString() const;
  operator std::string() const { return ToString(); }  // NOLINT(google-explicit-constructor)

  // An empty element has no entries; otherwise every child element is one entry, its local name the
  // culture and its inner text the text, exactly as written.
  bool ReadXml(const engine::xml::Node& element);
  // One element per entry, named by its culture, holding its text as CDATA.
  void WriteXml(engine::xml::NodeWriter& element) const;

  bool operator==(const I18nString&) const = default;
};
