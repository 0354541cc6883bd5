// Paint your name: the name field and its check, the case of the name, the letters' row, the palette,
// the painting, the save and the letters hidden while the gallery shows.

#include "activities/creative/a_7_2_1/logic/activity_7_2_1.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activities/creative/a_7_2_1/datamodel/patterns_data.h"
#include "activities/creative/a_7_2_1/interface/ui_name_gallery_save_button.h"
#include "activities/creative/a_7_2_1/logic/labels_pooleable.h"
#include "activities/creative/a_7_2_1/logic/name_label.h"
#include "activities/creative/a_7_2_1/logic/options_pooleable.h"
#include "activities/creative/a_7_2_1/logic/pattern_option.h"
#include "activities/creative/a_7_2_1/scene.h"
#include "engine/files/files.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_panel.h"
#include "framework/interface/ui_case_switch_button.h"
#include "framework/logic/shell_menus.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_7_2_1::DataModel::PatternData;
using a_7_2_1::Interface::UINameGallerySaveButton;
using a_7_2_1::Logic::Activity_7_2_1;
using a_7_2_1::Logic::LabelsPooleable;
using a_7_2_1::Logic::NameLabel;
using a_7_2_1::Logic::PatternOption;

// Ends in a slash, since Find and Tap below append their paths directly to it.
constexpr std::string_view kRoot = "Activity_7_2_1/UI/";

// Maps 0 to 255 onto 0 to 1, the form in which colours are compared below; without a fourth value
// the colour is opaque.
engine::Color Bytes(int r, int g, int b, int a = 255) {
  return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f, static_cast<float>(b) / 255.f,
          static_cast<float>(a) / 255.f};
}

// config.xml with these patterns ("type:value").
std::string ConfigXml(const std::vector<std::string>& patterns) {
  std::string entries;
  for (const std::string& p : patterns) {
    // Splits at the first colon, so "1:10,20,30" becomes type 1 with the value 10,20,30. An entry
    // needs its colon: without one, the whole text would end up as both type and value.
    const auto colon = p.find(':');
    entries += "<pattern type=\"" + p.substr(0, colon) + "\">" + p.substr(colon + 1) + "</pattern>";
  }
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vars/><paths/><textures/><audios/><patterns>" +
         entries + "</patterns></config>";
}

// The help dialog as the activity hears of it.
struct HelpDialog : Common::Logic::IMessageDialog {
  // Fixed answers for a visible window that is not the settings one. The callbacks are dropped and
  // empty connections returned, so a test calls the activity's handlers itself.
  bool IsVisible() const override { return true; }
  bool IsSetting() const override { return false; }
  void Hide() override {}
  engine::Connection ConnectShowStarted(std::function<void()>) override { return {}; }
  engine::Connection ConnectHidden(std::function<void()>) override { return {}; }
};

class PaintNameTest : public activity_test::ActivityTest {
 protected:
  PaintNameTest() : ActivityTest(a_7_2_1::kActivity, a_7_2_1::BuildScene) {}

  // Every test works on a copy, which lets it replace config.xml with Put before calling Start.
  void SetUp() override { CopyShippedActivity(); }

  void Start() {
    StartAlone();
    ASSERT_TRUE(RunUntilLoaded(600));
    // The patterns can arrive after the activity itself counts as loaded, and the palette is built
    // from them, so both are waited for.
    ASSERT_TRUE(RunUntil([&] { return activity().PatternsLoaded(); }, 60));
    world.Step();
  }

  Activity_7_2_1& activity() { return Activity<Activity_7_2_1>(); }
  engine::UIInput& field() { return *activity().nameInput.Get(); }
  // Hides the fixture's function of the same name to add the root path. The explicit
  // ActivityTest:: is needed, as a plain call would find this function again.
  engine::Object& Find(const std::string& path) { return *ActivityTest::Find(std::string(kRoot) + path); }
  void Tap(const std::string& path) { ActivityTest::Tap(std::string(kRoot) + path); }
  Common::Interface::UIValidateButton& check() { return *activity().validateButton.Get(); }
  LabelsPooleable& letters() { return *activity().namePool.Get(); }

