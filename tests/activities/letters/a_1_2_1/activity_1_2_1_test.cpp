/*
 * Drives the alphabet board through small activity folders written by the tests, and checks what
 * tiles, word label, animations and clips do after each tap. A test first writes its data, then
 * starts the activity, waits until the board is built and only then taps. Clip names are collected
 * as they start and stop, and taking them empties the list, so a test discards earlier names
 * before the tap it wants to judge. The colour helpers turn a tile into plain byte values, which
 * lets the tests compare it exactly with the highlighted and the default look.
 */
#include "activities/letters/a_1_2_1/logic/activity_1_2_1.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "activities/letters/a_1_2_1/logic/item_animation.h"
#include "activities/letters/a_1_2_1/logic/item_letter.h"
#include "engine/files/files.h"
#include "engine/files/paths.h"
#include "engine/math/math.h"
#include "framework/logic/report_controller.h"
#include "tests/activities/letters/a_1_2_1/alphabet_board_fixture.h"

namespace {

using a_1_2_1::Logic::ItemLetter;
using a_1_2_1_test::AlphabetBoardTest;
using a_1_2_1_test::FixtureData;
using Color32 = Common::Logic::Color32;

// Label and background colours are floats from 0 to 1, the expected ones bytes. Rounding makes the
// comparison exact: 0.5 gives 127.5 and so 128, where a plain cast would cut it to 127.
Color32 Bytes(engine::Color c) {
  const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(v * 255.f)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// What a tile shows: its background colour, and the colour and text of the label that is on.
struct Look {
  Color32 background;
  Color32 letters;
  std::string shown;
};

// Reads the upper label if it is on, otherwise the lower. The two checks do not end the test, so a
// tile with both forms showing is reported and the upper one's look still comes back.
Look LookOf(const ItemLetter& tile) {
  const engine::UILabel* upper = tile.textUpper.Get();
  const engine::UILabel* lower = tile.textLower.Get();
  const engine::UILabel* on = upper->enabled() ? upper : lower;
  EXPECT_NE(upper->enabled(), lower->enabled()) << "exactly one form shows";
  EXPECT_EQ(Bytes(upper->color()), Bytes(lower->color())) << "both letter labels share a colour";
  return {Bytes(tile.background->color()), Bytes(on->color()), on->text()};
}

bool Highlighted(const ItemLetter& tile) {
  const Look look = LookOf(tile);
  return look.background == ItemLetter::clickLetterBackgroundColor &&
         look.letters == ItemLetter::clickLetterColor;
}

bool Plain(const ItemLetter& tile) {
  const Look look = LookOf(tile);
  return look.background == ItemLetter::defaultLetterBackgroundColor &&
         look.letters == ItemLetter::defaultLetterColor;
}

// The board's lists come from the data exactly: split at every comma, nothing trimmed, empty entries
// kept, and the word at position i given to the letter at position i.
struct ListCase {
  std::string name;
  std::string alphabet;
  std::string words;
  std::vector<std::string> letters;
  // One entry a tile: letters beyond the end of the word list get an empty word, and surplus words
  // are dropped.
  std::vector<std::string> tileWords;
  // Set only where the words run out before the letters; a surplus of words brings no such
  // warning.
  bool warnsOfMissingWords = false;
};

// GoogleTest calls this to print a failing case, which then shows its name instead of raw bytes.
void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class AlphabetListTest : public AlphabetBoardTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(AlphabetListTest, EntriesAreSplitAtEveryCommaAndPaired) {
  const ListCase& c = GetParam();
  FixtureData data;
  data.alphabetEs = c.alphabet;
  data.wordsEs = c.words;
  WriteActivity(data);
  StartAlone();
  ASSERT_TRUE(RunUntilBoard());
  EXPECT_EQ(Activity().AlphabetText(), c.alphabet);
  EXPECT_EQ(Activity().AlphabetCharList(), c.letters);
  const auto tiles = Tiles();
  ASSERT_EQ(tiles.size(), c.letters.size());
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    SCOPED_TRACE("tile " + std::to_string(i));
    EXPECT_EQ(tiles[i]->Id(), c.letters[i]);
    EXPECT_EQ(tiles[i]->textUpper->text(), c.letters[i]) << "the entry, in capitals, untrimmed";
    EXPECT_EQ(tiles[i]->Word(), c.tileWords[i]);
  }
  bool warned = false;
  // A fragment is enough to recognise the warning, and the comparison below works both ways: a
  // case that expects none fails if it turns up.
  for (const auto& w : Warnings()) warned = warned || w.find("words in 'es'") != std::string::npos;
  EXPECT_EQ(warned, c.warnsOfMissingWords);
}

// "A,B," ends in a comma and so yields three entries, the last one empty; its tile is still built,
// with an empty name and an empty word.
INSTANTIATE_TEST_SUITE_P(
    Lists, AlphabetListTest,
    ::testing::Values(
        ListCase{"Plain", "A,B,Ñ", "abeja,ballena,piña", {"A", "B", "Ñ"}, {"abeja", "ballena", "piña"}},
        ListCase{"SpacesKept", "A, B", "abeja , ballena", {"A", " B"}, {"abeja ", " ballena"}},
        ListCase{"EmptyEntriesKept", "A,,B", "abeja,,ballena", {"A", "", "B"}, {"abeja", "", "ballena"}},
        ListCase{"TrailingComma", "A,B,", "abeja,ballena,", {"A", "B", ""}, {"abeja", "ballena", ""}},
        ListCase{"FewerWords", "A,B,Ñ", "abeja", {"A", "B", "Ñ"}, {"abeja", "", ""}, true},
        ListCase{"MoreWords", "A", "abeja,ballena", {"A"}, {"abeja"}}),
    [](const ::testing::TestParamInfo<ListCase>& param) { return param.param.name; });

TEST_F(AlphabetBoardTest, ATapSpeaksTheLetterLightsItsTileAloneAndShowsItsWordAndAnimation) {
  WriteActivity({});
  StartAlone();
  ASSERT_TRUE(RunUntilBoard());
  for (ItemLetter* tile : Tiles()) EXPECT_TRUE(Plain(*tile)) << "nothing is lit before a tap";
  EXPECT_EQ(Word(), "");
  EXPECT_EQ(Activity().LastAnimation(), nullptr);
  // Drops what sounded while the board was starting, so the next list holds the tap's clips alone.
  TakeStarted();

  Tap("A");
  // The list is compared in order: the letter's name first, then the word.
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"A", "word_A"}));
  EXPECT_TRUE(Highlighted(*Tile("A")));
  EXPECT_TRUE(Plain(*Tile("B")));
  EXPECT_TRUE(Plain(*Tile("Ñ")));
  EXPECT_EQ(Word(), "ABEJA");
  ASSERT_NE(AnimationObject("A", "es"), nullptr);
  EXPECT_TRUE(AnimationObject("A", "es")->activeSelf());
  EXPECT_FALSE(AnimationObject("A", "ca")->activeSelf());
  EXPECT_EQ(Activity().LastAnimation(), AnimationObject("A", "es"));
  // Well within the fixture's clips (half a second), so the next tap still finds the word playing.
  world.RunFor(0.2f);
  // Measured relative to its parent, so moving the whole animation object would not count.
  const engine::Vec3 moved = AnimationObject("A", "es")->Find("Picture")->transform().localPosition();
  EXPECT_GT(std::abs(moved.x) + std::abs(moved.y), 1.f) << "the picture moves while its animation is shown";

  // The highlight moves; the last animation goes and its sound is cut, the letter's name is not.
  Tap("Ñ");
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"Ñ", "word_Ñ"}));
  EXPECT_EQ(TakeStopped(), (std::vector<std::string>{"word_A"}));
  EXPECT_TRUE(Plain(*Tile("A")));
  EXPECT_TRUE(Highlighted(*Tile("Ñ")));
  EXPECT_EQ(Word(), "PIÑA");
  EXPECT_FALSE(AnimationObject("A", "es")->activeSelf());
  EXPECT_TRUE(AnimationObject("Ñ", "es")->activeSelf());
  EXPECT_EQ(Activity().LastAnimation(), AnimationObject("Ñ", "es"));
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(AlphabetBoardTest, TappingTheLitTileAgainReplaysEverythingAndKeepsTheHighlight) {
  WriteActivity({});
  StartAlone();
  ASSERT_TRUE(RunUntilBoard());
  Tap("B");
  world.RunFor(0.2f);
  engine::Object* animation = AnimationObject("B", "es");
  // With the 0.2 seconds above this makes 1.2, past the half-second clips and the pop-in, so the
  // next tap finds nothing left to stop.
  world.RunFor(1.f);
  ASSERT_FLOAT_EQ(animation->transform().localScale().x, 1.f) << "the pop-in has ended";
  TakeStarted();
  TakeStopped();

  Tap("B");
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"B", "word_B"}));
  EXPECT_EQ(TakeStopped(), (std::vector<std::string>{})) << "both clips of the first tap had ended";
  EXPECT_TRUE(Highlighted(*Tile("B")));
  EXPECT_TRUE(animation->activeSelf());
  EXPECT_LT(animation->transform().localScale().x, 0.7f)
      << "deactivated and activated again: it pops in anew";

  // A third tap at once: the animation's sound is stopped and played again; the letter's names overlap.
  Tap("B");
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"B", "word_B"}));
  EXPECT_EQ(TakeStopped(), (std::vector<std::string>{"word_B"}));
}

