#pragma once
// Automation scripts: one command a line, "#" starts a comment, a PATH with spaces in double
// quotes, "include FILE" reads another script's commands in its place. Parsing only; the runner
// carries the commands out against the running app.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScriptCommand {
  std::string file;               // the script it is written in; empty for text parsed alone
  int line = 0;                   // in that script
  std::string name;               // "tap", "wait", ...
  std::vector<std::string> args;  // quotes removed
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  // "FILE:N: ..." ("line N: ..." for text parsed alone) when the script cannot be read; an error
  // within an included script names the line there.
  std::string error;
};

// The text of a script file, or none when it cannot be read.
using ScriptFileReader = std::function<std::optional<std::string>(const std::string& path)>;

// Splits a line into words; double quotes group words and are removed ("UI Root/Intro").
std::optional<std::vector<std::string>> SplitScriptLine(const std::string& line, std::string& error);

// Parses text alone: an "include" there is an error, since it has no folder to look in.
ParsedScript ParseScript(const std::string& text);

// Reads the script at `path` and every script it includes, each FILE relative to the folder of the
// script that names it. A script that includes itself, directly or through others, is an error at
// the line that would close the cycle.
ParsedScript LoadScript(const std::string& path, const ScriptFileReader& read);

}  // namespace app
