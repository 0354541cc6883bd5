#pragma once
// What the foundation tests share: fresh shipped and persistent data folders, a world on the null
// devices with its log captured, and a display that records every settings request.

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/log/log.h"
#include "engine/testing/world.h"
#include "tests/engine/files/temp_data_folders.h"

namespace foundation_test {

class FoundationTest : public ::testing::Test {
 protected:
  FoundationTest() { engine::Display::SetCurrent(&display); }
  ~FoundationTest() override { engine::Display::SetCurrent(nullptr); }

  // The log lines of one level, in order.
  std::vector<std::string> Messages(engine::log::Level level) { return world.log().Messages(level); }
  std::vector<std::string> Errors() { return Messages(engine::log::Level::Error); }
  std::vector<std::string> Warnings() { return Messages(engine::log::Level::Warning); }
  std::vector<std::string> Infos() { return Messages(engine::log::Level::Info); }

  static void Put(const std::string& path, std::string_view content) {
    engine::test::TempDataFolders::Put(path, content);
  }

  engine::test::TempDataFolders folders;
  engine::NullDisplay display;
  engine::testing::World world;
};

}  // namespace foundation_test