TEST_F(AlphabetBoardTest, TheCaseButtonSwitchesTheTilesAndTheWordButNeverFillsAnEmptyLabel) {
  FixtureData data;
  data.alphabetEs = "A,B,Ñ,C";
  // Stored in any case: the word label decides.
  data.wordsEs = "aBEJA,col·legi,ñu,PLAÇA";
  data.resources = {"A", "B", "Ñ", "C"};
  WriteActivity(data);
  StartAlone();
  ASSERT_TRUE(RunUntilBoard());
  EXPECT_EQ(LookOf(*Tile("Ñ")).shown, "Ñ") << "capitals first";

  TapCaseButton();
  EXPECT_EQ(Word(), "") << "no tile tapped yet";
  EXPECT_EQ(LookOf(*Tile("Ñ")).shown, "ñ");
  EXPECT_EQ(LookOf(*Tile("A")).shown, "a");
  TapCaseButton();
  EXPECT_EQ(Word(), "");
  EXPECT_EQ(LookOf(*Tile("Ñ")).shown, "Ñ");

  struct WordCase {
    std::string letter;
    std::string upper;
    std::string lower;
  };
  // The upper form is all capitals; the lower one keeps a capital first letter and lowers the
  // rest, so the stored "aBEJA" shows as "ABEJA" or "Abeja".
  const WordCase cases[] = {
      {"A", "ABEJA", "Abeja"},
      {"B", "COL·LEGI", "Col·legi"},
      {"Ñ", "ÑU", "Ñu"},
      {"C", "PLAÇA", "Plaça"},
  };
  // Each pass presses the case button twice and so ends in capitals, which is the state the next
  // letter's first check relies on.
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.letter);
    Tap(c.letter);
    EXPECT_EQ(Word(), c.upper);
    TapCaseButton();
    EXPECT_EQ(Word(), c.lower) << "the word on display, again, in the new case";
    Tap(c.letter);
    EXPECT_EQ(Word(), c.lower) << "a tap in the lower state";
    TapCaseButton();
    EXPECT_EQ(Word(), c.upper);
  }
}

