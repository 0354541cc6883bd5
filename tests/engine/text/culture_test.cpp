/*
 * Checks that a culture lookup ignores letter case and answers with the lower-case name, the
 * English display name and the two-letter code.
 */
#include "engine/text/culture.h"

#include <gtest/gtest.h>

namespace engine::text {
namespace {

TEST(TextCulture, KnownCulturesByName) {
  const auto es = Culture::Find("es");
  ASSERT_TRUE(es.has_value());
  EXPECT_EQ(es->Name(), "es");
  EXPECT_EQ(es->DisplayName(), "Spanish");
  EXPECT_EQ(es->TwoLetterCode(), "es");

  const auto ca = Culture::Find("CA");
  ASSERT_TRUE(ca.has_value());
  EXPECT_EQ(ca->Name(), "ca");
  EXPECT_EQ(ca->DisplayName(), "Catalan");
  EXPECT_EQ(ca->TwoLetterCode(), "ca");

  EXPECT_TRUE(*es == *Culture::Find("ES"));
  EXPECT_FALSE(*es == *ca);
}

TEST(TextCulture, OtherNamesAreNone) {
  // The lookup matches whole names: a prefix, a longer word, a region suffix or a leading space
  // each miss.
  for (const char* name : {"", "en", "e", "esp", "es-ES", "ca-ES", " es"}) {
    EXPECT_FALSE(Culture::Find(name).has_value()) << name;
  }
}

}  // namespace
}  // namespace engine::text
