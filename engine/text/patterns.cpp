#include "engine/text/patterns.h"

#include "engine/text/utf8.h"

namespace engine::text {

std::vector<DollarTag> FindDollarTags(std::string_view text) {
  std::vector<DollarTag> tags;
  std::size_t open = text.find('$');
  while (open != std::string_view::npos) {
    const std::size_t close = text.find('$', open + 1);
    if (close == std::string_view::npos) break;
    if (close == open + 1) {
      open = close;  // "$$": no marker here, but the second "$" may open one
      continue;
    }
    tags.push_back({open, close - open + 1, text.substr(open + 1, close - open - 1)});
    open = text.find('$', close + 1);
  }
  return tags;
}

std::vector<std::size_t> FindColonSingleSlash(std::string_view text) {
  std::vector<std::size_t> found;
  std::size_t i = 0;
  while (i + 2 < text.size()) {
    if (text[i] == ':' && text[i + 1] == '/' && text[i + 2] != '/') {
      found.push_back(i);
      i += 2 + DecodeAt(text, i + 2).length;  // the third character is part of the match
    } else {
      ++i;
    }
  }
  return found;
}

}  // namespace engine::text
