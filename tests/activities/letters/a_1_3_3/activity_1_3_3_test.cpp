// Code words, played through its scene on small word lists: the data it refuses, the drops and the
// checks, the slot in its red second, the pieces that go home, and the words in symbols.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/letters/a_1_3_3/logic/activity_1_3_3.h"
#include "activities/letters/a_1_3_3/logic/board_item_letter.h"
#include "activities/letters/a_1_3_3/logic/game_logic.h"
#include "activities/letters/a_1_3_3/logic/item_letter.h"
#include "activities/letters/a_1_3_3/scene.h"
#include "engine/ui/ui_label.h"
#include "framework/interface/ui_validate_button.h"
#include "tests/activities/activity_fixture.h"
#include "tests/activities/drag_touch.h"

namespace {

using a_1_3_3::Logic::Activity_1_3_3;
using a_1_3_3::Logic::BoardItemLetter;
using a_1_3_3::Logic::SymbolCreator;

// Ends in a slash, so the helpers append object names straight onto it.
const std::string kRoot = "Activity_1_3_3/UI/";
// Ñ takes two bytes in UTF-8, so a letter here is what stands between two commas, not one char.
// Counting from 0, N is 13 and Ñ is 14, the id the enye test expects.
constexpr const char* kAlphabetEs = "A,B,C,D,E,F,G,H,I,J,K,L,M,N,Ñ,O,P,Q,R,S,T,U,V,W,X,Y,Z";

// One word entry of the config. The id is written as given, so a test can leave a gap or repeat a
// number on purpose.
struct Word {
  int id;
  std::string text;
};

// config.xml as shipped but for its words, all in the es texts (ca has the same).
std::string Config(const std::vector<Word>& words) {
  // The five textures, ids 0 to 4, are written whatever the words are, so a test with one or two
  // words of low id still has a picture entry for each.
  std::string out =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<config>\n  <vars />\n  <paths />\n  <textures>\n";
  for (int n = 0; n < 5; ++n) {
    out += "    <texture id=\"" + std::to_string(n) + "\"><path><es><![CDATA[words/" + std::to_string(n) +
           ".png]]></es><ca><![CDATA[words/" + std::to_string(n) + ".png]]></ca></path></texture>\n";
  }
  out += "  </textures>\n  <audios />\n  <data>\n    <alphabet><es><![CDATA[" + std::string(kAlphabetEs) +
         "]]></es><ca><![CDATA[" + std::string(kAlphabetEs) + "]]></ca></alphabet>\n    <words>\n";
  for (const Word& word : words) {
    // CDATA lets a text such as "pe!" or "ñu" go in unescaped; a text holding the closing mark of
    // a CDATA section would cut the XML short.
    out += "      <word><id>" + std::to_string(word.id) + "</id><text><es><![CDATA[" + word.text +
           "]]></es><ca><![CDATA[" + word.text + "]]></ca></text></word>\n";
  }
  return out + "    </words>\n  </data>\n</config>\n";
}

// Drives the scene through real drags and taps and reads the result from the slots, the key
// letters and the check button. The drag helper is built from the world of the base fixture, which
// exists by then because bases are constructed before members.
class CodeWordsTest : public activity_test::ActivityTest {
 protected:
  CodeWordsTest() : ActivityTest(a_1_3_3::kActivity, a_1_3_3::BuildScene), touch(world) {}

  // Can be called more than once in a test: the shipped folder is copied the first time, and later
  // calls just overwrite config.xml. The config has to be in place before StartAlone. Returns
  // false when loading does not finish, so callers wrap it in ASSERT_TRUE.
  bool Start(const std::vector<Word>& words) {
    if (!copied_) CopyShippedActivity();
    copied_ = true;
    Put("xmls/config.xml", Config(words));
    StartAlone("es");
    if (!RunUntilLoaded()) return false;
    world.RunFor(0.6f);
    return true;
  }
  a_1_3_3::Logic::GameLogic& Logic() { return *ActivityTest::Activity<Activity_1_3_3>().Logic(); }
  // Letters are upper case in the object names ("Letter_S"), while the words in the config are
  // lower case. The result is dereferenced, so the letter must exist in the scene.
  engine::Object& Key(const std::string& letter) { return *Find(kRoot + "Key/Letter_" + letter); }
  // Slots count from 0 with two digits in their names: 3 gives "03_item" and 10 gives "10_item".
  engine::Object& Slot(int n) {
    return *Find(kRoot + "Board/" + std::string(n < 10 ? "0" : "") + std::to_string(n) + "_item");
  }
  BoardItemLetter& SlotOf(int n) { return *Slot(n).GetComponent<BoardItemLetter>(); }
  // Pieces of this letter now out of the key: 1 after its piece lands in a slot, 0 again once that
  // piece has gone home.
  int InUse(const std::string& letter) { return Key(letter).GetComponent<SymbolCreator>()->UsedItemCount(); }
  Common::Interface::UIValidateButton& Check() {
    return *Find(kRoot + "ButtonCheck")->GetComponent<Common::Interface::UIValidateButton>();
  }
  // The 0.1 s lets the drop take effect before the caller looks. A failed ASSERT leaves this
  // helper alone, and the test body carries on after it.
  void Drop(const std::string& letter, int slot) {
    ASSERT_TRUE(touch.Drag(Key(letter), Slot(slot)));
    world.RunFor(0.1f);
  }
  // Gives "" both when the slot has no such label and when the label is hidden, so an empty result
  // does not tell the two apart.
  std::string Shown(int slot, const char* label) {
    engine::Object* object = Slot(slot).Find(label);
    return object != nullptr && object->activeSelf() ? object->GetComponent<engine::UILabel>()->text() : "";
  }

