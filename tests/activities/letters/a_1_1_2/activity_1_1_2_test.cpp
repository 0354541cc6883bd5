// The initial vowel projector: the projection's timing, a vowel's name before its judgement, a wrong and
// a right vowel, the case button, the cycle of pictures, the data it refuses, and the shipped pictures.

#include "activities/letters/a_1_1_2/logic/activity_1_1_2.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/letters/a_1_1_2/interface/change_vowels.h"
#include "activities/letters/a_1_1_2/interface/vowel.h"
#include "activities/letters/a_1_1_2/interface/vowels_controller.h"
#include "activities/letters/a_1_1_2/scene.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "engine/text/casing.h"
#include "engine/ui/ui_label.h"
#include "framework/logic/activity_controller.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_1_1_2::Interface::Vowel;
using a_1_1_2::Interface::VowelsController;
using a_1_1_2::Logic::Activity_1_1_2;

// These tests drive the projector activity with simulated time, tapping vowels by their scene path
// and checking what is lit, heard and enabled at set moments. Most play the shipped folder, and
// ChangeConfig edits one piece of a copied config.xml where a case needs other data. SetUp only
// seeds the draws, so each test has to choose its folder before it starts the scene. A tap is
// judged only after the vowel's name has been spoken, so the waits are built from the length of
// that clip plus a fixed time.
constexpr const char* kVowelsPath = "Activity_1_1_2/UI/Buttons/Vowels/Vowel";

class ProjectorTest : public activity_test::ActivityTest {
 protected:
  ProjectorTest() : ActivityTest(a_1_1_2::kActivity, a_1_1_2::BuildScene) {}

  void SetUp() override { engine::random::Seed(9); }

  // The shipped folder (or a copy with its config.xml changed), until the first picture shows.
  void Start(std::string_view culture = "es") {
    StartAlone(culture);
    // CurrentImage() is -1 while the projector warms up, so this returns as soon as the first
    // picture is up and the buttons have been opened.
    ASSERT_TRUE(RunUntil([this] { return activity().CurrentImage() >= 0; }));
  }
  // The shipped config.xml with one text replaced; with `until`, everything from `from` to it.
  void ChangeConfig(const std::string& from, const std::string& to, const std::string& until = {}) {
    CopyShippedActivity();
    std::string config = ShippedFile("xmls/config.xml");
    const auto at = config.find(from);
    // Without this a change to the shipped text would leave the case running on unedited data.
    ASSERT_NE(at, std::string::npos) << from;
    // `end` is one past the replaced text. For "<images>" with until "</images>" it lies behind
    // the closing tag, so the whole list goes and an empty one takes its place.
    const auto end = until.empty() ? at + from.size() : config.find(until, at) + until.size();
    config.replace(at, end - at, to);
    Put("xmls/config.xml", config);
  }

  Activity_1_1_2& activity() { return Activity<Activity_1_1_2>(); }
  VowelsController& controller() { return *activity().vowelsController; }
  Vowel& vowel(int id) { return *Find(kVowelsPath + std::to_string(id))->GetComponent<Vowel>(); }
  // Valid only once a picture is showing, because it reads the current one.
  int RightId() { return activity().Current()->vowelid; }
  // The next vowel round the circle, so never the right one: 4 gives 5, and 5 gives 5 % 5 + 1 = 1.
  int WrongId() { return RightId() % 5 + 1; }
  void TapVowel(int id) { Tap(kVowelsPath + std::to_string(id)); }
  void TapCase() { Tap("Activity_1_1_2/UI/Buttons/Case"); }
  bool VowelsEnabled() {
    for (int id = 1; id <= 5; ++id) {
      if (!vowel(id).ColliderEnabled()) return false;
    }
    return true;
  }
  // Covers the speak button as well as the five vowels, but not the case button. With only some of
  // them on, both this and VowelsEnabled() are false.
  bool NoneEnabled() {
    for (int id = 1; id <= 5; ++id) {
      if (vowel(id).ColliderEnabled()) return false;
    }
    return !activity().locutionButton->IsEnabled();
  }
  // The audios "1" to "5" are the names of the vowels, under the same numbers as the vowel
  // objects.
  float NameLength(int id) { return activity().Audio(std::to_string(id))->Length(); }
  // True only while an answer sound is playing. The source also plays the vowel's name, so
  // isPlaying() alone would take a name for a judgement; once the sound ends this turns false
  // again.
  bool Judged(int id) {
    return vowel(id).Locution()->isPlaying() && vowel(id).Locution()->clip() != nullptr &&
           (vowel(id).Locution()->clip() == vowel(id).OK || vowel(id).Locution()->clip() == vowel(id).NO_OK);
  }
  std::string Word() {
    // The word has one label for each case and the enabled one is what the child sees. With
    // neither enabled the result is empty.
    for (const char* form : {"Upper", "Lower"}) {
      const auto* label =
          Find(std::string("Activity_1_1_2/UI/Word/") + form)->GetComponent<engine::UILabel>();
      if (label->enabled()) return label->text();
    }
    return {};
  }
};

