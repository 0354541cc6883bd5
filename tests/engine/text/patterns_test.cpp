/*
 * Checks two scanners that report byte offsets into a text: one finds names between dollar signs,
 * the other finds a colon followed by exactly one slash. Both go left to right without overlapping
 * matches.
 */
#include "engine/text/patterns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::text {
namespace {

TEST(TextPatterns, DollarTagsAsTheExpressionFindsThem) {
  struct Found {
    std::size_t offset;
    std::size_t length;
    std::string tag;
    bool operator==(const Found&) const = default;
  };
  struct Case {
    std::string text;
    std::vector<Found> found;
  };
  // A closing dollar is used up by its match, so in "$a$b$c$" the b is no tag and the next one
  // starts at 4. An empty tag does not count: in "$$x$" the second dollar opens the match.
  const Case cases[] = {
      {"$data$/xml", {{0, 6, "data"}}},
      {"a/$images$/b", {{2, 8, "images"}}},
      {"$a$b$c$", {{0, 3, "a"}, {4, 3, "c"}}},
      {"$a$$b$", {{0, 3, "a"}, {3, 3, "b"}}},
      {"$$x$", {{1, 3, "x"}}},
      {"$$", {}},
      {"a$b", {}},
      {"no tags", {}},
      {"$\xC3\xA9$", {{0, 4, "\xC3\xA9"}}},
      {"$a\nb$", {{0, 5, "a\nb"}}},
  };
  for (const Case& c : cases) {
    std::vector<Found> found;
    for (const DollarTag& t : FindDollarTags(c.text))
      found.push_back({t.offset, t.length, std::string(t.tag)});
    EXPECT_EQ(found, c.found) << c.text;
  }
}

TEST(TextPatterns, ColonFollowedByASingleSlash) {
  struct Case {
    std::string text;
    std::vector<std::size_t> found;
  };
  // A match also takes the character after the slash, so ":/" at the end of a text finds nothing.
  const Case cases[] = {
      {"res:/host", {3}},
      {"file://x", {}},
      {"file:///x", {}},
      {"a:/b:/c", {1, 4}},
      {":/", {}},
      {"x:", {}},
      {":/:/x", {0}},  // the first match takes the second ':'
      {"x:/\xC3\xA9:/y", {1, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(FindColonSingleSlash(c.text), c.found) << c.text;
}

}  // namespace
}  // namespace engine::text