  activity_test::DragTouch touch;

 private:
  // Starts false for each test, since gtest constructs a new fixture object every time.
  bool copied_ = false;
};

// Bad data must not stop the load: Start still has to succeed, with exactly one error that names
// the fault and the file.
TEST_F(CodeWordsTest, DataItCannotPlayIsNamedAndLeadsBack) {
  struct Case {
    const char* name;
    std::vector<Word> words;
    const char* logged;
  };
  // Two words need the ids 0 and 1. {0, 2} lacks 1 and {0, 0} repeats 0, and both give the same
  // message; the third case has good ids and fails on the last character of "pe!".
  const std::vector<Case> cases = {
      {"a gap in the numbers", {{0, "sol"}, {2, "pez"}}, "the word ids are not 0 to 1, each once"},
      {"a number twice", {{0, "sol"}, {0, "pez"}}, "the word ids are not 0 to 1, each once"},
      {"a letter outside the alphabet", {{0, "sol"}, {1, "pe!"}}, "word 1 (\"pe!\") has \"!\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Start(c.words));
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors().front().find(c.logged), std::string::npos) << Errors().front();
    EXPECT_NE(Errors().front().find("config.xml"), std::string::npos);
    EXPECT_TRUE(Logic().Board().empty()) << "no board is dealt";
    // Without this the next case would count the error of this one too.
    world.log().Clear();
  }
}

// "ñu" is three bytes but must fill two slots. The symbol labels show U as itself, while Ñ is
// written as "1" and G as "2".
TEST_F(CodeWordsTest, AnEnyeIsOneLetterWrittenAsOneInTheSymbolFont) {
  ASSERT_TRUE(Start({{0, "ñu"}}));
  ASSERT_EQ(Logic().Board().size(), 2u);
  EXPECT_EQ(Shown(0, "Symbol"), "1");
  EXPECT_EQ(Shown(1, "Symbol"), "U");
  EXPECT_EQ(SlotOf(0).Id(), 14);
  EXPECT_EQ(Key("Ñ").Find("Symbol")->GetComponent<engine::UILabel>()->text(), "1");
  EXPECT_EQ(Key("G").Find("Symbol")->GetComponent<engine::UILabel>()->text(), "2");
  Drop("Ñ", 0);
  EXPECT_EQ(Shown(0, "Letter"), "Ñ");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(CodeWordsTest, DropsAndChecks) {
  ASSERT_TRUE(Start({{0, "sol"}, {1, "pez"}}));
  // Either word may be dealt first, so the test reads which one it got and picks the letters to
  // match.
  const std::string word = Logic().CurrentWord();
  ASSERT_TRUE(word == "sol" || word == "pez");
  const std::vector<std::string> right =
      word == "sol" ? std::vector<std::string>{"S", "O", "L"} : std::vector<std::string>{"P", "E", "Z"};
  // Two right letters and a wrong one: the check lights only with the board full.
  Drop(right[0], 0);
  Drop(right[1], 1);
  EXPECT_FALSE(Check().IsEnabled());
  Drop("A", 2);
  EXPECT_TRUE(Check().IsEnabled());
  EXPECT_TRUE(Check().IsBlinking());
  // A drop on a filled slot replaces its letter and sends the piece before home to its key letter.
  EXPECT_EQ(InUse("A"), 1);
  Drop("B", 2);
  EXPECT_EQ(Shown(2, "Letter"), "B");
  EXPECT_EQ(InUse("A"), 0);
  EXPECT_FALSE(Check().IsBlinking()) << "a drop on a full board stops the blink";

  // Empties the record of started sounds, so the next call returns just those the tap sets off.
  TakeStarted();
  Tap(kRoot + "ButtonCheck");
  world.Step();
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"audios/wrong"}));
  EXPECT_FALSE(Check().IsEnabled());
  // The check resets the wrong slot alone; slots 0 and 1 hold right letters and keep them.
  EXPECT_TRUE(SlotOf(2).Resetting());
  EXPECT_FALSE(SlotOf(0).Resetting());
  world.RunFor(1.5f);
  EXPECT_TRUE(SlotOf(2).Empty());
  EXPECT_EQ(SlotOf(2).DropedId(), -1);
  EXPECT_EQ(InUse("B"), 0) << "the wrong piece flew home";
  EXPECT_EQ(Shown(0, "Letter"), right[0]) << "right letters stay";
  EXPECT_FALSE(Check().IsEnabled());

  Drop(right[2], 2);
  Tap(kRoot + "ButtonCheck");
  world.Step();
  EXPECT_EQ(TakeStarted(), (std::vector<std::string>{"audios/open", "audios/good"}))
      << "the door opens at once";
  // Two words at the start, one solved: the count goes down with the check, before the next word
  // is dealt.
  EXPECT_EQ(Logic().WordsToWin(), 1);
  EXPECT_FALSE(Key("A").GetComponent<a_1_3_3::Logic::ItemLetter>()->IsEnabled()) << "the key rests";
  // The door, the sheep in and out: the next word, and every piece of the last one home.
  ASSERT_TRUE(RunUntil([&] { return Logic().CurrentWord() != word; }, 600));
  for (const std::string& letter : right) EXPECT_EQ(InUse(letter), 0) << letter;
  EXPECT_TRUE(Key("A").GetComponent<a_1_3_3::Logic::ItemLetter>()->IsEnabled());
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The times matter here: 0.3 s after the tap the slot is still red, the refused drop takes 0.1 s
// more, and a further 1.2 s reaches 1.6 s, when the reset is over.
TEST_F(CodeWordsTest, ASlotInItsRedSecondRefusesDropsAndForgetsItsLetter) {
  ASSERT_TRUE(Start({{0, "sol"}}));
  Drop("S", 0);
  Drop("O", 1);
  Drop("A", 2);
  Tap(kRoot + "ButtonCheck");
  world.RunFor(0.3f);
  ASSERT_TRUE(SlotOf(2).Resetting());
  // The right letter dropped during the red second would be wiped by the reset: it is refused.
  Drop("L", 2);
  EXPECT_EQ(InUse("L"), 0) << "the refused piece went home";
  world.RunFor(1.2f);
  EXPECT_TRUE(SlotOf(2).Empty());
  EXPECT_FALSE(SlotOf(2).CheckLetter()) << "the reset forgets the dropped letter";
  EXPECT_FALSE(Check().IsEnabled()) << "the board is not full";
  // Now it takes the letter, and the word is right.
  Drop("L", 2);
  EXPECT_TRUE(Check().IsEnabled());
  Tap(kRoot + "ButtonCheck");
  // Read straight after the tap with no step in between, so the word has to count as won within
  // the press itself.
  EXPECT_EQ(Logic().WordsToWin(), 0);
}

// Door and sheep take 1 + 1.2 = 2.2 s, so the activity must be incomplete at 2.0 s and complete at
// 2.4 s.
TEST_F(CodeWordsTest, TheLastWordCompletesAsTheCurtainStartsThenReturns) {
  ASSERT_TRUE(Start({{0, "sol"}}));
  Drop("S", 0);
  Drop("O", 1);
  Drop("L", 2);
  Tap(kRoot + "ButtonCheck");
  // The door (1 s) and the sheep through it (1.2 s).
  world.RunFor(2.0f);
  EXPECT_FALSE(ActivityTest::Activity().Completed());
  world.RunFor(0.4f);
  EXPECT_TRUE(ActivityTest::Activity().Completed());
  // The curtain's width just after it starts, kept to show 2 s later that it has grown.
  const float closed = Find(kRoot + "Curtain")->transform().localScale().x;
  world.RunFor(2.0f);
  EXPECT_GT(Find(kRoot + "Curtain")->transform().localScale().x, closed);
  world.RunFor(3.5f);
  EXPECT_EQ(Find(kRoot + "Treasure/AnimatedText")->GetComponent<engine::UILabel>()->text(),
            "¡Has encontrado el tesoro!");
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
