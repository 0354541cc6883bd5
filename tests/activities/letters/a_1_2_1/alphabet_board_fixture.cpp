#include "tests/activities/letters/a_1_2_1/alphabet_board_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "activities/letters/a_1_2_1/logic/item_letter.h"
#include "activities/letters/a_1_2_1/logic/letter_type.h"
#include "activities/letters/a_1_2_1/scene.h"
#include "engine/audio/audio.h"
#include "engine/display/display.h"
#include "engine/image/image.h"
#include "engine/messages/message.h"
#include "engine/scene/world.h"
#include "engine/text/culture.h"
#include "engine/ui/ui_grid.h"
#include "foundation/locale/locale_manager.h"
#include "framework/logic/activity_controller.h"
#include "framework/logic/report_controller.h"
#include "framework/logic/settings_controller.h"

namespace a_1_2_1_test {

namespace fs = std::filesystem;
using a_1_2_1::Logic::Activity_1_2_1;
using a_1_2_1::Logic::ItemLetter;
using Common::Logic::ActivityController;

namespace {

constexpr int kScene = a_1_2_1::kActivity.Scene();

std::string ActivityFolder(const engine::test::TempDataFolders& folders) {
  return folders.Shipped() + "/a_1_2_1";
}

std::string Localized(std::string_view tag, const std::string& es, const std::string& ca) {
  return "<" + std::string(tag) + "><es><![CDATA[" + es + "]]></es><ca><![CDATA[" + ca + "]]></ca></" +
         std::string(tag) + ">";
}

std::string Resource(std::string_view tag, const std::string& id, const std::string& path) {
  return "<" + std::string(tag) + " id=\"" + id + "\">" + Localized("path", path, path) + "</" +
         std::string(tag) + ">\n";
}

std::string PngBytes() {
  const auto bytes = engine::EncodePng(engine::Image(8, 8));
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace

std::string SourceDataFolder() {
  const char* root = std::getenv("RAMAT_SOURCE_DIR");
  if (root == nullptr) {
    ADD_FAILURE() << "RAMAT_SOURCE_DIR is not set";
    return {};
  }
  return std::string(root) + "/data";
}

AlphabetBoardTest::AlphabetBoardTest() {
  engine::Display::SetCurrent(&display);
  const std::string source = SourceDataFolder();
  for (const char* shared : {"atlas", "fonts", "audios", "xml"}) {
    fs::create_directory_symlink(fs::path(source) / shared, fs::path(folders.Shipped()) / shared);
  }
  RegisterBoard();
}

AlphabetBoardTest::~AlphabetBoardTest() { engine::Display::SetCurrent(nullptr); }

void AlphabetBoardTest::RegisterBoard() {
  world->RegisterScene(kScene, "a_1_2_1", a_1_2_1::BuildScene);
  world->RegisterScene(ActivityController::FakeSceneIndex, "Empty", [](engine::World&, engine::Scene&) {});
}

void AlphabetBoardTest::UseShippedActivity() {
  fs::create_directory_symlink(fs::path(SourceDataFolder()) / "a_1_2_1", ActivityFolder(folders));
}

void AlphabetBoardTest::WriteActivity(const FixtureData& data) {
  const std::string folder = ActivityFolder(folders);
  const std::string source = SourceDataFolder() + "/a_1_2_1";
  engine::test::TempDataFolders::Put(folder + "/xmls/activity.xml",
                                     engine::test::TempDataFolders::Get(source + "/xmls/activity.xml"));
  engine::test::TempDataFolders::Put(folder + "/xmls/texts.xml",
                                     engine::test::TempDataFolders::Get(source + "/xmls/texts.xml"));
  const std::string clip = engine::test::TempDataFolders::Get(source + "/audios/es/letters/a.mp3");
  const std::string png = PngBytes();
  std::string textures;
  std::string audios;
  // Every letter's animation takes its picture and its word's clip, as the shipped data gives them.
  for (a_1_2_1::Logic::LetterType type : a_1_2_1::Logic::AllLetterTypes()) {
    const std::string letter(a_1_2_1::Logic::LetterTypeName(type));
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
      engine::test::TempDataFolders::Put(folder + "/textures/" + language + "/" + letter + ".png", png);
      engine::test::TempDataFolders::Put(folder + "/audios/" + language + "/word_" + letter + ".mp3", clip);
    }
  }
  for (const std::string& letter : data.resources) {
    for (const char* language : {"es", "ca"}) {
      engine::test::TempDataFolders::Put(folder + "/audios/" + language + "/" + letter + ".mp3", clip);
    }
  }
  for (const char* language : {"es", "ca"}) {
    engine::test::TempDataFolders::Put(folder + "/audios/" + language + "/help.mp3", clip);
  }
  const std::string config =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<config>\n<vars />\n<paths />\n<textures>\n" + textures +
      "</textures>\n<audios>\n" + audios + "</audios>\n<abc_data>" +
      Localized("alphabet", data.alphabetEs, data.alphabetCa) +
      Localized("words", data.wordsEs, data.wordsCa) + "</abc_data>\n</config>\n";
  engine::test::TempDataFolders::Put(folder + "/xmls/config.xml", config);
}

void AlphabetBoardTest::StartAlone(std::string_view culture) {
  if (!culture.empty()) {
    world->RegisterScene(0, "Texts", [](engine::World& w, engine::Scene& scene) {
      w.CreateObject("LocaleManager", scene).AddComponent<LocaleManager>().autoLoad = true;
    });
    world->LoadSceneNow(0);
    ASSERT_TRUE(RunUntil([] { return LocaleManager::CurrentCulture().has_value(); }));
    const auto wanted = engine::text::Culture::Find(culture);
    ASSERT_TRUE(wanted.has_value());
    LocaleManager::SetCurrentCulture(*wanted);
    world->LoadScene(kScene);
    world.Step();
  } else {
    world->LoadSceneNow(kScene);
  }
}

void AlphabetBoardTest::StartInShell(std::string_view culture) {
  world->RegisterScene(0, "Shell", [](engine::World& w, engine::Scene& scene) {
    engine::Object& shell = w.CreateObject("Shell", scene);
    shell.AddComponent<ActivityController>().groups = ActivityController::DefaultGroups(w);
    shell.AddComponent<Common::Logic::ReportController>();
    shell.AddComponent<Common::Logic::SettingsController>();
    shell.AddComponent<LocaleManager>().autoLoad = true;
  });
  world->LoadSceneNow(0);
  ActivityController* controller = ActivityController::Instance();
  ASSERT_NE(controller, nullptr);
  ASSERT_TRUE(RunUntil([&] { return controller->Loaded() && LocaleManager::CurrentCulture().has_value(); }));
  const auto wanted = engine::text::Culture::Find(culture);
  ASSERT_TRUE(wanted.has_value());
  LocaleManager::SetCurrentCulture(*wanted);
  ActivityController::SetCurrentLevel(2);
  controller->SetCurrentActivityData(controller->GetActivityData(1, 2, 1));
  ASSERT_NE(controller->CurrentActivityData(), nullptr);
  ASSERT_TRUE(controller->LoadActivity(kScene));
  ASSERT_TRUE(RunUntil([&] { return controller->CurrentActivity() != nullptr; }));
}

bool AlphabetBoardTest::RunUntil(const std::function<bool()>& done, int frames) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    world.Step();
  }
  return done();
}

