/*
 * Each NodeWriter call wraps the raw node pointer in a pugi::xml_node again and edits the tree in
 * place. Writer owns that tree through doc_, and ToString only reads it, so elements can still be
 * added after a call to it.
 */
#include "engine/xml/writer.h"

#include <pugixml.hpp>
#include <sstream>
#include <string>

namespace engine::xml {
namespace {

pugi::xml_node Pugi(pugi::xml_node_struct* node) { return pugi::xml_node(node); }

}  // namespace

NodeWriter NodeWriter::AddElement(std::string_view name) {
  pugi::xml_node child = Pugi(node_).append_child(pugi::node_element);
  // The view need not end in a null, which pugixml's C string calls require, hence the temporary
  // string; pugixml keeps its own copy.
  child.set_name(std::string(name).c_str());
  return NodeWriter(child.internal_object());
}

void NodeWriter::SetAttribute(std::string_view name, std::string_view value) {
  const std::string key(name);
  pugi::xml_node node = Pugi(node_);
  // append_attribute does not look for an existing name, so without this lookup a second call
  // would write the attribute twice.
  pugi::xml_attribute attribute = node.attribute(key.c_str());
  if (!attribute) attribute = node.append_attribute(key.c_str());
  attribute.set_value(std::string(value).c_str());
}

void NodeWriter::AddText(std::string_view text) {
  if (text.empty()) return;
  Pugi(node_).append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

void NodeWriter::AddCData(std::string_view text) {
  // pugixml splits a "]]>" into two adjacent sections when it writes the node.
  Pugi(node_).append_child(pugi::node_cdata).set_value(std::string(text).c_str());
}

std::string_view NodeWriter::Name() const { return Pugi(node_).name(); }

Writer::Writer(std::string_view rootName) : doc_(std::make_unique<pugi::xml_document>()) {
  pugi::xml_node declaration = doc_->append_child(pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("utf-8");
  doc_->append_child(pugi::node_element).set_name(std::string(rootName).c_str());
}

// Defaulted here because destroying doc_ needs the complete xml_document, which the header only
// declares. A move hands over the heap document without relocating it, so existing NodeWriters
// stay valid, but the moved-from Writer has no document and Root must not be called on it.
Writer::Writer(Writer&&) noexcept = default;
Writer& Writer::operator=(Writer&&) noexcept = default;
Writer::~Writer() = default;

// document_element skips the declaration node that the constructor puts first.
NodeWriter Writer::Root() { return NodeWriter(doc_->document_element().internal_object()); }

std::string Writer::ToString() const {
  std::ostringstream out;
  // pugixml's own declaration would leave out the encoding, so the document carries one of its own.
  doc_->save(out, "  ",
             pugi::format_indent | pugi::format_no_empty_element_tags | pugi::format_no_declaration,
             pugi::encoding_utf8);
  return out.str();
}

}  // namespace engine::xml