TEST_F(ProjectorTest, TheProjectorLightsUpThenShowsTheFirstPictureWithItsHint) {
  UseShippedActivity();
  StartAlone("es");
  // Start() would run past the warming up, so this waits only for the data. The times below count
  // from its arrival.
  ASSERT_TRUE(RunUntil([this] { return !activity().ImageList().empty(); }));
  EXPECT_TRUE(NoneEnabled());
  // Just before the 3 s mark, at which the screen begins to light.
  world.RunFor(2.9f);
  EXPECT_FLOAT_EQ(activity().Screen->alpha(), 0);
  world.RunFor(0.2f);  // 3.1 s: the whirr, the screen and the buttons fading in
  EXPECT_EQ(activity().audioSource->clip(), activity().cameraSound);
  EXPECT_TRUE(activity().audioSource->isPlaying());
  EXPECT_GT(activity().Buttons->alpha(), 0);
  world.RunFor(2.f);  // 5.1 s: lit, no picture yet
  EXPECT_FLOAT_EQ(activity().Screen->alpha(), 1);
  EXPECT_EQ(activity().CurrentImage(), -1);
  EXPECT_TRUE(NoneEnabled());
  world.RunFor(2.f);  // 7.1 s
  ASSERT_GE(activity().CurrentImage(), 0);
  EXPECT_TRUE(VowelsEnabled());
  EXPECT_EQ(activity().audioSource->clip(), activity().imageSound);
  EXPECT_NE(activity().screenImage->mainTexture(), nullptr);
  EXPECT_EQ(activity().locutionButton->Clip(), activity().Audio(activity().Current()->id));
  EXPECT_FALSE(activity().locutionButton->IsBlinking()) << "the first picture shows without the blink";
  // The hint is on the right vowel only, and the other four must stay without it.
  for (int id = 1; id <= 5; ++id)
    EXPECT_EQ(vowel(id).tutorialItem->object().activeSelf(), id == RightId()) << id;
}

TEST_F(ProjectorTest, AVowelSaysItsNameFirstAndOtherVowelsWaitButTheOtherButtonsDoNot) {
  UseShippedActivity();
  Start();
  TakeStarted();
  TapVowel(WrongId());
  EXPECT_TRUE(controller().AnyVowelClicked());
  // Tapped in the same breath as the wrong vowel. Were it accepted, the right answer would be
  // judged at the end.
  TapVowel(RightId());
  EXPECT_FALSE(Judged(RightId())) << "ignored while the name is said";
  // The speak and case buttons still work.
  Tap("Activity_1_1_2/UI/Buttons/Locution");
  EXPECT_TRUE(activity().locutionButton->Source()->isPlaying());
  const bool before = controller().VowelsCase();
  TapCase();
  EXPECT_NE(controller().VowelsCase(), before);
  // The tapped vowel's name decides the wait, and 0.05 s steps just past its end.
  world.RunFor(NameLength(WrongId()) + 0.05f);
  EXPECT_TRUE(Judged(WrongId()));
  EXPECT_FALSE(Judged(RightId()));
}

// A vowel judged once holds its answer sound; its next tap still waits only as long as its name.
TEST_F(ProjectorTest, ALaterTapOfTheSameVowelIsJudgedOnceItsNameHasBeenSaid) {
  UseShippedActivity();
  Start();
  const int wrong = WrongId();
  // The premise of the test: only if the answer sound is clearly longer than the name can a wait
  // measured on the wrong clip be told from the right one.
  ASSERT_GT(vowel(wrong).NO_OK->Length(), NameLength(wrong) + 0.2f);
  TapVowel(wrong);
  // The name, the 2 s rest and 0.1 s to spare, so the second tap lands on live buttons.
  world.RunFor(NameLength(wrong) + 2.1f);
  ASSERT_TRUE(VowelsEnabled());
  TapVowel(wrong);
  world.RunFor(NameLength(wrong) + 0.05f);
  EXPECT_TRUE(vowel(wrong).wrong->activeSelf());
  EXPECT_TRUE(Judged(wrong));
}

