#include <gtest/gtest.h>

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
  EXPECT_EQ(parsed.commands[2].args, std::vector<std::string>{"hola que tal"});
  EXPECT_EQ(parsed.commands[3].args[1], "Cargando 1 de 3");
}

TEST(Script, BadLinesNameTheirLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  for (const Case c : {Case{"frames 1\nfly away\n", "line 2: unknown command 'fly'"},
                       Case{"tap \"UI Root\n", "line 1: unclosed double quote"},
                       Case{"quit now\n", "line 1: wrong number of arguments for 'quit'"},
                       Case{"wait\n", "line 1: wrong number of arguments for 'wait'"}}) {
    EXPECT_EQ(app::ParseScript(c.text).error, c.error);
  }
}
