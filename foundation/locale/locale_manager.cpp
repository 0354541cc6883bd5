/*
 * Holds the parsed document and a flat map of its texts, both filled by LoadData, and answers
 * static calls through Instance(). Lookups by one key use the map, which AddText can extend;
 * lookups by group and text id search the document, so they do not find added texts. The current
 * culture is held twice, as a resolved value and as the document's entry, and SetCurrentCulture
 * updates both before telling listeners. Queries made without an instance or before loading give
 * an empty or zero result.
 */
#include "foundation/locale/locale_manager.h"

#include <memory>
#include <utility>

#include "engine/files/paths.h"
#include "engine/log/log.h"
#include "foundation/config/config.h"

namespace {

void LogMissingText(std::string_view key) {
  engine::log::Error("Text with ID: '" + std::string(key) + "' not found.");
}

}  // namespace

std::string LocaleManager::XmlFilePath() const {
  return engine::Paths::Join(Config::DataPathLocal(), "xml/texts.xml");
}

I18nString LocaleManager::GetText(std::string_view id) {
  if (LocaleManager* manager = Instance()) {
    if (auto it = manager->texts.find(std::string(id)); it != manager->texts.end()) return it->second;
  }
  LogMissingText(id);
  return {};
}

I18nString LocaleManager::GetText(std::string_view groupId, std::string_view textId) {
  LocaleManager* manager = Instance();
  const TextGroupData* group =
      manager != nullptr && manager->data ? manager->data->GetGroup(groupId) : nullptr;
  const TextData* text = group != nullptr ? group->GetText(textId) : nullptr;
  if (text == nullptr) {
    LogMissingText(std::string(groupId) + "_" + std::string(textId));
    return {};
  }
  return text->texts;
}

bool LocaleManager::ContainsKey(std::string_view key) {
  LocaleManager* manager = Instance();
  return manager != nullptr && manager->texts.contains(std::string(key));
}

void LocaleManager::AddText(std::string_view key, I18nString value) {
  LocaleManager* manager = Instance();
  if (manager == nullptr) return;
  if (!manager->texts.try_emplace(std::string(key), std::move(value)).second) {
    engine::log::Error("Text with ID: '" + std::string(key) + "' already exists; it keeps its text.");
  }
}

std::optional<engine::text::Culture> LocaleManager::CurrentCulture() {
  LocaleManager* manager = Instance();
  return manager != nullptr ? manager->Current() : std::nullopt;
}

const std::optional<engine::text::Culture>& LocaleManager::Current() {
  // Resolved on first use after a load, which has put the default culture here; while the name is
  // unknown the result stays none.
  if (!currentCulture && data) currentCulture = data->currentCulture.CultureInfo();
  return currentCulture;
}

void LocaleManager::SetCurrentCulture(const engine::text::Culture& culture) {
  LocaleManager* manager = Instance();
  const CultureData* available = nullptr;
  if (manager != nullptr && manager->data) {
    for (const CultureData& candidate : manager->data->availableCultures) {
      if (candidate.name == culture.Name()) {
        available = &candidate;
        break;
      }
    }
  }
  // This also covers a null manager and a store without a document, so both can be dereferenced
  // below.
  if (available == nullptr) {
    engine::log::Error("Culture '" + std::string(culture.DisplayName()) +
                       "' not found in available cultures");
    return;
  }
  manager->currentCulture = culture;
  manager->data->currentCulture = *available;
  // Raised last, so a listener that asks for CurrentCulture gets the new one; setting the same
  // culture again raises it too.
  OnCultureChanged.Raise(culture);
}

std::optional<engine::text::Culture> LocaleManager::DefaultCulture() {
  LocaleManager* manager = Instance();
  if (manager == nullptr || !manager->data) return std::nullopt;
  return manager->data->defaultCulture.CultureInfo();
}

std::vector<engine::text::Culture> LocaleManager::AvailableCultures() {
  std::vector<engine::text::Culture> cultures;
  LocaleManager* manager = Instance();
  if (manager == nullptr || !manager->data) return cultures;
  for (const CultureData& culture : manager->data->availableCultures) {
    if (const auto& info = culture.CultureInfo()) cultures.push_back(*info);
  }
  return cultures;
}

int LocaleManager::CurrentCultureIndex() {
  LocaleManager* manager = Instance();
  if (manager == nullptr || !manager->data) return 0;
  const auto& available = manager->data->availableCultures;
  const auto& current = manager->Current();
  for (std::size_t i = 0; i < available.size(); ++i) {
    // Positions count names that AvailableCultures leaves out: for es, xx, ca with xx unknown, ca
    // is 2 here but 1 there.
    if (current && available[i].name == current->Name()) return static_cast<int>(i);
  }
  return static_cast<int>(available.size());
}

void LocaleManager::LoadData(LocaleData document) {
  data = std::make_unique<LocaleData>(std::move(document));
  data->currentCulture = data->defaultCulture;
  // Each load starts again from the document's default culture.
  currentCulture.reset();
  for (const TextGroupData& group : data->textGroups) {
    // The first text under a key wins, and ids joined by "_" can meet: group a_b with text c and
    // group a with text b_c both give a_b_c.
    for (const TextData& text : group.texts) texts.try_emplace(group.id + "_" + text.id, text.texts);
  }
  // The map must be full by now, because labels waiting for the load fetch their text by key.
  MarkAsLoaded();
  if (const auto culture = Current()) OnCultureChanged.Raise(*culture);
}

void LocaleManager::Unload() {
  XmlLoader::Unload();
  texts.clear();
  // A culture left here would still be answered as current.
  currentCulture.reset();
}
