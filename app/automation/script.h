#pragma once
// Automation scripts: one command a line, "#" starts a comment, a PATH with spaces in double
// quotes. Parsing only; the runner carries the commands out against the running app.

#include <optional>
#include <string>
#include <vector>

namespace app {

struct ScriptCommand {
  int line = 0;
  std::string name;               // "tap", "wait", ...
  std::vector<std::string> args;  // quotes removed
};

struct ParsedScript {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." when the script cannot be read
};

// Splits a line into words; double quotes group words and are removed ("UI Root/Intro").
std::optional<std::vector<std::string>> SplitScriptLine(const std::string& line, std::string& error);
ParsedScript ParseScript(const std::string& text);

}  // namespace app
