// The shipped data of the alphabet board, played through in both languages: every letter of each
// alphabet has its clip, its word, its word's clip, its picture and its animation.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "activities/letters/a_1_2_1/logic/activity_1_2_1.h"
#include "activities/letters/a_1_2_1/logic/item_animation.h"
#include "activities/letters/a_1_2_1/logic/item_letter.h"
#include "engine/text/casing.h"
#include "engine/ui/ui_texture.h"
#include "tests/activities/letters/a_1_2_1/alphabet_board_fixture.h"

namespace {

using a_1_2_1_test::AlphabetBoardTest;

// A culture to start in and the letters its board must show, written out here so that a change in
// the shipped alphabet fails the test.
struct Language {
  std::string culture;
  std::vector<std::string> alphabet;
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.culture; }

class ShippedBoardTest : public AlphabetBoardTest, public ::testing::WithParamInterface<Language> {};

TEST_P(ShippedBoardTest, EveryLetterSpeaksAndShowsItsWordAndPicture) {
  const Language& language = GetParam();
  UseShippedActivity();
  StartAlone(language.culture);
  ASSERT_TRUE(RunUntilBoard());
  EXPECT_EQ(Activity().AlphabetCharList(), language.alphabet);
  const auto& words = Activity().WordsList();
  // Letters, words and tiles are all indexed alike below, so a length that differs must stop the
  // test first.
  ASSERT_EQ(words.size(), language.alphabet.size());

  const auto tiles = Tiles();
  ASSERT_EQ(tiles.size(), language.alphabet.size());
  TakeStarted();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const std::string& letter = language.alphabet[i];
    SCOPED_TRACE(letter);
    // Nine to a line, lines going down, in board order.
    const engine::Vec3 cell = tiles[i]->transform().localPosition();
    // The remainder gives the column and the whole quotient the line: tile 10 lies at x 150 and y
    // -150, tile 26, the last in Spanish, at 1200 and -300.
    EXPECT_FLOAT_EQ(cell.x, 150.f * static_cast<float>(i % 9));
    EXPECT_FLOAT_EQ(cell.y, -150.f * static_cast<float>(i / 9));

    Tap(*tiles[i]);
    // Taking the list empties it, so each pass counts its own tap only.
    EXPECT_EQ(TakeStarted().size(), 2u) << "the letter's name and the word";
    // The word comes from the activity's list and is compared in capitals, the form the board
    // starts in.
    EXPECT_EQ(Word(), engine::text::ToUpper(words[i]));
    engine::Object* animation = AnimationObject(letter, language.culture);
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->activeSelf());
    EXPECT_NE(animation->GetComponent<a_1_2_1::Logic::ItemAnimation>()->AudioClip(), nullptr);
    EXPECT_NE(animation->Find("Picture")->GetComponent<engine::UITexture>()->mainTexture(), nullptr);
  }
  // The first message is read only if the check fails, so an empty list is never asked for its
  // front.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// Spanish has 27 letters, Catalan 26: the Ñ is the difference. The culture also names each test.
INSTANTIATE_TEST_SUITE_P(
    Languages, ShippedBoardTest,
    ::testing::Values(Language{"es", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                      "Ñ", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"}},
                      Language{"ca", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                      "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"}}),
    [](const ::testing::TestParamInfo<Language>& param) { return param.param.culture; });

}  // namespace
