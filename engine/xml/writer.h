#pragma once
// Builds an XML document and writes it out the way the data files are kept: UTF-8 with an XML
// declaration, indented by two spaces, every element with a full end tag, no namespace declarations.

#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace engine::xml {

// One element being written. Valid while its Writer lives; cheap to copy.
class NodeWriter {
 public:
  explicit NodeWriter(pugi::xml_node_struct* node) : node_(node) {}

  NodeWriter AddElement(std::string_view name);
  // Sets or replaces an attribute.
  void SetAttribute(std::string_view name, std::string_view value);
  // Escaped text; an empty text adds nothing.
  void AddText(std::string_view text);
  // One CDATA section holding `text` exactly. A "]]>" inside is written as two adjacent sections
  // ("]]" and ">") so the document stays well formed and reads back as the same text.
  void AddCData(std::string_view text);

  std::string_view Name() const;

 private:
  pugi::xml_node_struct* node_;
};

class Writer {
 public:
  explicit Writer(std::string_view rootName);
  Writer(Writer&&) noexcept;
  Writer& operator=(Writer&&) noexcept;
  ~Writer();

  NodeWriter Root();

  // The whole document: `<?xml version="1.0" encoding="utf-8"?>`, then the elements, one a line, an
  // element holding only text or one CDATA section on a single line, and an empty element as
  // "<name></name>", never "<name />". Ends with a line feed.
  std::string ToString() const;

 private:
  std::unique_ptr<pugi::xml_document> doc_;
};

}  // namespace engine::xml
