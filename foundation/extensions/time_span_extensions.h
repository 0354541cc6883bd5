#pragma once
// Spans of time from a count of seconds or minutes, and new file descriptions with another extension
// or folder.

#include <chrono>
#include <filesystem>
#include <string_view>

struct TimeSpanExtensions {
  static std::chrono::seconds Seconds(int n) { return std::chrono::seconds(n); }
  static std::chrono::seconds Minutes(int n) { return std::chrono::minutes(n); }
};

struct FileInfoExtensions {
  // The path with its extension changed (".png" or "png"; an empty one removes it).
  static std::filesystem::path SetExtension(const std::filesystem::path& file, std::string_view extension) {
    std::filesystem::path out = file;
    out.replace_extension(extension);
    return out;
  }
  // The same file name in another folder.
  static std::filesystem::path SetDirectory(const std::filesystem::path& file,
                                            const std::filesystem::path& folder) {
    return folder / file.filename();
  }
};
