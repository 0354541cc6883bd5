/*
 * Finds a resource below the shipped folder by a name without extension and returns its bytes.
 * Paths::Resolve settles the real location first, then an ".xml" file is preferred over other
 * extensions.
 */
#include "engine/files/resources.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/log/log.h"

namespace engine {

std::optional<ByteArray> Resources::Load(std::string_view name) {
  const std::string& shipped = Paths::ShippedDataFolder();
  // An absolute name would replace the folder in Join, so it is refused here.
  if (name.empty() || name.front() == '/' || shipped.empty()) return std::nullopt;
  const std::string base = Paths::Join(shipped, name);
  auto resolved = Paths::Resolve(base);
  if (!resolved) return std::nullopt;
  // The resolver lets the persistent folder through too; a resource lives in the shipped folder only.
  if (resolved->size() <= shipped.size() || resolved->compare(0, shipped.size(), shipped) != 0 ||
      (*resolved)[shipped.size()] != '/') {
    log::Error("Refused the resource name '" + std::string(name) +
               "': it is outside the shipped data folder");
    return std::nullopt;
  }
  if (Files::Exists(*resolved + ".xml")) return Files::ReadBytes(*resolved + ".xml");

  namespace fs = std::filesystem;
  const fs::path wanted(*resolved);
  const std::string stem = wanted.filename().string();
  for (const auto& candidate : Files::ListFiles(wanted.parent_path().string(), stem + "*")) {
    // The pattern is wider than the name: for "texts" it also matches "texts2.json", whose stem
    // differs.
    if (fs::path(candidate).stem().string() == stem) return Files::ReadBytes(candidate);
  }
  return std::nullopt;
}

}  // namespace engine
