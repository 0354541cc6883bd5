/*
 * Checks that a log Capture keeps messages by level and exact text, and that a nested one takes
 * them in the outer one's place while it lives.
 */
#include <gtest/gtest.h>

#include "engine/log/log.h"

TEST(Log, CaptureKeepsExactTextsAndNests) {
  engine::log::Capture outer;
  engine::log::Warning("outer");
  {
    engine::log::Capture inner;
    engine::log::Error("inner");
    EXPECT_TRUE(inner.Contains(engine::log::Level::Error, "inner"));
    EXPECT_FALSE(inner.ContainsText("outer"));
  }
  engine::log::Info("again");
  EXPECT_EQ(outer.Entries().size(), 2u);
  EXPECT_TRUE(outer.Contains(engine::log::Level::Info, "again"));
}