bool AlphabetBoardTest::RunUntilBoard() {
  const bool built = RunUntil([this] {
    auto* activity = world->FindObjectOfType<Activity_1_2_1>();
    return activity != nullptr && !activity->AlphabetCharList().empty();
  });
  // The grid lays the tiles out one frame after the board is built.
  world.RunFrames(2);
  return built;
}

Activity_1_2_1& AlphabetBoardTest::Activity() {
  auto* activity = world->FindObjectOfType<Activity_1_2_1>();
  if (activity == nullptr) ADD_FAILURE() << "no alphabet board in the world";
  return *activity;
}

ItemLetter* AlphabetBoardTest::Tile(std::string_view letter) {
  engine::Object* tile = world->Find("Alphabet Board/Grid/Letter_" + std::string(letter));
  return tile != nullptr ? tile->GetComponent<ItemLetter>() : nullptr;
}

std::vector<ItemLetter*> AlphabetBoardTest::Tiles() {
  std::vector<ItemLetter*> out;
  engine::Object* grid = world->Find("Alphabet Board/Grid");
  if (grid == nullptr) return out;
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
  engine::Object* button = world->Find("Alphabet Board/ButtonCase");
  if (button == nullptr) {
    ADD_FAILURE() << "no case button";
    return;
  }
  engine::SendMessage(*button, "OnClick");
  world.Step();
}

std::string AlphabetBoardTest::Word() {
  engine::Object* word = world->Find("Alphabet Board/Word");
  return word != nullptr ? word->GetComponent<engine::UILabel>()->text() : "(no word label)";
}

std::vector<std::string> AlphabetBoardTest::TakeStarted() {
  std::vector<std::string> out;
  const auto& events = world->Service<engine::Audio>().nullDevice()->Events();
  for (std::size_t i = heardFrom_; i < events.size(); ++i) {
    if (events[i].kind == engine::VoiceEvent::Kind::Start && events[i].oneShot)
      out.push_back(events[i].clipName);
  }
  heardFrom_ = events.size();
  return out;
}

std::vector<std::string> AlphabetBoardTest::TakeStopped() {
  std::vector<std::string> out;
  const auto& events = world->Service<engine::Audio>().nullDevice()->Events();
  for (std::size_t i = stoppedFrom_; i < events.size(); ++i) {
    if (events[i].kind == engine::VoiceEvent::Kind::Stop && events[i].oneShot)
      out.push_back(events[i].clipName);
  }
  stoppedFrom_ = events.size();
  return out;
}

std::vector<std::string> AlphabetBoardTest::Messages(engine::log::Level level) {
  std::vector<std::string> out;
  for (const auto& entry : world.log().Entries()) {
    if (entry.level == level) out.push_back(entry.message);
  }
  return out;
}

}  // namespace a_1_2_1_test
