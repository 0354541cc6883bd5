#pragma once
// The command line of the game: where its data and its state live, the window size, the random
// seed, and an automation script to run headless instead of a window.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct AppOptions {
  std::string dataFolder;        // --data DIR (default: found, see data_folder.h)
  std::string persistentFolder;  // --persistent DIR (default: RAMAT_PERSISTENT, then XDG)
  int width = 1280;              // --size WxH
  int height = 720;
  std::optional<unsigned> seed;  // --seed N
  std::string scriptFile;        // --script FILE
  // --draw-every-frame: a script's frames are all drawn, as a window would show them; without it
  // only the frames whose picture is read (screenshots, captures) are.
  bool drawEveryFrame = false;
  bool help = false;  // --help: print the usage and stop
};

struct ParseResult {
  std::optional<AppOptions> options;
  std::string error;  // set when options is empty
};

ParseResult ParseAppOptions(const std::vector<std::string>& args);
std::string UsageText();
// The usage and what each flag does.
std::string HelpText();

}  // namespace app
