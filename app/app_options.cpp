/*
 * Turns the command line into an AppOptions, or into an error text. ParseAppOptions walks the
 * words once from left to right, and the first bad one ends the parse with no options at all. A
 * flag given twice keeps its last value, and options not named keep the defaults set in the
 * struct.
 */
#include "app/app_options.h"

#include <charconv>

namespace app {
namespace {
// True only when the whole text is one decimal number: from_chars stops at the first character it
// cannot use, so "720x2" leaves ptr before end and fails. Empty or overflowing text fails through
// ec.
bool ParseInt(const std::string& text, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}
}  // namespace

std::string UsageText() {
  return "usage: ramat [--data DIR] [--persistent DIR] [--size WxH] [--seed N] [--script FILE "
         "[--draw-every-frame]] [--help]";
}

std::string HelpText() {
  return UsageText() +
         "\n"
         "\n"
         "  --data DIR        the game's data folder; without it, the first holding config.xml of: data\n"
         "                    in the working folder, data beside the executable, ../share/ramat/data\n"
         "                    beside it (the install location), the source tree's data\n"
         "  --persistent DIR  where the teacher's settings and the report are kept (default\n"
         "                    $RAMAT_PERSISTENT, else $XDG_DATA_HOME/ramat, else ~/.local/share/ramat)\n"
         "  --size WxH        the window's size in pixels (default 1280x720)\n"
         "  --seed N          the random sequence to start from\n"
         "  --script FILE     run an automation script headless instead of a window\n"
         "  --draw-every-frame  with --script, draw every frame as a window would, not only those read\n"
         "  --help            print this and stop";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args) {
  AppOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps i onto the next word, so the loop does not read a flag's value as a flag itself. False
    // when no word is left.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad argument later still gives an error.
      o.help = true;
      continue;
    }
    std::string v;
    if (a == "--draw-every-frame") {
      o.drawEveryFrame = true;
      continue;
    }
    if (a == "--data" || a == "--persistent" || a == "--script" || a == "--size" || a == "--seed") {
      if (!value(v)) return {std::nullopt, "missing value after " + a};
    } else {
      return {std::nullopt, "unknown argument '" + a + "'"};
    }
    if (a == "--data") {
      o.dataFolder = v;
    } else if (a == "--persistent") {
      o.persistentFolder = v;
    } else if (a == "--script") {
      o.scriptFile = v;
    } else if (a == "--size") {
      const auto x = v.find('x');
      long long w = 0, h = 0;
      // "1280x720" splits at index 4 into 1280 and 720. The limits also keep the casts to int
      // below in range.
      if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 64 ||
          h < 64 || w > 16384 || h > 16384) {
        return {std::nullopt, "bad --size '" + v + "' (expected WxH, e.g. 1280x720)"};
      }
      o.width = static_cast<int>(w);
      o.height = static_cast<int>(h);
    } else if (a == "--seed") {
      long long s = 0;
      // Read as long long, so a negative number or one above 32 bits is seen before the cast.
      if (!ParseInt(v, s) || s < 0 || s > 0xffffffffLL) return {std::nullopt, "bad --seed '" + v + "'"};
      o.seed = static_cast<unsigned>(s);
    }
  }
  return {o, {}};
}

}  // namespace app
