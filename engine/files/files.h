#pragma once
// Whole-file operations on the shipped and persistent data folders: read, atomic write, folders,
// sorted listings, delete, extension checks, and setting a bad file aside.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/byte_array.h"

namespace engine {

// Every operation first passes its path through Paths::Resolve, so a path outside the two data
// folders is refused (logged, and the operation answers false or none). Failures are logged as errors
// and never thrown.
class Files {
 public:
  // A regular file is there.
  static bool Exists(std::string_view path);
  static bool FolderExists(std::string_view path);

  // The whole file. A missing file answers none without a log line (callers report it in their own
  // words); any other failure is logged.
  static std::optional<ByteArray> ReadBytes(std::string_view path);
  // The bytes as they are, read as UTF-8: a byte-order mark is kept.
  static std::optional<std::string> ReadText(std::string_view path);

  // Creates or replaces the file as a whole: the bytes go to a temporary file in the same folder,
  // which is synced and then renamed over the old one. On any failure the old file is left as it was,
  // the temporary file is removed, an error is logged and the answer is false. The folder must exist.
  static bool Write(std::string_view path, std::span<const std::uint8_t> bytes);
  static bool WriteText(std::string_view path, std::string_view text);

  // Creates the folder and any missing parents; true when the folder exists afterwards.
  static bool CreateFolders(std::string_view path);

  // Full paths of the regular files directly inside `folder` whose names match `pattern`, sorted by
  // name (byte order). In the pattern "*" stands for any run of characters and everything else must
  // match exactly, letter case included: "*.png" takes "a.png" but not "a.PNG" or "a.pngx". A missing
  // folder gives an empty list.
  static std::vector<std::string> ListFiles(std::string_view folder, std::string_view pattern);

  // Removes one file; true when it was there and is gone. A missing file answers false quietly.
  static bool Delete(std::string_view path);

  // The last "." part of the file name, dot included (".png"); empty when the name has none or ends
  // in the dot.
  static std::string Extension(std::string_view path);
  // Exact comparison, letter case included.
  static bool HasExtension(std::string_view path, std::string_view extension);

  // Renames a file that cannot be used (one that does not parse) out of the way, so that it is kept
  // rather than overwritten: to path + suffix ("report.xml.bad"), or, when that name is taken,
  // path + suffix + ".2", ".3" and so on. Gives the new path, or none (logged) when the rename fails.
  static std::optional<std::string> SetAside(std::string_view path, std::string_view suffix = ".bad");
};

}  // namespace engine
