#pragma once
// The document of texts.xml: the default culture, the available cultures and the groups of texts;
// also the current culture, which is not part of the file.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/culture.h"
#include "engine/xml/mapper.h"
#include "foundation/locale/text_group_data.h"

// A culture by name (the element's text), with the platform's culture for that name made on first use.
class CultureData {
 public:
  CultureData() = default;
  explicit CultureData(const engine::text::Culture& culture) : name(culture.Name()), cultureInfo_(culture) {}
  explicit CultureData(std::string cultureName) : name(std::move(cultureName)) {}

  std::string name;
  const std::string& Name() const { return name; }

  // The platform's culture of that name; none (logged once) for a name the app does not know.
  const std::optional<engine::text::Culture>& CultureInfo() const;

  void Serialize(engine::xml::Mapper& m) {
    m.Text(name);
    cultureInfo_.reset();
  }

 private:
  mutable std::optional<std::optional<engine::text::Culture>> cultureInfo_;
};

class LocaleData {
 public:
  static constexpr std::string_view kXmlRoot = "data";

  CultureData defaultCulture;                  // element "default_culture"
  CultureData currentCulture;                  // not part of the file
  std::vector<CultureData> availableCultures;  // "available_cultures", items "culture"
  std::vector<TextGroupData> textGroups;       // "text_groups", items "text_group"

  const CultureData& DefaultCulture() const { return defaultCulture; }
  const CultureData& CurrentCulture() const { return currentCulture; }
  const std::vector<CultureData>& AvailableCultures() const { return availableCultures; }
  const std::vector<TextGroupData>& TextGroups() const { return textGroups; }

  // The first group whose id equals the given id exactly, else none.
  const TextGroupData* GetGroup(std::string_view id) const;

  void Serialize(engine::xml::Mapper& m) {
    m.Element("default_culture", defaultCulture);
    m.List("available_cultures", "culture", availableCultures);
    m.List("text_groups", "text_group", textGroups);
  }
};