TEST_F(ProjectorTest, AWrongVowelIsMarkedAndEveryButtonRestsTwoSecondsOnTheSamePicture) {
  UseShippedActivity();
  Start();
  const int picture = activity().CurrentImage();
  const int wrong = WrongId();
  TapVowel(wrong);
  // From here the times count from the judgement and not from the tap, whose distance depends on
  // the clip.
  world.RunFor(NameLength(wrong) + 0.05f);
  EXPECT_EQ(vowel(wrong).Locution()->clip(), vowel(wrong).NO_OK);
  EXPECT_TRUE(vowel(wrong).wrong->activeSelf());
  EXPECT_TRUE(NoneEnabled());
  // 1.95 s after the judgement, still inside the rest; the next step reaches 2.1 s, just beyond
  // it.
  world.RunFor(1.9f);
  EXPECT_TRUE(NoneEnabled());
  world.RunFor(0.15f);
  EXPECT_FALSE(vowel(wrong).wrong->activeSelf());
  EXPECT_TRUE(VowelsEnabled());
  EXPECT_TRUE(activity().locutionButton->IsEnabled());
  // A wrong answer keeps the picture, so the child can try again on the same word.
  EXPECT_EQ(activity().CurrentImage(), picture);
  EXPECT_FALSE(controller().AnyVowelClicked());
}

TEST_F(ProjectorTest, ARightVowelShowsTheColouredWordJumpsTheFlockAndTheNextPictureComesAt4s) {
  UseShippedActivity();
  Start();
  const int picture = activity().CurrentImage();
  const int right = RightId();
  engine::Object& sheep = *Find("Activity_1_1_2/UI/Sheeps/Sheep1");
  // Read before the tap, so that the jump is measured from the sheep's resting height.
  const float ground = sheep.transform().localPosition().y;
  TapVowel(right);
  // Barely past the name, as the checks below add up their steps from the judgement.
  world.RunFor(NameLength(right) + 0.02f);
  EXPECT_EQ(vowel(right).Locution()->clip(), vowel(right).OK);
  EXPECT_TRUE(NoneEnabled());
  float highest = ground;
  for (int frame = 0; frame < 60; ++frame) {  // 1 s: the word fully shown, the sheep off the ground
    world.Step();
    // The highest point is tracked frame by frame because a sheep may be back on the ground when
    // the second is over.
    highest = std::max(highest, sheep.transform().localPosition().y);
  }
  EXPECT_GT(highest, ground + 5);
  world.RunFor(0.05f);
  EXPECT_FLOAT_EQ(activity().textBox->alpha(), 1);
  // The word takes the colour of the vowel that was found.
  EXPECT_EQ(activity().textImage->Color(), activity().VowelColor(right));
  world.RunFor(1.8f);  // 2.9 s after the judgement: still shown
  EXPECT_FLOAT_EQ(activity().textBox->alpha(), 1);
  world.RunFor(0.5f);  // 3.4 s: fading out
  EXPECT_LT(activity().textBox->alpha(), 1);
  // The old picture must stay while the word fades; it changes only at the 4 s mark.
  EXPECT_EQ(activity().CurrentImage(), picture);
  EXPECT_TRUE(NoneEnabled());
  world.RunFor(0.7f);  // 4.1 s
  EXPECT_NE(activity().CurrentImage(), picture);
  EXPECT_TRUE(VowelsEnabled());
  // From the second picture on, the speak button blinks and the hints are gone, the reverse of the
  // first picture.
  EXPECT_TRUE(activity().locutionButton->IsBlinking());
  for (int id = 1; id <= 5; ++id) EXPECT_FALSE(vowel(id).tutorialItem->object().activeSelf()) << id;
}

TEST_F(ProjectorTest, SmallLettersAtStartAndTheCaseButtonSwitchesLettersAndWordToCapitals) {
  // The shipped value is true, so the switch to small letters at the start has to come from this
  // edit.
  ChangeConfig("<var name=\"vowels\">true</var>", "<var name=\"vowels\">false</var>");
  Start();
  // The sprite names join the vowel's number and its case, such as "1_min" for small and "1_may"
  // for capital letters.
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(vowel(id).Sprite()->spriteName(), std::to_string(id) + "_min");
  const engine::UISprite& caseButton = *controller().changeVowels->sprite;
  EXPECT_EQ(caseButton.spriteName(), "abc_min");
  const std::string word = activity().Current()->text["es"];
  // Small letters: the word as written, with its capital initial.
  EXPECT_EQ(Word(), Common::Interface::TextCaseSwitcher::ToCase(
                        word, Common::Interface::TextCaseSwitcher::Case::Lower));
  TapCase();
  // One press must reach all five letters and the word together.
  for (int id = 1; id <= 5; ++id) EXPECT_EQ(vowel(id).Sprite()->spriteName(), std::to_string(id) + "_may");
  EXPECT_EQ(caseButton.spriteName(), "abc_min") << "the button keeps its picture";
  EXPECT_EQ(Word(), engine::text::ToUpper(word));
}