  void Type(std::string_view text) {
    // Inserts at the field as if typed; the step that follows lets the activity react before
    // anything is checked.
    field().Insert(text);
    world.Step();
  }
  void Erase(int count) {
    for (int i = 0; i < count; ++i) field().Backspace();
    world.Step();
  }
  // Types the name, checks it, and waits for the letters to show, sized.
  void OpenLetters(std::string_view name) {
    // An empty name types nothing and opens the letters with whatever the field already holds.
    Type(name);
    Tap("NameSelector/ButtonCheck");
    // The check button opens the screen after kOpenDelay, and the margin puts the clock safely
    // past it.
    world.RunFor(Activity_7_2_1::kOpenDelay + 0.05f);
    // The row takes a few frames more to be filled, laid out and sized.
    world.RunFrames(3);
  }
  NameLabel& Letter(int index) {
    // Names carry two digits, so 9 is looked up as "09 - Letter" and 11 as "11 - Letter".
    return *Find("NameScreen/NameCanvas/Name/" + std::string(index <= 9 ? "0" : "") + std::to_string(index) +
                 " - Letter")
                .GetComponent<NameLabel>();
  }
  PatternOption& Option(int index) {
    // The leading zero is fixed, so this reaches options 0 to 9 only.
    return *Find("NameScreen/Palette/Options/0" + std::to_string(index) + " - Option")
                .GetComponent<PatternOption>();
  }
  std::vector<std::string> LetterTexts() {
    std::vector<std::string> out;
    // Used items come in the order of the name, so the result reads from left to right.
    for (NameLabel* label : letters().GetUsedItems()) out.emplace_back(label->Text());
    return out;
  }
};

