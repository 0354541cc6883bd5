#pragma once
// What every fuzz target shares: its entry point, as libFuzzer calls it (and replay_main.cpp when the
// build has no libFuzzer), and a way to stop at once on a broken promise, which either driver reports.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// A reader broke what it promises for this input (not merely refused it): stop, so the input is kept.
[[noreturn]] inline void Broken(const char* what) {
  std::fprintf(stderr, "fuzz target broken promise: %s\n", what);
  std::abort();
}

}  // namespace fuzz
