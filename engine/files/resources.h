#pragma once
// Packed text resources, looked up by name without extension ("config", "xml/texts").
// They are plain files of the shipped data folder, so the app needs no resource compiler.

#include <optional>
#include <string_view>

#include "engine/files/byte_array.h"

namespace engine {

class Resources {
 public:
  // The bytes of "<shipped data folder>/<name>.xml", or else of the first file (by name) in that
  // folder whose name without its last extension is the name's last part. None when there is no
  // such file (without a log line: the loader reports the miss), or when the name would leave the
  // shipped data folder (logged).
  static std::optional<ByteArray> Load(std::string_view name);
};

}  // namespace engine
