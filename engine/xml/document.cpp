/*
 * Turns XML text into a Document in two stages: pugixml parses it, then the top-level nodes and
 * the nesting depth are checked for what the parser itself lets through. A failure at either stage
 * returns early with a message, so Root can hand out the root element without testing that there
 * is one.
 */
#include "engine/xml/document.h"

#include <algorithm>
#include <pugixml.hpp>
#include <string>

namespace engine::xml {
namespace {

// A fragment parse keeps text that lies outside the root element, so it can be refused; pugixml
// otherwise drops it without a word.
constexpr unsigned kParseFlags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol |
                                 pugi::parse_wconv_attribute | pugi::parse_ws_pcdata_single |
                                 pugi::parse_doctype | pugi::parse_fragment;

std::string Where(std::string_view text, std::ptrdiff_t offset) {
  std::size_t line = 1;
  std::size_t column = 1;
  const auto end = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, offset));
  for (std::size_t i = 0; i < end && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The depth of the deepest element, counted without recursion.
int Depth(const pugi::xml_node& root) {
  int deepest = 0;
  int depth = 0;
  pugi::xml_node at = root.first_child();
  while (at && at != root) {
    if (at.type() == pugi::node_element) deepest = std::max(deepest, depth + 1);
    if (at.first_child()) {
      at = at.first_child();
      ++depth;
      continue;
    }
    // Climbs to the nearest ancestor with a next sibling, giving back one level per step. For an
    // element b alone inside a, b is met at depth 1 and counts as 2, then the climb ends at the
    // root.
    while (at != root && !at.next_sibling()) {
      at = at.parent();
      --depth;
    }
    if (at != root) at = at.next_sibling();
  }
  return deepest;
}

}  // namespace

// Defined here because unique_ptr needs the complete xml_document to delete it. A move passes on
// the heap pointer, so Nodes taken earlier stay valid under the new owner.
Document::Document() : doc_(std::make_unique<pugi::xml_document>()) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Result<Document> Document::Parse(std::string_view text) {
  Document document;
  const pugi::xml_parse_result parsed =
      document.doc_->load_buffer(text.data(), text.size(), kParseFlags, pugi::encoding_auto);
  if (!parsed) {
    return Result<Document>::Failure("XML parse error at " + Where(text, parsed.offset) + ": " +
                                     parsed.description());
  }
  int roots = 0;
  for (pugi::xml_node child = document.doc_->first_child(); child; child = child.next_sibling()) {
    switch (child.type()) {
      case pugi::node_element:
        ++roots;
        break;
      case pugi::node_doctype:
        return Result<Document>::Failure("XML document type declarations are not accepted");
      // Whitespace alone beside the root makes no node under parse_ws_pcdata_single, so a trailing
      // newline is not refused.
      case pugi::node_pcdata:
      case pugi::node_cdata:
        return Result<Document>::Failure("XML text outside the root element");
      default:
        break;
    }
  }
  // With parse_fragment, empty input parses without an error, so it is caught here.
  if (roots == 0) return Result<Document>::Failure("XML document without a root element");
  if (Depth(*document.doc_) > kMaxDepth) {
    return Result<Document>::Failure("XML document nested deeper than " + std::to_string(kMaxDepth) +
                                     " elements");
  }
  if (roots > 1) return Result<Document>::Failure("XML document with more than one root element");
  return Result<Document>::Success(std::move(document));
}

Result<Document> Document::Parse(std::span<const std::uint8_t> bytes) {
  return Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

Node Document::Root() const { return Node(doc_->document_element().internal_object()); }

}  // namespace engine::xml
