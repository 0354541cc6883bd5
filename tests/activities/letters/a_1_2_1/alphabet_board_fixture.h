#pragma once
// What the alphabet board's tests add to the activity fixture: a small activity folder written by the
// test, the board's tiles, animations, word and case button, and taps that let the mixer hear them.

#include <string>
#include <string_view>
#include <vector>

#include "activities/letters/a_1_2_1/logic/activity_1_2_1.h"
#include "activities/letters/a_1_2_1/logic/item_letter.h"
#include "engine/scene/object.h"
#include "tests/activities/activity_fixture.h"

namespace a_1_2_1_test {

// A small activity folder: the two alphabets and word lists as config.xml holds them; for every letter
// value a picture (id: the letter) and a word's clip (id and file: "word_" + the letter), as the
// animations ask for them; and for each entry of `resources` its own clip (id and file: the entry).
// Every clip is one short spoken clip under another name, in both languages.
struct FixtureData {
  std::string alphabetEs = "A,B,Ñ";
  std::string wordsEs = "abeja,ballena,piña";
  std::string alphabetCa = "A,B";
  std::string wordsCa = "abella,balena";
  std::vector<std::string> resources = {"A", "B", "Ñ"};
  // Letters of `resources` whose own clip config.xml leaves out.
  std::vector<std::string> withoutLetterClip;
};

class AlphabetBoardTest : public activity_test::ActivityTest {
 protected:
  AlphabetBoardTest();

  void WriteActivity(const FixtureData& data);

  // Until the board is built and the grid has laid it out.
  bool RunUntilBoard();

  a_1_2_1::Logic::Activity_1_2_1& Activity() {
    return ActivityTest::Activity<a_1_2_1::Logic::Activity_1_2_1>();
  }
  // The tile of a letter, by its object's name ("Letter_" + letter), or none.
  a_1_2_1::Logic::ItemLetter* Tile(std::string_view letter);
  // The tiles in board order.
  std::vector<a_1_2_1::Logic::ItemLetter*> Tiles();
  // A letter's animation object for a language ("A", "es").
  engine::Object* AnimationObject(std::string_view letter, std::string_view locale);
  // The toolkit's click on a tile or the case button, then one frame so the mixer hears it.
  void Tap(a_1_2_1::Logic::ItemLetter& tile);
  void Tap(std::string_view letter);
  void TapCaseButton();
  std::string Word();
};

}  // namespace a_1_2_1_test
