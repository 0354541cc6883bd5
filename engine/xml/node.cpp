/*
 * Answers each query about an element straight from the pugixml tree, through a handle made anew
 * from the stored pointer, so a Node keeps no state of its own. Names and attribute values are
 * views into the tree's memory, while the text and markup methods build new strings. Lookups of
 * children scan one level of siblings; InnerText and FindFirst go through the whole subtree.
 */
#include "engine/xml/node.h"

#include <pugixml.hpp>
#include <sstream>

namespace engine::xml {
namespace {

pugi::xml_node Pugi(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

bool IsText(const pugi::xml_node& node) {
  return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Walks the subtree in document order without recursion, so no nesting can exhaust the stack.
void AppendInnerText(const pugi::xml_node& node, std::string& out) {
  pugi::xml_node at = node.first_child();
  while (at && at != node) {
    if (IsText(at)) out += at.value();
    if (at.type() == pugi::node_element && at.first_child()) {
      at = at.first_child();
      continue;
    }
    while (at != node && !at.next_sibling()) at = at.parent();
    // The climb can end on the starting node itself. Stepping to its sibling from there would
    // collect text from outside the subtree.
    if (at != node) at = at.next_sibling();
  }
}

bool NameIs(const pugi::xml_node& node, std::string_view name) {
  return node.type() == pugi::node_element && std::string_view(node.name()) == name;
}

}  // namespace

std::string_view Node::Name() const { return Pugi(node_).name(); }

// Cuts at the first colon, so "a:b:c" gives "b:c".
std::string_view Node::LocalName() const {
  const std::string_view name = Name();
  const std::size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// An attribute that is present but empty gives an empty view, not nullopt, so a Mapper still tries
// to convert it and fails for a number.
std::optional<std::string_view> Node::Attribute(std::string_view name) const {
  for (pugi::xml_attribute a = Pugi(node_).first_attribute(); a; a = a.next_attribute()) {
    if (std::string_view(a.name()) == name) return std::string_view(a.value());
  }
  return std::nullopt;
}

// Only direct children count: for an element holding "x", a child element with "y", then "z", this
// gives "xz" where InnerText gives "xyz".
std::string Node::Text() const {
  std::string out;
  for (pugi::xml_node child = Pugi(node_).first_child(); child; child = child.next_sibling()) {
    if (IsText(child)) out += child.value();
  }
  return out;
}

std::string Node::InnerText() const {
  std::string out;
  AppendInnerText(Pugi(node_), out);
  return out;
}

// Printing the children one by one leaves out this element's own tags. The markup is generated
// from the tree, so it may differ from the source in details such as quoting, and it is UTF-8 even
// when the source was UTF-16.
std::string Node::InnerXml() const {
  std::ostringstream out;
  for (pugi::xml_node child = Pugi(node_).first_child(); child; child = child.next_sibling()) {
    child.print(out, "", pugi::format_raw, pugi::encoding_utf8);
  }
  return out.str();
}

// Text counts as a child node, even a lone space, but comments do not, since Document parses
// without keeping them.
bool Node::IsEmpty() const { return !Pugi(node_).first_child(); }

std::optional<Node> Node::Child(std::string_view name) const {
  for (pugi::xml_node child = Pugi(node_).first_child(); child; child = child.next_sibling()) {
    if (NameIs(child, name)) return Node(child.internal_object());
  }
  return std::nullopt;
}

std::vector<Node> Node::Children() const {
  std::vector<Node> out;
  for (pugi::xml_node child = Pugi(node_).first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) out.emplace_back(child.internal_object());
  }
  return out;
}

// No match gives an empty vector, so callers can loop over the result without a test.
std::vector<Node> Node::Children(std::string_view name) const {
  std::vector<Node> out;
  for (pugi::xml_node child = Pugi(node_).first_child(); child; child = child.next_sibling()) {
    if (NameIs(child, name)) out.emplace_back(child.internal_object());
  }
  return out;
}

// find_node searches only below the node it is called on, so this element has to be tested first.
std::optional<Node> Node::FindFirst(std::string_view name) const {
  const pugi::xml_node self = Pugi(node_);
  if (NameIs(self, name)) return *this;
  const pugi::xml_node found = self.find_node([name](const pugi::xml_node& n) { return NameIs(n, name); });
  if (!found) return std::nullopt;
  return Node(found.internal_object());
}

}  // namespace engine::xml