TEST_F(PaintNameTest, TheCheckButtonFollowsTheFieldAndOpensTheLettersOnceAQuarterSecondLater) {
  Start();
  EXPECT_EQ(field().defaultText(), "Escribe tu nombre");
  // With nothing typed the check button is off; it follows the field's content both ways from here
  // on.
  EXPECT_FALSE(check().IsEnabled());

  Type("sa");
  EXPECT_TRUE(check().IsEnabled());
  EXPECT_TRUE(check().IsBlinking());
  Erase(2);
  EXPECT_FALSE(check().IsEnabled()) << "an empty field cannot be checked";
  EXPECT_FALSE(check().IsBlinking());
  Type("ra");
  EXPECT_TRUE(check().IsEnabled());
  EXPECT_TRUE(check().IsBlinking()) << "typing again starts the pulse anew";

  // Two presses within the wait open the screen once.
  Tap("NameSelector/ButtonCheck");
  // The second press falls 0.1 s into the wait. The 0.2 s that follow end 0.3 s after the first
  // press but only 0.2 s after the second, so the screen would still be closed if a second press
  // restarted the wait.
  world.RunFor(0.1f);
  Tap("NameSelector/ButtonCheck");
  EXPECT_TRUE(activity().nameSelector.Get()->activeSelf()) << "not before 0.25 s";
  EXPECT_FALSE(activity().Completed());
  world.RunFor(0.2f);
  EXPECT_FALSE(activity().nameSelector.Get()->activeSelf());
  EXPECT_TRUE(activity().nameScreen.Get()->activeSelf());
  // Opening the letters is what completes the activity; no letter needs to be painted.
  EXPECT_TRUE(activity().Completed());
  world.RunFrames(3);
  // The name was typed small and in title case, so only its first letter became a capital.
  EXPECT_EQ(LetterTexts(), (std::vector<std::string>{"R", "a"}));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(PaintNameTest, TheCaseButtonSwitchesTheNameAndEveryKeystrokeKeepsItsForm) {
  Start();
  struct Step {
    const char* what;
    const char* typed;  // nullptr: a tap on the case button
    const char* shown;
  };
  // The steps build on one another in a single field, so their order matters: "arÍa" is typed
  // after the "m" of the first step. The accented letters check that the case change reaches past
  // plain ASCII.
  const Step steps[] = {
      {"title case, one letter", "m", "m"},  // a text of one letter is left small
      {"title case capitalises the first", "arÍa", "MarÍa"},
      {"to capitals", nullptr, "MARÍA"},
      {"capitals kept while typing", "ñ", "MARÍAÑ"},
      {"back: small with a capital initial", nullptr, "Maríañ"},
      {"title case keeps the rest as typed", "Ç", "MaríañÇ"},
  };
  for (const Step& step : steps) {
    if (step.typed != nullptr) {
      Type(step.typed);
    } else {
      // Going back from capitals rewrites the whole text, MARÍAÑ to Maríañ, while typing in title
      // case only touches the first letter.
      Tap("NameSelector/ButtonCase");
      world.Step();
    }
    EXPECT_EQ(field().value(), step.shown) << step.what;
  }
}

TEST_F(PaintNameTest, TheRowIsSizedByTheNamesLengthAndCase) {
  struct Case {
    const char* name;
    bool upper;
    int font;
    float rowY;
  };
  // Eight and nine letters are the two sides of the limit at which the font shrinks: from 200 to
  // 150 in title case, and from 200 to 180 in capitals. The row's height on the paper changes with
  // it.
  for (const Case& c : {Case{"abcdefgh", false, 200, 220}, Case{"abcdefghi", false, 150, 230},
                        Case{"abcdefgh", true, 200, 190}, Case{"abcdefghi", true, 180, 200}}) {
    SCOPED_TRACE(std::string(c.name) + (c.upper ? " upper" : " title"));
    // The size is in bytes, which equals the number of letters for these ASCII names.
    EXPECT_EQ(LabelsPooleable::LayoutFor(static_cast<int>(std::string_view(c.name).size()), c.upper).fontSize,
              c.font);
    EXPECT_FLOAT_EQ(
        LabelsPooleable::LayoutFor(static_cast<int>(std::string_view(c.name).size()), c.upper).rowY, c.rowY);
  }
  // On screen: nine capitals, first to last in their order, at font 180 on a row at y 200, each cell as
  // wide as its letter.
  Start();
  // Switching the case before typing makes the small letters of "guillermo" arrive as capitals.
  Tap("NameSelector/ButtonCase");
  OpenLetters("guillermo");
  EXPECT_EQ(LetterTexts(), (std::vector<std::string>{"G", "U", "I", "L", "L", "E", "R", "M", "O"}));
  EXPECT_FLOAT_EQ(Find("NameScreen/NameCanvas/Name").transform().localPosition().y, 200);
  // Starts below any position in the row, so the first letter passes and each later one must lie
  // further right.
  float lastX = -1e9f;
  for (int i = 0; i < 9; ++i) {
    NameLabel& letter = Letter(i);
    EXPECT_EQ(letter.TextSize(), 180);
    EXPECT_FLOAT_EQ(letter.Alpha(), 1);
    EXPECT_FLOAT_EQ(letter.PreferredWidth(), letter.LabelWidth());
    EXPECT_GT(letter.transform().localPosition().x, lastX);
    lastX = letter.transform().localPosition().x;
  }
}

TEST_F(PaintNameTest, AColourLetsOneLetterTakeItAndGivesThePaletteBack) {
  Start();
  Tap("NameSelector/ButtonCase");
  // The hints lead through the two steps: the one at the palette shows first, and picking a colour
  // swaps it for the one at the name.
  OpenLetters("ana");
  EXPECT_TRUE(letters().tutorialItemPicker.Get()->object().activeSelf());
  EXPECT_FALSE(Letter(0).IsEnabled()) << "no letter before a colour";
  // A tap on a disabled letter must do nothing. The mask is active as long as a letter is
  // unpainted, so it tells whether the tap was taken.
  Tap("NameScreen/NameCanvas/Name/00 - Letter");
  EXPECT_TRUE(Find("NameScreen/NameCanvas/Name/00 - Letter/Mask").activeSelf()) << "still unpainted";

  Tap("NameScreen/Palette/Options/02 - Option");
  // Time for the palette's change of look to finish, so the alphas can be compared exactly.
  world.RunFor(0.6f);
  EXPECT_FALSE(Option(2).IsEnabled()) << "the picked colour keeps its look but takes no second tap";
  EXPECT_FLOAT_EQ(Find("NameScreen/Palette/Options/02 - Option").GetComponent<engine::UIWidget>()->alpha(),
                  1);
  // The colours that were not picked are disabled too, but dimmed to half, which sets the picked
  // one apart.
  EXPECT_FALSE(Option(0).IsEnabled());
  EXPECT_FLOAT_EQ(Find("NameScreen/Palette/Options/00 - Option").GetComponent<engine::UIWidget>()->alpha(),
                  0.5f);
  EXPECT_FALSE(letters().tutorialItemPicker.Get()->object().activeSelf());
  EXPECT_TRUE(letters().tutorialItemName.Get()->object().activeSelf());
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Letter(i).IsEnabled());
    EXPECT_TRUE(engine::Tween::IsTweening(Letter(i).transform())) << "capitals pulse";
  }

  Tap("NameScreen/NameCanvas/Name/01 - Letter");
  world.RunFor(0.6f);
  const engine::Color yellow = Option(2).Color();
  // Painting sets the text's colour and removes the mask of the tapped letter alone; its
  // neighbours stay white.
  EXPECT_EQ(Letter(1).text.Get()->color(), yellow);
  EXPECT_FALSE(Letter(1).textMask.Get()->object().activeSelf());
  EXPECT_EQ(Letter(0).text.Get()->color(), engine::Color::White());
  EXPECT_FALSE(letters().tutorialItemName.Get()->object().activeSelf());
  // One letter uses up the picked colour, so all of them are disabled again. The pulse must also
  // put the scale back to 1, or a letter would keep the size it had when stopped.
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(Letter(i).IsEnabled());
    EXPECT_FALSE(engine::Tween::IsTweening(Letter(i).transform()));
    EXPECT_FLOAT_EQ(Letter(i).transform().localScale().x, 1);
  }
  // The whole palette is free again, including the colour just used, which can be picked a second
  // time.
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(Option(i).IsEnabled()) << i;
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(PaintNameTest, TitleCaseLettersDoNotPulse) {
  Start();
  OpenLetters("luis");
  // Picking a colour enables the letters in title case as well; only the pulse is left out.
  Tap("NameScreen/Palette/Options/00 - Option");
  world.RunFrames(2);
  EXPECT_TRUE(Letter(0).IsEnabled());
  EXPECT_FALSE(engine::Tween::IsTweening(Letter(0).transform()));
}

