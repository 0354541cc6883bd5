#pragma once
// Loads and saves one object as an XML document through its Serialize(engine::xml::Mapper&); the data
// class names its root element with `static constexpr std::string_view kXmlRoot`.

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/log/log.h"
#include "engine/xml/mapper.h"
#include "engine/xml/result.h"
#include "engine/xml/serializer.h"

// A class that is a whole document: mapped field by field under a root element of a fixed name.
template <class T>
concept XmlDocumentClass = engine::xml::Mappable<T> && requires {
  { T::kXmlRoot } -> std::convertible_to<std::string_view>;
};

namespace object_xml_serializer_detail {
// The file's text, or the failure: "No file in path \"...\"" when it is not there.
engine::xml::Result<std::string> ReadDocumentText(std::string_view path);
// Creates or replaces the file; false (logged) on failure.
bool WriteDocumentText(std::string_view path, std::string_view text);
// The byte format of the original platform has no counterpart here; every caller uses Document.
std::string BinaryFormatRefusal(std::string_view path);
}  // namespace object_xml_serializer_detail

template <XmlDocumentClass T>
class ObjectXMLSerializer {
 public:
  enum class SerializedFormat { Binary = 0, Document = 1 };

  static engine::xml::Result<T> Load(std::string_view path, SerializedFormat format) {
    return format == SerializedFormat::Document ? LoadFromDocumentFormat(path) : LoadFromBinaryFormat(path);
  }
  // From the bytes of a stream (a packed resource, a response), read as text.
  static engine::xml::Result<T> Load(std::span<const std::uint8_t> stream) {
    return LoadFromDocumentFormat(stream);
  }

  // Writes the document (full end tags, no namespace declarations) over the file; false on failure,
  // logged. The folder must exist.
  static bool Save(const T& object, std::string_view path, SerializedFormat format) {
    return format == SerializedFormat::Document ? SaveToDocumentFormat(object, path)
                                                : SaveToBinaryFormat(object, path);
  }

  static engine::xml::Result<T> LoadFromDocumentFormat(std::string_view path) {
    auto text = object_xml_serializer_detail::ReadDocumentText(path);
    if (!text) return engine::xml::Result<T>::Failure(text.Error());
    return engine::xml::Read<T>(text.Value(), T::kXmlRoot);
  }
  static engine::xml::Result<T> LoadFromDocumentFormat(std::span<const std::uint8_t> stream) {
    return engine::xml::Read<T>(stream, T::kXmlRoot);
  }
  static engine::xml::Result<T> LoadFromBinaryFormat(std::string_view path) {
    return engine::xml::Result<T>::Failure(object_xml_serializer_detail::BinaryFormatRefusal(path));
  }
  static bool SaveToDocumentFormat(const T& object, std::string_view path) {
    auto text = engine::xml::Write(object, T::kXmlRoot);
    if (!text) {
      engine::log::Error("Could not write \"" + std::string(path) + "\": " + text.Error());
      return false;
    }
    return object_xml_serializer_detail::WriteDocumentText(path, text.Value());
  }
  static bool SaveToBinaryFormat(const T& /*object*/, std::string_view path) {
    engine::log::Error(object_xml_serializer_detail::BinaryFormatRefusal(path));
    return false;
  }
};