TEST_F(AlphabetBoardTest, AfterDisposeTheWordNoLongerFollowsTheCase) {
  WriteActivity({});
  StartAlone();
  ASSERT_TRUE(RunUntilBoard());
  Tap("A");
  ASSERT_EQ(Word(), "ABEJA");
  // Only the activity's own link to the case button ends here. Had it lasted, the press below
  // would turn "ABEJA" into "Abeja".
  Activity().Dispose();
  TapCaseButton();
  EXPECT_EQ(Word(), "ABEJA");
  EXPECT_EQ(LookOf(*Tile("A")).shown, "a") << "the tiles still follow the switcher";
}

TEST_F(AlphabetBoardTest, ALetterWithoutItsClipIsLoggedAndTheRestOfTheTapGoesOn) {
  FixtureData data;
  // Only the entry in config.xml is left out; the clip's file is still written, so the failure
  // comes from the lookup by name.
  data.withoutLetterClip = {"B"};
  WriteActivity(data);
  StartAlone();
  ASSERT_TRUE(RunUntilBoard());
  TakeStarted();
  Tap("B");
  EXPECT_EQ(Errors(),
            (std::vector<std::string>{
                "Activity Query Error: Asking for the audioClip named \"B\", not found in the XML."}));
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"word_B"}));
  EXPECT_TRUE(Highlighted(*Tile("B")));
  EXPECT_EQ(Word(), "BALLENA");
  EXPECT_TRUE(AnimationObject("B", "es")->activeSelf());
}