TEST_F(PaintNameTest, ThePaletteSkipsPicturesNamesItsOptionsAndRefusesColoursThatAreNotBytes) {
  // Written before Start, as the patterns are read during loading.
  Put("xmls/config.xml",
      ConfigXml({"1:10,20,30", "0:1", "1:300,0,0", "1:a,b,c", "1: 5 , 6 , 7 , 128", "1:1,2", "1:0,0,0",
                 "1:1,1,1", "1:2,2,2", "1:3,3,3", "1:4,4,4", "1:255,255,255"}));
  Start();
  OpenLetters("eva");
  const auto options = activity().optionsPool.Get()->GetUsedItems();
  // Twelve patterns less the one of type 0 leave eleven. The count is fatal because index 10 is
  // used below. As the skipped one was second, options[1] is the third entry, with the 300.
  ASSERT_EQ(options.size(), 11u) << "the picture pattern offers nothing";
  EXPECT_EQ(options[0]->object().name(), "00 - Option");
  EXPECT_EQ(options[10]->object().name(), "10 - Option");
  EXPECT_EQ(options[0]->Color(), Bytes(10, 20, 30));
  EXPECT_EQ(options[1]->Color(), engine::Color::White()) << "300 is not a byte";
  EXPECT_EQ(options[2]->Color(), engine::Color::White()) << "letters are not a number";
  // Spaces around the numbers are accepted, and a fourth number is the alpha.
  EXPECT_EQ(options[3]->Color(), Bytes(5, 6, 7, 128));
  EXPECT_EQ(options[4]->Color(), engine::Color::White()) << "two parts";
  // One warning for each of the three refused values. They still get an option, in white, while
  // the skipped picture pattern logs nothing.
  EXPECT_EQ(Warnings(), (std::vector<std::string>(3, "Pattern: Not valid color")));
}

TEST_F(PaintNameTest, APaletteWithoutColoursLeadsBackAndTheLettersNeverOpen) {
  Put("xmls/config.xml", ConfigXml({"0:1", "0:2"}));
  // Loaded step by step, as Start would insist on PatternsLoaded.
  StartAlone();
  ASSERT_TRUE(RunUntilLoaded(600));
  world.RunFrames(5);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("patterns"), std::string::npos) << Errors()[0];
  Type("pau");
  // Text in the field is not enough to enable the check when there are no colours to paint with.
  EXPECT_FALSE(check().IsEnabled());
  Tap("NameSelector/ButtonCheck");
  // Twice the opening delay, so a screen that was going to open would be open by now.
  world.RunFor(0.5f);
  EXPECT_FALSE(activity().nameScreen.Get()->activeSelf());
}

