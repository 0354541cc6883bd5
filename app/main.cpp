#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_options.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed = app::ParseAppOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "ramat: %s\n%s\n", parsed.error.c_str(), app::UsageText().c_str());
    return 2;
  }
  return app::RunApp(*parsed.options);
}
