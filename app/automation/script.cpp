/*
 * Reads script text into a flat list of commands, checking names and argument counts but not what
 * the arguments mean. Parser::Parse goes line by line through ParseLine; an include line makes it
 * call itself on the other file, so that file's commands land in the same list at that place. The
 * first error stops the whole read, and the commands found before it stay in the list, so a caller
 * must look at the error first.
 */
#include "app/automation/script.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

namespace app {
namespace {
// Smallest and largest number of arguments, both allowed. The runner indexes args without checking
// the size, so a row must guarantee what its command reads.
struct Arity {
  int min;
  int max;
};
// How many arguments each command takes.
const std::map<std::string, Arity>& Commands() {
  static const std::map<std::string, Arity> commands{
      {"wait", {1, 1}},
      {"frames", {1, 1}},
      {"tap", {1, 2}},
      {"press", {1, 2}},
      {"release", {0, 0}},
      {"move", {2, 2}},
      {"drag", {3, 4}},
      {"drag-to", {2, 2}},
      {"key", {1, 1}},
      {"keydown", {1, 1}},
      {"keyup", {1, 1}},
      {"text", {1, 1}},
      {"screenshot", {1, 1}},
      {"dump", {1, 1}},
      {"heard", {1, 1}},
      {"expect", {1, 1}},
      {"expect-text", {2, 2}},
      {"expect-tappable", {1, 1}},
      {"expect-untappable", {1, 1}},
      {"quit", {0, 0}},
      {"seed", {1, 1}},
      {"include", {1, 1}},
  };
  return commands;
}

// Far deeper than any road needs; stops a cycle the paths do not show (links, say).
constexpr std::size_t kMaxIncludeDepth = 16;

// Parses one script with its includes. It keeps only a reference to the reader, which must outlive
// it, and open_ keeps its entries after an error, so each Parser serves a single load.
class Parser {
 public:
  explicit Parser(const ScriptFileReader& read) : read_(read) {}

  ParsedScript Load(const std::string& path) {
    ParsedScript out;
    auto text = read_(path);
    if (!text) {
      out.error = "cannot read the script '" + path + "'";
      return out;
    }
    Parse(*text, path, out);
    return out;
  }

  // Appends the commands of `text`, written in `file` (empty: text alone); false on an error.
  bool Parse(const std::string& text, const std::string& file, ParsedScript& out) {
    // Pushed before the lines are read and popped after the last one, so that open_ is the chain
    // of files leading to the current line.
    if (!file.empty()) open_.push_back(Key(file));
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      const std::string where =
          file.empty() ? "line " + std::to_string(number) : file + ":" + std::to_string(number);
      std::string error;
      std::optional<ScriptCommand> command = ParseLine(line, error);
      // ParseLine returns no command both for a blank line and for an error, so the error is
      // looked at first.
      if (!error.empty()) {
        out.error = where + ": " + error;
        return false;
      }
      if (!command) continue;
      command->file = file;
      command->line = number;
      if (command->name == "include") {
        if (!Include(file, command->args[0], where, out)) return false;
        continue;
      }
      out.commands.push_back(std::move(*command));
    }
    if (!file.empty()) open_.pop_back();
    return true;
  }

 private:
  // The same file however the path to it is written.
  static std::string Key(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().generic_string();
  }

  bool Include(const std::string& from, const std::string& target, const std::string& where,
               ParsedScript& out) {
    if (from.empty() || !read_) {
      out.error = where + ": include needs a script read from a file";
      return false;
    }
    // Read by its plain path ("roads/../a.script" is "a.script"), so each file has one name.
    const std::string key = Key((std::filesystem::path(from).parent_path() / target).generic_string());
    const std::string& path = key;
    // Only files still being read count, so including one file twice in a row is allowed. If
    // a.script includes b.script and that includes a.script, the chain reads "a.script -> b.script
    // -> a.script".
    if (std::find(open_.begin(), open_.end(), key) != open_.end()) {
      std::string chain;
      for (auto it = std::find(open_.begin(), open_.end(), key); it != open_.end(); ++it)
        chain += *it + " -> ";
      out.error = where + ": include cycle: " + chain + key;
      return false;
    }
    // open_ counts the outermost script too, so at most 16 files are open at once.
    if (open_.size() >= kMaxIncludeDepth) {
      out.error = where + ": includes nested more than " + std::to_string(kMaxIncludeDepth) + " deep";
      return false;
    }
    auto text = read_(path);
    if (!text) {
      out.error = where + ": cannot read the included script '" + path + "'";
      return false;
    }
    return Parse(*text, path, out);
  }

  // Takes the line by value because a comment is cut off in place. That happens before the split,
  // so a lone quote inside a comment is not an unclosed one.
  static std::optional<ScriptCommand> ParseLine(std::string line, std::string& error) {
    // A "#" outside quotes starts a comment.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '"') quoted = !quoted;
      if (line[i] == '#' && !quoted) {
        line.resize(i);
        break;
      }
    }
    auto words = SplitScriptLine(line, error);
    if (!words || words->empty()) return std::nullopt;
    // The file and line number stay blank here; Parse fills them in.
    ScriptCommand command{{}, 0, words->front(), {words->begin() + 1, words->end()}};
    // "text" takes the rest of the line as one string.
    if (command.name == "text" && command.args.size() > 1) {
      // Words are joined with one space, so a longer run of spaces survives only inside quotes.
      std::string joined;
      for (const auto& w : command.args) joined += (joined.empty() ? "" : " ") + w;
      command.args = {joined};
    }
    auto it = Commands().find(command.name);
    if (it == Commands().end()) {
      error = "unknown command '" + command.name + "'";
      return std::nullopt;
    }
    const int n = static_cast<int>(command.args.size());
    if (n < it->second.min || n > it->second.max) {
      error = "wrong number of arguments for '" + command.name + "'";
      return std::nullopt;
    }
    return command;
  }

  const ScriptFileReader& read_;
  std::vector<std::string> open_;  // the scripts being read, outermost first
};
}  // namespace

// Quotes switch grouping on and off and need not surround the word: a"b c"d is the single word ab
// cd. There is no escape, so a word cannot contain a quote. A carriage return separates words like
// a space, which lets files with CRLF line ends work. A blank line gives an empty list, not an
// error.
std::optional<std::vector<std::string>> SplitScriptLine(const std::string& line, std::string& error) {
  std::vector<std::string> words;
  std::string current;
  bool inQuotes = false;
  // Tells an empty quoted word from no word: "" gives one empty argument, while two spaces in a
  // row give none.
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
  // An empty reader, together with the empty file name below, makes Include refuse.
  const ScriptFileReader none;
  Parser(none).Parse(text, {}, out);
  return out;
}

ParsedScript LoadScript(const std::string& path, const ScriptFileReader& read) {
  return Parser(read).Load(path);
}

}  // namespace app
