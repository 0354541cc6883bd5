#pragma once
// Plain text pieces: trimming white space and splitting at a separator, the way data files store
// lists ("a,b,,c") and values (" 3 ").

#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

// Without leading and trailing white space: ASCII space, tab, line feed, carriage return, vertical tab
// and form feed, and the Unicode spaces (no-break space U+00A0, U+2000..U+200A, U+3000 and the others).
std::string_view Trim(std::string_view text);

// The pieces between every separator, not trimmed; empty pieces stay. A text with no separator is one
// piece, so an empty text gives one empty piece ("a,,b" gives "a", "", "b"; "" gives "").
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace engine::text
