/*
 * Finds config entries by a linear scan in list order.
 */
#include "framework/datamodel/activity_config_data.h"

namespace Common::DataModel {

const ActivityConfigData::ConfigVar* ActivityConfigData::GetVar(std::string_view name) const {
  for (const auto& v : vars) {
    // The pointer leads into the vector itself, so adding or removing vars can invalidate it.
    if (v.name == name) return &v;
  }
  return nullptr;
}

const ActivityConfigData::ConfigPath* ActivityConfigData::GetPath(std::string_view tag) const {
  for (const auto& p : paths) {
    if (p.tag == tag) return &p;
  }
  return nullptr;
}

}  // namespace Common::DataModel
