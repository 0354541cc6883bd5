/*
 * Feeds argument lists to app::ParseAppOptions and judges the result by its options member, which
 * holds the parsed values for a good command line and tests false for a refused one.
 */
#include <gtest/gtest.h>

#include "app/app_options.h"

TEST(AppOptions, ParsesEveryFlagAndRefusesBadInput) {
  auto ok = app::ParseAppOptions(
      {"--data", "d", "--persistent", "p", "--size", "800x600", "--seed", "7", "--script", "s.script"});
  // ASSERT ends the test here on failure, because the lines after it dereference options.
  ASSERT_TRUE(ok.options);
  EXPECT_EQ(ok.options->dataFolder, "d");
  EXPECT_EQ(ok.options->persistentFolder, "p");
  EXPECT_EQ(ok.options->width, 800);
  EXPECT_EQ(ok.options->height, 600);
  EXPECT_EQ(ok.options->seed, 7u);
  EXPECT_EQ(ok.options->scriptFile, "s.script");
  EXPECT_FALSE(ok.options->drawEveryFrame);
  EXPECT_TRUE(app::ParseAppOptions({"--script", "s.script", "--draw-every-frame"}).options->drawEveryFrame);

  // No data folder given: the game looks for one.
  EXPECT_TRUE(app::ParseAppOptions({}).options->dataFolder.empty());
  // Asking for help is no unknown argument.
  for (const char* help : {"--help", "-h"}) {
    auto asked = app::ParseAppOptions({"--size", "800x600", help});
    ASSERT_TRUE(asked.options) << help;
    EXPECT_TRUE(asked.options->help);
  }
  EXPECT_NE(app::HelpText().find("--data DIR"), std::string::npos);

  // "10x10" has the same form as the accepted "800x600", so it is refused for its numbers, while
  // "800" and "x600" each lack one side. The failure message prints only bad[0], so the three
  // "--size" rows are told apart by order alone.
  for (const auto& bad : std::vector<std::vector<std::string>>{{"--size", "800"},
                                                               {"--size", "x600"},
                                                               {"--size", "10x10"},
                                                               {"--seed", "-1"},
                                                               {"--seed", "abc"},
                                                               {"--data"},
                                                               {"--what"}}) {
    EXPECT_FALSE(app::ParseAppOptions(bad).options) << bad[0];
  }
}
