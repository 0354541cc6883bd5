#pragma once
// The language an activity plays in: the two-letter code of the app's current culture, else of the
// activity's own texts, else "es". The words a child hears and reads follow the app, never the texts'
// default.

#include <string>

#include "foundation/locale/locale_manager.h"
#include "framework/logic/activity.h"

namespace Common::Logic {

inline std::string AppLanguage(const Activity& activity) {
  if (const auto culture = LocaleManager::CurrentCulture()) return std::string(culture->TwoLetterCode());
  if (const auto culture = activity.CurrentCulture()) return std::string(culture->TwoLetterCode());
  return "es";
}

}  // namespace Common::Logic