TEST_F(ProjectorTest, EveryPictureShowsOnceACycleThenItCompletesAndStartsAgain) {
  UseShippedActivity();
  Start();
  std::set<int> shown;
  for (int n = 0; n < 10; ++n) {
    // Checked before each of the ten answers, so completing early, even by one picture, fails.
    EXPECT_FALSE(activity().Completed());
    shown.insert(activity().CurrentImage());
    const int right = RightId();
    TapVowel(right);
    // The clip length differs from vowel to vowel, so the wait is worked out for each answer. The
    // 4.1 s after it bring the next picture, and after the tenth the new cycle.
    world.RunFor(NameLength(right) + 4.1f);
  }
  // Ten rounds that show ten different pictures leave no room for a repeat.
  EXPECT_EQ(shown.size(), 10u);
  EXPECT_TRUE(activity().Completed());
  EXPECT_GE(activity().CurrentImage(), 0) << "a new cycle";
}

// Pictures it cannot play: the error names config.xml and the entry, and the child goes back to the
// selector with the activity not completed.
struct Refused {
  const char* name;
  // `from`, `to` and `until` go straight to ChangeConfig, and `error` is the message without its
  // common prefix.
  std::string from;
  std::string to;
  std::string error;
  // Comes last so that a case replacing only one text can leave it out; it is then empty.
  std::string until;
};

class RefusedPicturesTest : public ProjectorTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedPicturesTest, AreNamedAndLeadBackToTheSelector) {
  ChangeConfig(GetParam().from, GetParam().to, GetParam().until);
  StartInShell("es");
  // Leaving the world is how the activity's return to the selector shows.
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_1_1_2>() == nullptr; }));
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"Activity_1_1_2: config.xml <film_images>: " + GetParam().error});
  EXPECT_FALSE(Common::Logic::ActivityController::Instance()->GetActivityData(1, 1, 2)->Completed());
}

// The values 0 and 6 lie just outside the allowed 1 to 5. Renaming audio "3" to "33" leaves the
// pictures intact but takes away the spoken name of vowel 3, which also has to be refused.
INSTANTIATE_TEST_SUITE_P(
    Data, RefusedPicturesTest,
    ::testing::Values(Refused{"VowelZero", "id=\"oso\" vowelid=\"4\"", "id=\"oso\" vowelid=\"0\"",
                              "<image id=\"oso\"> has vowelid=\"0\", not 1 to 5"},
                      Refused{"VowelSix", "id=\"una\" vowelid=\"5\"", "id=\"una\" vowelid=\"6\"",
                              "<image id=\"una\"> has vowelid=\"6\", not 1 to 5"},
                      Refused{"NoPictures", "<images>", "<images></images>", "no <image>", "</images>"},
                      Refused{"NoVowelName", "<audio id=\"3\">", "<audio id=\"33\">",
                              "no audio \"3\" for the name of vowel 3"}),
    [](const ::testing::TestParamInfo<Refused>& param) { return std::string(param.param.name); });

// The shipped pictures in each language: every word begins with its picture's vowel and has its
// picture and its spoken word.
class ShippedPicturesTest : public ProjectorTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ShippedPicturesTest, EveryWordBeginsWithItsVowelAndHasItsPictureAndClip) {
  UseShippedActivity();
  Start(GetParam());
  // A vowel as a word may begin with it, accented or not.
  const std::vector<std::vector<std::string>> vowels = {
      {"a", "á", "à"}, {"e", "é", "è"}, {"i", "í", "ï"}, {"o", "ó", "ò"}, {"u", "ú", "ü"}};
  // Stops the test on another count, because the cycle test plays exactly ten pictures.
  ASSERT_EQ(activity().ImageList().size(), 10u);
  for (const auto& image : activity().ImageList()) {
    const std::string word = image.text[GetParam()];
    SCOPED_TRACE(word);
    ASSERT_FALSE(word.empty());
    // These two must be fatal, since vowelid - 1 is used as an index into the five rows below.
    ASSERT_GE(image.vowelid, 1);
    ASSERT_LE(image.vowelid, 5);
    bool begins = false;
    for (const std::string& form : vowels[static_cast<std::size_t>(image.vowelid - 1)]) {
      // rfind from position 0 matches only at the start of the word. Forms are strings and not
      // characters because an accented letter takes more than one byte in UTF-8.
      begins = begins || word.rfind(form, 0) == 0;
    }
    EXPECT_TRUE(begins) << image.vowelid;
    // The picture's id is also the id of its texture and of its spoken word.
    EXPECT_NE(activity().Texture(image.id), nullptr);
    EXPECT_NE(activity().Audio(image.id), nullptr);
  }
  // The names of the vowels are needed too, because without one the activity is refused.
  for (int id = 1; id <= 5; ++id) EXPECT_NE(activity().Audio(std::to_string(id)), nullptr);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedPicturesTest, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
