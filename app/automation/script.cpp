#include "app/automation/script.h"

#include <map>
#include <sstream>

namespace app {
namespace {
struct Arity {
  int min;
  int max;
};
// How many arguments each command takes.
const std::map<std::string, Arity>& Commands() {
  static const std::map<std::string, Arity> commands{
      {"wait", {1, 1}},       {"frames", {1, 1}}, {"tap", {1, 2}},    {"press", {1, 2}},
      {"release", {0, 0}},    {"drag", {3, 4}},   {"key", {1, 1}},    {"text", {1, 1}},
      {"screenshot", {1, 1}}, {"dump", {1, 1}},   {"expect", {1, 1}}, {"expect-text", {2, 2}},
      {"quit", {0, 0}},       {"seed", {1, 1}},
  };
  return commands;
}
}  // namespace

std::optional<std::vector<std::string>> SplitScriptLine(const std::string& line, std::string& error) {
  std::vector<std::string> words;
  std::string current;
  bool inQuotes = false;
  bool hasWord = false;
  for (char c : line) {
    if (c == '"') {
      inQuotes = !inQuotes;
      hasWord = true;
    } else if (!inQuotes && (c == ' ' || c == '\t' || c == '\r')) {
      if (hasWord) words.push_back(current);
      current.clear();
      hasWord = false;
    } else {
      current += c;
      hasWord = true;
    }
  }
  if (inQuotes) {
    error = "unclosed double quote";
    return std::nullopt;
  }
  if (hasWord) words.push_back(current);
  return words;
}

ParsedScript ParseScript(const std::string& text) {
  ParsedScript out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // A "#" outside quotes starts a comment.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') quoted = !quoted;
      if (line[i] == '#' && !quoted) {
        line.resize(i);
        break;
      }
    }
    std::string error;
    auto words = SplitScriptLine(line, error);
    if (!words) {
      out.error = "line " + std::to_string(number) + ": " + error;
      return out;
    }
    if (words->empty()) continue;
    ScriptCommand command{number, words->front(), {words->begin() + 1, words->end()}};
    // "text" takes the rest of the line as one string.
    if (command.name == "text" && command.args.size() > 1) {
      std::string joined;
      for (const auto& w : command.args) joined += (joined.empty() ? "" : " ") + w;
      command.args = {joined};
    }
    auto it = Commands().find(command.name);
    if (it == Commands().end()) {
      out.error = "line " + std::to_string(number) + ": unknown command '" + command.name + "'";
      return out;
    }
    const int n = static_cast<int>(command.args.size());
    if (n < it->second.min || n > it->second.max) {
      out.error = "line " + std::to_string(number) + ": wrong number of arguments for '" + command.name + "'";
      return out;
    }
    out.commands.push_back(std::move(command));
  }
  return out;
}

}  // namespace app
