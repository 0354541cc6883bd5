#pragma once
// What the alphabet board's tests share: a shipped data folder that borrows the repository's atlas,
// fonts, shared sounds and app texts, with either the repository's own activity folder or a small
// one written by the test; the board's scene on its own or opened from a shell; taps and what was heard.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "activities/letters/a_1_2_1/logic/activity_1_2_1.h"
#include "activities/letters/a_1_2_1/logic/item_letter.h"
#include "engine/display/null_display.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/testing/world.h"
#include "tests/engine/files/temp_data_folders.h"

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

class AlphabetBoardTest : public ::testing::Test {
 protected:
  AlphabetBoardTest();
  ~AlphabetBoardTest() override;

  // The repository's data/a_1_2_1, as shipped.
  void UseShippedActivity();
  void WriteActivity(const FixtureData& data);

  // The scene on its own (no shell). With a culture, the app's texts store runs first and makes it
  // current; without, the activity takes the default culture of its own texts.
  void StartAlone(std::string_view culture = {});
  // A shell (activity controller, report and settings, the app's texts in `culture`) opens the board
  // as the activity selector does.
  void StartInShell(std::string_view culture = "es");
  // Runs frames until `done` holds, at most `frames`; whether it held.
  bool RunUntil(const std::function<bool()>& done, int frames = 1500);
  // Until the board is built and the grid has laid it out.
  bool RunUntilBoard();

  a_1_2_1::Logic::Activity_1_2_1& Activity();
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

  // One-shots started (clip names), and one-shots stopped, since the last call.
  std::vector<std::string> TakeStarted();
  std::vector<std::string> TakeStopped();

  std::vector<std::string> Messages(engine::log::Level level);
  std::vector<std::string> Errors() { return Messages(engine::log::Level::Error); }
  std::vector<std::string> Warnings() { return Messages(engine::log::Level::Warning); }

  engine::test::TempDataFolders folders;
  engine::NullDisplay display;
  engine::testing::World world;

 private:
  void RegisterBoard();
  std::size_t heardFrom_ = 0;
  std::size_t stoppedFrom_ = 0;
};

// The repository's data folder.
std::string SourceDataFolder();

}  // namespace a_1_2_1_test
