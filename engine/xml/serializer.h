#pragma once
// Reading and writing whole objects as XML documents through their Serialize(xml::Mapper&): from the
// bytes or text of a file, from the first element of a name anywhere in a document, and back to text.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/xml/document.h"
#include "engine/xml/mapper.h"
#include "engine/xml/result.h"
#include "engine/xml/writer.h"

namespace engine::xml {

// A new T from this element and its subtree, whatever the element's name.
template <Mappable T>
Result<T> ReadFrom(const Node& element) {
  T value{};
  std::string error;
  Mapper mapper(element, error);
  value.Serialize(mapper);
  if (!error.empty()) return Result<T>::Failure(std::move(error));
  return Result<T>::Success(std::move(value));
}

// A whole document whose root element must be named `rootName` (compared exactly).
template <Mappable T>
Result<T> Read(std::string_view text, std::string_view rootName) {
  auto document = Document::Parse(text);
  if (!document) return Result<T>::Failure(document.Error());
  const Node root = document->Root();
  if (root.Name() != rootName) {
    return Result<T>::Failure("the root element is <" + std::string(root.Name()) + ">, expected <" +
                              std::string(rootName) + ">");
  }
  return ReadFrom<T>(root);
}
template <Mappable T>
Result<T> Read(std::span<const std::uint8_t> bytes, std::string_view rootName) {
  return Read<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), rootName);
}

// The first element named `elementName` anywhere in the document, root included, in document order.
template <Mappable T>
Result<T> ReadFirst(std::string_view text, std::string_view elementName) {
  auto document = Document::Parse(text);
  if (!document) return Result<T>::Failure(document.Error());
  const auto element = document->FindFirst(elementName);
  if (!element) return Result<T>::Failure("no <" + std::string(elementName) + "> element in the document");
  return ReadFrom<T>(*element);
}
template <Mappable T>
Result<T> ReadFirst(std::span<const std::uint8_t> bytes, std::string_view elementName) {
  return ReadFirst<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                      elementName);
}

// The document text (see Writer::ToString). Fails only when an enum value is missing from its table.
template <Mappable T>
Result<std::string> Write(const T& value, std::string_view rootName) {
  Writer writer(rootName);
  NodeWriter root = writer.Root();
  std::string error;
  Mapper mapper(root, error);
  // Serialize is one function for both directions; while writing it only reads the fields.
  const_cast<T&>(value).Serialize(mapper);
  if (!error.empty()) return Result<std::string>::Failure(std::move(error));
  return Result<std::string>::Success(writer.ToString());
}

}  // namespace engine::xml