TEST_F(AlphabetBoardTest, AnEntryThatNamesNoLetterGetsATileWithoutAnimation) {
  FixtureData data;
  data.alphabetEs = "A,Ç,b";
  data.wordsEs = "abeja,plaça,bota";
  // Every entry gets a clip of its own, even those without an animation, so a tap on Ç still
  // speaks its name and only the word's clip is missing.
  data.resources = {"A", "Ç", "b"};
  WriteActivity(data);
  StartAlone();
  ASSERT_TRUE(RunUntilBoard());
  const auto warnings = Warnings();
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "Activity_1_2_1: the letter 'Ç' has no animation in 'es'; its tile shows none",
                          "Activity_1_2_1: the letter 'b' has no animation in 'es'; its tile shows none"}))
      << "letters are named exactly: 'b' is not B";
  // Puts an animation on show first, so that the tap on Ç has one to take away.
  Tap("A");
  TakeStarted();
  Tap("Ç");
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"Ç"}));
  EXPECT_TRUE(Highlighted(*Tile("Ç")));
  EXPECT_EQ(Word(), "PLAÇA");
  EXPECT_FALSE(AnimationObject("A", "es")->activeSelf()) << "the last animation still goes";
  EXPECT_EQ(Activity().LastAnimation(), nullptr);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AlphabetBoardTest, InCatalanTheBoardAndTheAnimationsAreCatalan) {
  WriteActivity({});
  StartAlone("ca");
  ASSERT_TRUE(RunUntilBoard());
  EXPECT_EQ(Activity().AlphabetCharList(), (std::vector<std::string>{"A", "B"}));
  // The fixture's Catalan alphabet is "A,B"; the clip it also holds for Ñ does not make a tile.
  EXPECT_EQ(Tile("Ñ"), nullptr);
  Tap("A");
  EXPECT_EQ(Word(), "ABELLA");
  EXPECT_TRUE(AnimationObject("A", "ca")->activeSelf());
  EXPECT_FALSE(AnimationObject("A", "es")->activeSelf());
}

TEST_F(AlphabetBoardTest, InTheShellTheBoardIsReportedCompletedOnceBuiltWithoutATap) {
  WriteActivity({});
  StartInShell();
  EXPECT_FALSE(Activity().Completed()) << "the board's data has not arrived yet";
  int statusChanges = 0;
  // Connected before the board is built, or the one change would be missed. It is declared after
  // the counter it refers to, so it is destroyed first.
  engine::ScopedConnection changed =
      Activity().OnStatusChanged.Connect([&](Common::Logic::Activity&) { ++statusChanges; });
  ASSERT_TRUE(RunUntilBoard());
  EXPECT_TRUE(Activity().Completed());
  EXPECT_EQ(statusChanges, 1);
  auto* report = Common::Logic::ReportController::Instance();
  ASSERT_NE(report, nullptr);
  // Category 1, level 2, id 1, the same three numbers the saved report is searched for below.
  EXPECT_NE(report->Get(1, 2, 1), nullptr);
  const auto saved =
      engine::Files::ReadText(engine::Paths::Join(engine::Paths::PersistentFolder(), "report.xml"));
  ASSERT_TRUE(saved.has_value());
  EXPECT_NE(saved->find("category=\"1\" level=\"2\" id=\"1\""), std::string::npos) << *saved;
}

}  // namespace
