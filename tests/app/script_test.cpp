/*
 * Checks how script text becomes a list of commands, and the exact message when it does not. Plain
 * text is parsed directly, while scripts that include others are loaded through a reader function,
 * which the tests back with a map from path to text so that no files are needed. Each command
 * carries the line it came from, and a loaded one its script too, which is what the error messages
 * and the order checks build on.
 */
#include <gtest/gtest.h>

#include <map>

#include "app/automation/script.h"

TEST(Script, ParsesCommandsQuotesAndComments) {
  const auto parsed = app::ParseScript(
      "# a comment\n"
      "tap \"UI Root/Intro/ButtonStart\"  # trailing\n"
      "\n"
      "drag 100 200 30 -40\n"
      "text hola que tal\n"
      "expect-text \"UI Root/Label\" \"Cargando 1 de 3\"\n");
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  ASSERT_EQ(parsed.commands.size(), 4u);
  EXPECT_EQ(parsed.commands[0].line, 2);
  EXPECT_EQ(parsed.commands[0].args, std::vector<std::string>{"UI Root/Intro/ButtonStart"});
  EXPECT_EQ(parsed.commands[1].args.size(), 4u);
  // The text command takes the rest of its line as one argument, spaces included, while drag above
  // splits its line into four.
  EXPECT_EQ(parsed.commands[2].args, std::vector<std::string>{"hola que tal"});
  EXPECT_EQ(parsed.commands[3].args[1], "Cargando 1 de 3");
}

TEST(Script, BadLinesNameTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The line in the message is that of the faulty command: the good first line of the first case
  // does not hide that the second is wrong.
  for (const Case c : {Case{"frames 1\nfly away\n", "line 2: unknown command 'fly'"},
                       Case{"tap \"UI Root\n", "line 1: unclosed double quote"},
                       Case{"quit now\n", "line 1: wrong number of arguments for 'quit'"},
                       Case{"wait\n", "line 1: wrong number of arguments for 'wait'"}}) {
    EXPECT_EQ(app::ParseScript(c.text).error, c.error);
  }
}

namespace {

// Scripts by path, as a folder of files would hold them.
app::ScriptFileReader Files(std::map<std::string, std::string> files) {
  // The map is moved into the function, so the reader owns its scripts and can outlive the call
  // that made it. A path not in the map gives no value, as an unreadable file would.
  return [files = std::move(files)](const std::string& path) -> std::optional<std::string> {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  };
}

std::string Where(const app::ScriptCommand& c) {
  return c.file + ":" + std::to_string(c.line) + " " + c.name;
}

}  // namespace

TEST(Script, IncludesReadTheirScriptsInPlaceRelativeToTheirOwnFolder) {
  const auto read = Files({
      {"e2e/main.script", "frames 1\ninclude roads/enter.script\nquit\n"},
      // A road that takes another road, from its own folder, and is taken twice.
      {"e2e/roads/enter.script", "include start.script\ntap \"UI Root/Levels/Level2\"\n"},
      {"e2e/roads/start.script", "wait 6\n"},
  });
  // An include leaves no command of its own. Its script's commands take its place, so
  // start.script's wait comes before the tap on the second line of enter.script, and main.script
  // goes on with quit.
  auto parsed = app::LoadScript("e2e/main.script", read);
  ASSERT_TRUE(parsed.error.empty()) << parsed.error;
  std::vector<std::string> where;
  for (const auto& c : parsed.commands) where.push_back(Where(c));
  EXPECT_EQ(where, (std::vector<std::string>{"e2e/main.script:1 frames", "e2e/roads/start.script:1 wait",
                                             "e2e/roads/enter.script:2 tap", "e2e/main.script:3 quit"}));

  // The reader matches paths exactly, so the second include is found only if ./r.script is reduced
  // to r.script first.
  const auto twice =
      Files({{"a.script", "include r.script\ninclude ./r.script\n"}, {"r.script", "frames 1\n"}});
  EXPECT_EQ(app::LoadScript("a.script", twice).commands.size(), 2u) << "taken twice is no cycle";
}

TEST(Script, IncludeErrorsNameTheScriptAndLine) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    const char* error;
  };
  // A cycle is blamed on the include that closes it, followed by the whole chain, and
  // ../e2e/a.script is recognised as e2e/a.script. When the first script itself is missing there
  // is no line to name, so its message has no such prefix.
  const std::vector<Case> cases{
      {"a script that includes itself",
       {{"e2e/a.script", "frames 1\ninclude ../e2e/a.script\n"}},
       "e2e/a.script:2: include cycle: e2e/a.script -> e2e/a.script"},
      {"a cycle through another",
       {{"e2e/a.script", "include roads/b.script\n"},
        {"e2e/roads/b.script", "frames 1\n\ninclude ../a.script\n"}},
       "e2e/roads/b.script:3: include cycle: e2e/a.script -> e2e/roads/b.script -> e2e/a.script"},
      {"a missing road",
       {{"e2e/a.script", "frames 1\ninclude roads/none.script\n"}},
       "e2e/a.script:2: cannot read the included script 'e2e/roads/none.script'"},
      {"a bad line in a road",
       {{"e2e/a.script", "include r.script\n"}, {"e2e/r.script", "frames 1\nfly away\n"}},
       "e2e/r.script:2: unknown command 'fly'"},
      {"include without its file",
       {{"e2e/a.script", "include\n"}},
       "e2e/a.script:1: wrong number of arguments for 'include'"},
      {"the script itself missing", {}, "cannot read the script 'e2e/a.script'"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::LoadScript("e2e/a.script", Files(c.files)).error, c.error) << c.name;
  }
  // Bare text has no folder from which a relative path could start, so include is refused here
  // even when well formed.
  EXPECT_EQ(app::ParseScript("include roads/a.script\n").error,
            "line 1: include needs a script read from a file");
}
