/*
 * Looks up cultures by name and text groups by id.
 */
#include "foundation/locale/locale_data.h"

#include <algorithm>

#include "engine/log/log.h"

const std::optional<engine::text::Culture>& CultureData::CultureInfo() const {
  // The outer optional says the lookup was made and the inner one whether it succeeded, so a
  // failure is remembered too, until Serialize resets it.
  if (!cultureInfo_) {
    cultureInfo_.emplace(engine::text::Culture::Find(name));
    if (!*cultureInfo_) engine::log::Error("Culture '" + name + "' is not a culture the app knows");
  }
  return *cultureInfo_;
}

const TextGroupData* LocaleData::GetGroup(std::string_view id) const {
  auto it =
      std::find_if(textGroups.begin(), textGroups.end(), [&](const TextGroupData& g) { return g.id == id; });
  return it == textGroups.end() ? nullptr : &*it;
}
