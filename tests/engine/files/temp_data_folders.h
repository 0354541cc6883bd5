#pragma once
// A fresh shipped data folder and persistent folder under the system's temporary folder for one test,
// set as the app's folders while it lives and removed afterwards, so no test touches a user's own.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/files/paths.h"

namespace engine::test {

class TempDataFolders {
 public:
  TempDataFolders() {
    static int counter = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "ramat-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    if (info != nullptr) name += std::string("-") + info->test_suite_name() + "-" + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    root_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(Shipped());
    std::filesystem::create_directories(Persistent());
    previousShipped_ = Paths::ShippedDataFolder();
    Paths::SetShippedDataFolder(Shipped());
    Paths::SetPersistentFolder(Persistent());
  }
  ~TempDataFolders() {
    Paths::SetShippedDataFolder(previousShipped_);
    Paths::SetPersistentFolder("");
    std::error_code error;
    std::filesystem::remove_all(root_, error);
  }
  TempDataFolders(const TempDataFolders&) = delete;
  TempDataFolders& operator=(const TempDataFolders&) = delete;

  std::string Root() const { return root_.string(); }
  std::string Shipped() const { return (root_ / "shipped").string(); }
  std::string Persistent() const { return (root_ / "persistent").string(); }

  // Writes a file directly (not through the module under test), creating its folders.
  static void Put(const std::string& path, std::string_view content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
  }
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::filesystem::path root_;
  std::string previousShipped_;
};

}  // namespace engine::test
