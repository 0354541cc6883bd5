#pragma once
// Two small text scanners that stand in for regular expressions in path handling: "$tag$" markers,
// and a ":/" that is not followed by a second "/". Matches are found left to right without overlap.

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::text {

// One "$tag$" marker: `offset` and `length` cover it with both dollar signs; `tag` is what lies between
// them (one or more characters, none of them "$"). Views into the scanned text.
struct DollarTag {
  std::size_t offset = 0;
  std::size_t length = 0;
  std::string_view tag;
};

// Every marker, as the expression \$(?<tag>[^\$]+)\$ finds them: "$a$b$c$" gives "a" and "c";
// "$$x$" gives "x" (an empty pair is no marker, and its second "$" may open the next one).
std::vector<DollarTag> FindDollarTags(std::string_view text);

// The offset of the ":" of every ":/" followed by a character other than "/", as :/[^/] finds them;
// the matched text is three characters when that character is ASCII, so a caller inserting the missing
// "/" goes right after the ":/". "a:/b" gives 1; "a://b" and a text ending in ":/" give nothing.
std::vector<std::size_t> FindColonSingleSlash(std::string_view text);

}  // namespace engine::text
