#pragma once
// Where the tests and benchmarks find the repository: the one reader of RAMAT_SOURCE_DIR, which CTest
// sets for every test. Without it they stop with a message saying so, rather than skip or guess.

#include <string>

namespace engine::testing {

// The repository's root folder. Throws std::runtime_error naming the variable when it is not set.
std::string SourceFolder();
// Its shipped data folder, SourceFolder() + "/data".
std::string SourceDataFolder();
// For programs built with the repository's path (the benchmarks): the folder SourceFolder() answers
// while RAMAT_SOURCE_DIR is not set.
void UseBuiltInSourceFolder(const std::string& folder);

}  // namespace engine::testing
