// The driver of a fuzz target in a build without libFuzzer: runs the target once on every file named,
// and on every regular file of every folder named, in name order. Arguments that start with "-" are
// libFuzzer's options and are skipped, so one command line replays a corpus with either driver.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_target.h"

namespace {

namespace fs = std::filesystem;

bool Run(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot read %s\n", file.c_str());
    return false;
  }
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A copy of its own, so that a read one byte past the end is caught by AddressSanitizer.
  std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
  data.shrink_to_fit();
  LLVMFuzzerTestOneInput(data.empty() ? nullptr : data.data(), data.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<fs::path> files;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind('-', 0) == 0) continue;
    std::error_code error;
    if (fs::is_directory(argument, error)) {
      std::vector<fs::path> inside;
      for (const auto& entry : fs::directory_iterator(argument, error)) {
        if (entry.is_regular_file(error)) inside.push_back(entry.path());
      }
      std::sort(inside.begin(), inside.end());
      files.insert(files.end(), inside.begin(), inside.end());
    } else {
      files.emplace_back(argument);
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: %s FILE-OR-FOLDER...\n", argv[0]);
    return 2;
  }
  int failed = 0;
  for (const fs::path& file : files) failed += Run(file) ? 0 : 1;
  std::fprintf(stderr, "ran %zu inputs\n", files.size() - static_cast<std::size_t>(failed));
  return failed == 0 ? 0 : 1;
}