TEST_F(PaintNameTest, TheNameHoldsTwelveLettersAndTheRowFitsThePaper) {
  Start();
  Type("bartolomeuxavier");
  // Sixteen letters are typed at once and the field keeps the first twelve, with the title case
  // applied to them.
  EXPECT_EQ(field().value(), "Bartolomeuxa");
  // The name is already in the field, so only the check and the wait are wanted here.
  OpenLetters("");
  EXPECT_EQ(letters().GetUsedItems().size(), 12u);
  EXPECT_EQ(letters().GetUsedItems().back()->object().name(), "11 - Letter");
  // Twelve letters in title case fall under the nine-and-more size of 150, and this row needs no
  // further shrinking.
  EXPECT_EQ(Letter(0).TextSize(), 150) << "a row that fits keeps the table's size";
}

TEST_F(PaintNameTest, TwelveWideCapitalsAreSetSmallerToFitTheRow) {
  Start();
  Tap("NameSelector/ButtonCase");
  // W and M are wide, so twelve of them at the table's 180 would overrun the row and the font has
  // to come down.
  OpenLetters("wmwmwmwmwmwm");
  float width = 0;
  for (NameLabel* label : letters().GetUsedItems()) width += label->PreferredWidth();
  // The sum of the letters' own widths must fit in maxWidth. The lower bound of 100 makes sure
  // that the size is reduced only moderately.
  EXPECT_LE(width, letters().maxWidth);
  EXPECT_LT(Letter(0).TextSize(), 180);
  EXPECT_GT(Letter(0).TextSize(), 100);
}

TEST_F(PaintNameTest, ASaveFramesTheNameIgnoresClicksWhileBusyAndRestoresTheScreen) {
  Start();
  OpenLetters("nil");
  auto& save = *Find("NameScreen/GalleryCorner/ButtonSave").GetComponent<UINameGallerySaveButton>();
  ASSERT_TRUE(save.IsEnabled());
  Tap("NameScreen/GalleryCorner/ButtonSave");
  // The button is busy and disabled from the tap itself, so the second tap cannot start another
  // save.
  EXPECT_TRUE(save.Bussy());
  EXPECT_FALSE(save.IsEnabled());
  Tap("NameScreen/GalleryCorner/ButtonSave");  // while busy: nothing more
  world.RunFor(0.6f);
  // While the picture is taken the frame is shown and the background hidden; both are swapped back
  // once the save is over.
  EXPECT_FLOAT_EQ(save.nameFrame.Get()->alpha(), 1);
  EXPECT_FLOAT_EQ(save.background.Get()->alpha(), 0);
  world.RunFrames(3);
  EXPECT_EQ(activity().gallery.Get()->PageCount(), 1);
  // The printed name is the text in the form it had in the field, so "nil" comes out as Nil.
  EXPECT_EQ(Find("NameScreen/Picture/Frame/NamePrint").GetComponent<engine::UILabel>()->text(), "Nil");
  // Time for the save to end and the screen to return to its look.
  world.RunFor(1.2f);
  EXPECT_FALSE(save.Bussy());
  EXPECT_TRUE(save.IsEnabled());
  EXPECT_FLOAT_EQ(save.nameFrame.Get()->alpha(), 0);
  EXPECT_FLOAT_EQ(save.background.Get()->alpha(), 1);
  // Exactly one file, although the button was tapped twice.
  EXPECT_EQ(engine::Files::ListFiles(activity().gallery.Get()->ImagesPath(), "*.png").size(), 1u);

  // The gallery hides the letters while it shows, and brings them back after its closing animation.
  activity().gallery.Get()->Show();
  world.Step();
  EXPECT_FLOAT_EQ(activity().nameCanvas.Get()->alpha(), 0);
  // Hidden letters must not take taps meant for the gallery above them.
  EXPECT_FALSE(engine::IsTappable(Letter(0).object()));
  activity().gallery.Get()->Hide();
  world.RunFor(0.2f);
  EXPECT_FLOAT_EQ(activity().nameCanvas.Get()->alpha(), 0) << "not before the window's animation";
  // One second in all after Hide, by which time the closing animation is over and the letters are
  // back.
  world.RunFor(0.8f);
  EXPECT_FLOAT_EQ(activity().nameCanvas.Get()->alpha(), 1);

  // So does the help dialog, at once.
  HelpDialog help;
  // The handlers are called directly with the stub. Unlike the gallery, no time is run between the
  // call and the check, so the letters must change within the call.
  activity().OnMessageWindowShowStarted(help);
  EXPECT_FLOAT_EQ(activity().nameCanvas.Get()->alpha(), 0);
  activity().OnMessageWindowHide(help);
  EXPECT_FLOAT_EQ(activity().nameCanvas.Get()->alpha(), 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
