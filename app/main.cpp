/*
 * Turns the command line into options, settles the data folder and starts the app with both. Exit
 * status 2 means bad arguments and 1 no data folder; otherwise the status is RunApp's own.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_options.h"
#include "app/data_folder.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  auto parsed = app::ParseAppOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "ramat: %s\n%s\n", parsed.error.c_str(), app::UsageText().c_str());
    return 2;
  }
  // Answered before the data search, so help works without game data.
  if (parsed.options->help) {
    std::printf("%s\n", app::HelpText().c_str());
    return 0;
  }
  const auto data =
      app::FindDataFolder(parsed.options->dataFolder,
                          app::DataFolderCandidates(app::ExecutableFolder(argc > 0 ? argv[0] : nullptr)));
  if (!data.folder) {
    std::fprintf(stderr, "ramat: %s\n", data.error.c_str());
    return 1;
  }
  parsed.options->dataFolder = *data.folder;
  return app::RunApp(*parsed.options);
}
