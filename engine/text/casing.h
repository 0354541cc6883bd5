#pragma once
// Letter case over code points for the app's cultures, Spanish and Catalan: upper, lower and the two
// ways labels capitalise a first letter. Both cultures case letters the same way, so no culture is passed.

#include <string>
#include <string_view>

namespace engine::text {

// One-to-one case mapping of Basic Latin, Latin-1 and Latin Extended-A (ñ/Ñ, ç/Ç, the accented vowels,
// ŀ/Ŀ of "l·l", ÿ/Ÿ ...). Characters outside those blocks, and characters without case, map to
// themselves; 'ß' has no one-character capital and stays 'ß'.
char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);

// The whole text; malformed bytes are copied as they are.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// First character upper case, every other character as it was ("san JUAN" gives "San JUAN"). A text of
// one character becomes lower case instead ("A" gives "a"): this is the form of the labels' lower-case
// state, where a lone letter must read as a small letter. An empty text stays empty.
std::string UpperFirstKeepRest(std::string_view text);

// First character upper case, all the others lower case ("hOLA" gives "Hola"; "a" gives "A").
std::string UpperFirstLowerRest(std::string_view text);

}  // namespace engine::text
