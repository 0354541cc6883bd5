/*
 * Reads the repository's root from the environment on each call and derives the data folder from
 * it.
 */
#include "engine/testing/source_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace engine::testing {

std::string SourceFolder() {
  const char* root = std::getenv("RAMAT_SOURCE_DIR");
  if (root == nullptr || *root == '\0') {
    throw std::runtime_error(
        "RAMAT_SOURCE_DIR is not set: run the tests through ctest, or set it to the repository's root "
        "folder");
  }
  return root;
}

std::string SourceDataFolder() { return SourceFolder() + "/data"; }

// The final 0 makes setenv keep a value already present, so CTest's setting wins.
void UseBuiltInSourceFolder(const std::string& folder) { ::setenv("RAMAT_SOURCE_DIR", folder.c_str(), 0); }

}  // namespace engine::testing
