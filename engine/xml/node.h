#pragma once
// A read-only view of one element of a parsed Document: its name, attributes, text and children.
// Valid while its Document lives; cheap to copy.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
struct xml_node_struct;
}

namespace engine::xml {

class Node {
 public:
  explicit Node(pugi::xml_node_struct* node) : node_(node) {}

  // The qualified name as written ("x:es"), and the part after any prefix ("es").
  std::string_view Name() const;
  std::string_view LocalName() const;

  std::optional<std::string_view> Attribute(std::string_view name) const;

  // The element's own text: its text and CDATA children joined, child elements left out, not trimmed.
  std::string Text() const;
  // All text inside, at every depth, in document order (CDATA contents and entities resolved).
  std::string InnerText() const;
  // The children written out as markup, without indentation: what lies between the start and end tags.
  std::string InnerXml() const;
  // No child nodes at all: "<a/>" and "<a></a>".
  bool IsEmpty() const;

  // Child elements, by exact name or all of them, in document order.
  std::optional<Node> Child(std::string_view name) const;
  std::vector<Node> Children() const;
  std::vector<Node> Children(std::string_view name) const;

  // The first element named `name` in document order, this element included.
  std::optional<Node> FindFirst(std::string_view name) const;

  pugi::xml_node_struct* Internal() const { return node_; }

 private:
  pugi::xml_node_struct* node_;
};

}  // namespace engine::xml
