#pragma once
// Whole-file operations on the shipped and persistent data folders: read, atomic write, folders,
// sorted listings, delete, extension checks, and setting a bad file aside.

#include <cstddef>
#include <cstdint>
#include <limits>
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
  // What a read found, for callers that treat each case in their own way (a saved state file, say).
  struct ReadResult {
    enum class Status {
      Read,      // `bytes` holds the whole file
      Missing,   // nothing is there
      Refused,   // the path leads outside the two folders (logged by Paths::Resolve)
      NotAFile,  // something is there that is no regular file: a folder, a named pipe, a dangling link
      Failed,    // the system refused: permission denied, an input/output error
      TooLarge,  // a regular file larger than the limit given
    };
    Status status = Status::Missing;
    std::string path;  // absolute and normalised, unless refused
    ByteArray bytes;
    std::string reason;  // what went wrong, in the system's words where it has any
  };

  // A regular file is there.
  static bool Exists(std::string_view path);
  static bool FolderExists(std::string_view path);

  // The whole file. A missing file answers none without a log line (callers report it in their own
  // words); any other failure is logged.
  static std::optional<ByteArray> ReadBytes(std::string_view path);
  // The whole file when it is a regular file of at most `maxBytes`; logs nothing (beyond a refused
  // path). Never waits: a named pipe is no file here.
  static ReadResult Read(std::string_view path,
                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
  // The bytes as they are, read as UTF-8: a byte-order mark is kept.
  static std::optional<std::string> ReadText(std::string_view path);
  // Files read whole so far in this process, by Read and ReadBytes and by readers that open their own (atlas
  // pictures), counted with CountRead: what a benchmark reports as fetched.
  static std::uint64_t ReadCount();
  static void CountRead();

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
  // Keeps a copy of the file under the name SetAside would choose, leaving the file itself in place.
  // Gives the copy's path, or none (logged) when it could not be made.
  static std::optional<std::string> CopyAside(std::string_view path, std::string_view suffix = ".bad");

  // Removes the temporary files that Write leaves beside `path` when the process is killed mid-write
  // (".NAME.tmp-PID-N"), except those of a process still running. Gives how many were removed.
  static int RemoveStaleTemporaries(std::string_view path);
};

}  // namespace engine
