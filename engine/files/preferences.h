#pragma once
// The app's small key-value preferences store ("volume_status"), kept in the file "preferences" of
// the persistent data folder and written whole and atomically by Save.

#include <string>
#include <string_view>

namespace engine {

// Read from the file on first use, and again whenever the persistent folder has changed since.
// Changes live in memory until Save. A file that cannot be understood is set aside as
// "preferences.bad" with a warning, and the store starts empty.
class Preferences {
 public:
  static bool HasKey(std::string_view key);
  // A key holds one value: an int or a string; setting one kind replaces the other.
  static void SetInt(std::string_view key, int value);
  // The default when the key is missing or holds a string.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetString(std::string_view key, std::string_view value);
  // The default when the key is missing or holds an int.
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  // Writes every key to the file; false (logged) when the write fails, the old file then stays.
  static bool Save();
  // Drops the changes not saved and reads the file again.
  static void Reload();
  static std::string FilePath();
};

}  // namespace engine
