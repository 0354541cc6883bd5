#pragma once
// A parsed XML document, read from the bytes or text of a data file (a leading byte-order mark is
// skipped). Parse failures come back as a Result; no DTD is accepted and no entity is ever expanded.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/xml/node.h"
#include "engine/xml/result.h"

namespace pugi {
class xml_document;
}

namespace engine::xml {

class Document {
 public:
  // Far deeper than any data file of the game (they nest a handful of levels).
  static constexpr int kMaxDepth = 256;

  // Elements, attributes, text, CDATA, comments (skipped), the five predefined entities and numeric
  // character references. UTF-8, or UTF-16 with its byte-order mark. Fails on malformed markup, on a
  // document without exactly one root element or with text beside it, and on any <!DOCTYPE>: a
  // document type could declare entities, and those are not expanded (an undeclared "&name;" is kept
  // as it was written). Fails on elements nested deeper than kMaxDepth, so that no reader above
  // can be taken deeper than that.
  static Result<Document> Parse(std::string_view text);
  static Result<Document> Parse(std::span<const std::uint8_t> bytes);

  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  Node Root() const;
  // The first element named `name` anywhere in the document, in document order, the root included.
  std::optional<Node> FindFirst(std::string_view name) const { return Root().FindFirst(name); }

 private:
  Document();
  std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace engine::xml
