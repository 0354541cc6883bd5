// The shipped pictures of memory pairs, in both languages: eight pictures, the card back, the clips,
// the end text in the language, and every sprite the scene names found, with nothing logged.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "tests/activities/body/a_5_2_1/memory_pairs_fixture.h"

namespace {

struct Language {
  std::string culture;
  std::string endText;
};

// GoogleTest finds this by argument-dependent lookup and prints the culture in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const Language& language, std::ostream* out) { *out << language.culture; }

class ShippedPairsTest : public memory_pairs_test::MemoryPairsTest,
                         public ::testing::WithParamInterface<Language> {};

TEST_P(ShippedPairsTest, EveryPictureClipAndSpriteIsThere) {
  StartShipped(GetParam().culture);
  world.RunFor(0.2f);
  // Sixteen cards are two for each of the eight pictures.
  EXPECT_EQ(Cards().size(), 16u);
  for (int n = 1; n <= 8; ++n) EXPECT_NE(activity().Texture(std::to_string(n)), nullptr) << n;
  EXPECT_EQ(game().animatedText->Text(), GetParam().endText);
  const auto& card = *Cards().front();
  EXPECT_NE(card.clip, nullptr);
  EXPECT_NE(card.disappearFx, nullptr);
  EXPECT_NE(card.object().GetComponent<engine::UITexture>()->mainTexture(), nullptr);
  for (auto* sprite : Find("Activity_5_2_1")->GetComponentsInChildren<engine::UISprite>(true)) {
    EXPECT_TRUE(sprite->frame().has_value()) << sprite->spriteName();
  }
  for (const auto& sheep : game().sheepsController->Sheep()) {
    for (const std::string& frame : sheep->happyAnimation->frames) {
      // A frame name proves itself only when a sprite looks it up, so each is set on the sheep's
      // own sprite in turn. That overwrites the name the scene gave it, which is why the scene's
      // sprites are checked first.
      auto* sprite = sheep->object().GetComponent<engine::UISprite>();
      sprite->SetSpriteName(frame);
      EXPECT_TRUE(sprite->frame().has_value()) << frame;
    }
  }
  // The message is built only when the expectation fails, so front() is never called on an empty
  // list. Standing last, both checks also cover what the lookups above log.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// The culture becomes the test's suffix, which may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedPairsTest,
                         ::testing::Values(Language{"es", "¡Has encontrado todas las parejas!"},
                                           Language{"ca", "Has trobat totes les parelles!"}),
                         [](const ::testing::TestParamInfo<Language>& param) { return param.param.culture; });

}  // namespace
