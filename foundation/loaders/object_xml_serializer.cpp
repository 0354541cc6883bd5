/*
 * Reads and writes the document text and words the refusal of the binary format; the templates in
 * the header reach the files through these functions.
 */
#include "foundation/loaders/object_xml_serializer.h"

#include "engine/files/files.h"

namespace object_xml_serializer_detail {

engine::xml::Result<std::string> ReadDocumentText(std::string_view path) {
  auto text = engine::Files::ReadText(path);
  // An empty result becomes a failure carrying this message, which the header's loader passes on
  // unchanged.
  if (!text)
    return engine::xml::Result<std::string>::Failure("No file in path \"" + std::string(path) + "\"");
  return engine::xml::Result<std::string>::Success(std::move(*text));
}

bool WriteDocumentText(std::string_view path, std::string_view text) {
  return engine::Files::WriteText(path, text);
}

std::string BinaryFormatRefusal(std::string_view path) {
  return "Cannot use \"" + std::string(path) +
         "\": the binary format is not supported, only the XML document";
}

}  // namespace object_xml_serializer_detail
