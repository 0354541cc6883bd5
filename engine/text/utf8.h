#pragma once
// UTF-8 text as a sequence of code points: decoding, iteration, encoding and counting.
// Malformed bytes never stop a walk: each one reads as U+FFFD and is kept as it was where text is copied.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

struct CodePoint {
  char32_t value = 0;      // U+FFFD for a malformed byte
  std::size_t offset = 0;  // first byte in the text
  std::size_t length = 0;  // bytes taken, at least 1
  bool valid = true;       // false for a malformed byte (overlong, surrogate, truncated, stray)
};

// The code point that starts at `offset`, which must be inside the text.
CodePoint DecodeAt(std::string_view text, std::size_t offset);

// A range over the code points of a text: `for (CodePoint c : CodePoints(text))`.
class CodePoints {
 public:
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = CodePoint;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = CodePoint;

    Iterator() = default;
    Iterator(std::string_view text, std::size_t offset) : text_(text), offset_(offset) {}
    CodePoint operator*() const { return DecodeAt(text_, offset_); }
    Iterator& operator++() {
      offset_ += DecodeAt(text_, offset_).length;
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const Iterator& other) const { return offset_ == other.offset_; }

   private:
    std::string_view text_;
    std::size_t offset_ = 0;
  };

  explicit CodePoints(std::string_view text) : text_(text) {}
  Iterator begin() const { return {text_, 0}; }
  Iterator end() const { return {text_, text_.size()}; }

 private:
  std::string_view text_;
};

// Appends the UTF-8 form; a surrogate or a value above U+10FFFF appends U+FFFD.
void AppendUtf8(std::string& out, char32_t value);
std::string ToUtf8(char32_t value);

std::size_t CodePointCount(std::string_view text);

// Each code point as a text of its own, its bytes as they were ("Ñoño" gives "Ñ", "o", "ñ", "o").
std::vector<std::string> Characters(std::string_view text);

}  // namespace engine::text
