/*
 * Writes the small activity folder that the board's tests run on, and finds and taps the board's
 * objects by their names in the scene. The folder has two halves that must agree: config.xml, put
 * together as text from the resource lists, and the picture and clip files its paths lead to. The
 * lookups for tiles and animations return null or an empty list when there is nothing to find, and
 * each tap runs at least one frame before it returns.
 */
#include "tests/activities/letters/a_1_2_1/alphabet_board_fixture.h"

#include <algorithm>

#include "activities/letters/a_1_2_1/logic/letter_type.h"
#include "activities/letters/a_1_2_1/scene.h"
#include "engine/image/image.h"
#include "engine/messages/message.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"

namespace a_1_2_1_test {

using a_1_2_1::Logic::Activity_1_2_1;
using a_1_2_1::Logic::ItemLetter;

namespace {

// CDATA lets the text hold characters such as an ampersand unescaped; it must not contain the
// sequence that closes such a section.
std::string Localized(std::string_view tag, const std::string& es, const std::string& ca) {
  return "<" + std::string(tag) + "><es><![CDATA[" + es + "]]></es><ca><![CDATA[" + ca + "]]></ca></" +
         std::string(tag) + ">";
}

// Both languages get the same path, because the files lie under the same name in each language's
// folder.
std::string Resource(std::string_view tag, const std::string& id, const std::string& path) {
  return "<" + std::string(tag) + " id=\"" + id + "\">" + Localized("path", path, path) + "</" +
         std::string(tag) + ">\n";
}

std::string PngBytes() {
  const auto bytes = engine::EncodePng(engine::Image(8, 8));
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

AlphabetBoardTest::AlphabetBoardTest() : ActivityTest(a_1_2_1::kActivity, a_1_2_1::BuildScene) {}

void AlphabetBoardTest::WriteActivity(const FixtureData& data) {
  Put("xmls/activity.xml", ShippedFile("xmls/activity.xml"));
  Put("xmls/texts.xml", ShippedFile("xmls/texts.xml"));
  const std::string clip = ShippedFile("audios/es/letters/a.mp3");
  const std::string png = PngBytes();
  std::string textures;
  std::string audios;
  // Every letter's animation takes its picture and its word's clip, as the shipped data gives them.
  for (a_1_2_1::Logic::LetterType type : a_1_2_1::Logic::AllLetterTypes()) {
    const std::string letter(a_1_2_1::Logic::LetterTypeName(type));
    // A texture's path carries its extension, an audio path does not, though the clip's file is
    // written with .mp3.
    textures += Resource("texture", letter, letter + ".png");
    audios += Resource("audio", "word_" + letter, "word_" + letter);
  }
  for (const std::string& letter : data.resources) {
    if (std::find(data.withoutLetterClip.begin(), data.withoutLetterClip.end(), letter) !=
        data.withoutLetterClip.end()) {
      continue;
    }
    audios += Resource("audio", letter, letter);
  }
  for (a_1_2_1::Logic::LetterType type : a_1_2_1::Logic::AllLetterTypes()) {
    const std::string letter(a_1_2_1::Logic::LetterTypeName(type));
    for (const char* language : {"es", "ca"}) {
      Put(std::string("textures/") + language + "/" + letter + ".png", png);
      Put(std::string("audios/") + language + "/word_" + letter + ".mp3", clip);
    }
  }
  for (const std::string& letter : data.resources) {
    for (const char* language : {"es", "ca"}) {
      Put(std::string("audios/") + language + "/" + letter + ".mp3", clip);
    }
  }
  for (const char* language : {"es", "ca"}) {
    Put(std::string("audios/") + language + "/help.mp3", clip);
  }
  const std::string config =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<config>\n<vars />\n<paths />\n<textures>\n" + textures +
      "</textures>\n<audios>\n" + audios + "</audios>\n<abc_data>" +
      Localized("alphabet", data.alphabetEs, data.alphabetCa) +
      Localized("words", data.wordsEs, data.wordsCa) + "</abc_data>\n</config>\n";
  Put("xmls/config.xml", config);
}

bool AlphabetBoardTest::RunUntilBoard() {
  const bool built = RunUntil([this] {
    // Looked up afresh each time, as the activity may not exist yet; a filled letter list is the
    // sign that the board is built.
    auto* activity = world->FindObjectOfType<Activity_1_2_1>();
    return activity != nullptr && !activity->AlphabetCharList().empty();
  });
  // The grid lays the tiles out one frame after the board is built.
  world.RunFrames(2);
  return built;
}

ItemLetter* AlphabetBoardTest::Tile(std::string_view letter) {
  engine::Object* tile = world->Find("Alphabet Board/Grid/Letter_" + std::string(letter));
  return tile != nullptr ? tile->GetComponent<ItemLetter>() : nullptr;
}

std::vector<ItemLetter*> AlphabetBoardTest::Tiles() {
  std::vector<ItemLetter*> out;
  engine::Object* grid = world->Find("Alphabet Board/Grid");
  if (grid == nullptr) return out;
  // The grid's own child list gives the order; children that are not tiles are passed over.
  for (engine::Transform* child : grid->GetComponent<engine::UIGrid>()->GetChildList()) {
    if (auto* tile = child->object().GetComponent<ItemLetter>()) out.push_back(tile);
  }
  return out;
}

engine::Object* AlphabetBoardTest::AnimationObject(std::string_view letter, std::string_view locale) {
  engine::Object* holder = world->Find("Alphabet Board/Animations");
  return holder != nullptr ? holder->Find(std::string(letter) + "_" + std::string(locale)) : nullptr;
}

void AlphabetBoardTest::Tap(ItemLetter& tile) {
  // Goes straight to the tile's handler, without a pointer position, so it works wherever the tile
  // lies on the screen.
  engine::SendMessage(tile.object(), "OnClick");
  world.Step();
}

void AlphabetBoardTest::Tap(std::string_view letter) {
  ItemLetter* tile = Tile(letter);
  if (tile == nullptr) {
    ADD_FAILURE() << "no tile for " << letter;
    return;
  }
  Tap(*tile);
}

void AlphabetBoardTest::TapCaseButton() {
  // The Tap overloads of this class hide the base's, and without the qualifier the path would be
  // taken for a letter.
  ActivityTest::Tap("Alphabet Board/ButtonCase");
  world.Step();
}

std::string AlphabetBoardTest::Word() {
  engine::Object* word = world->Find("Alphabet Board/Word");
  // A missing label gives a text of its own, so it cannot pass for the empty word before the first
  // tap.
  return word != nullptr ? word->GetComponent<engine::UILabel>()->text() : "(no word label)";
}

}  // namespace a_1_2_1_test
