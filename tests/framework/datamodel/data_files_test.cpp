/*
 * Checks the data classes that stand behind the XML documents, mostly by parsing text into a
 * class, reading its values and writing it back. Round trips compare whole strings, so
 * indentation, element order and the final newline count as part of the format. The same
 * comparison runs over the activity listings on disk, whose names and scene numbers must agree
 * with ActivityController. The remaining tests cover rules applied after parsing: offset text,
 * tile access in teacher mode and the compact key list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/xml/serializer.h"
#include "foundation/locale/locale_data.h"
#include "framework/datamodel/activity_config_data.h"
#include "framework/datamodel/activity_data.h"
#include "framework/datamodel/persistence_data.h"
#include "framework/datamodel/report_data.h"
#include "framework/datamodel/settings_data.h"
#include "framework/logic/activity_controller.h"
#include "tests/engine/files/temp_data_folders.h"
#include "tests/framework/shell_fixture.h"

namespace {

using Common::DataModel::ActivityConfigData;
using Common::DataModel::ActivityData;
using Common::DataModel::PersistenceData;
using Common::DataModel::ReportData;
using Common::DataModel::SettingsData;

// Reads a document into T and writes it back.
template <class T>
std::string RoundTrip(const std::string& text) {
  // Both directions use the root name that T declares. A failure comes back as text, so the
  // caller's string comparison fails and shows the error message.
  auto read = engine::xml::Read<T>(text, T::kXmlRoot);
  if (!read) return "read failed: " + read.Error();
  auto written = engine::xml::Write(read.Value(), T::kXmlRoot);
  return written ? written.Value() : "write failed: " + written.Error();
}

// The entries are not sorted by category, so an exact match also shows that the stored order is
// kept. Empty elements need an explicit closing tag, as the writer produces them.
const char* const kReport = R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <activities>
    <activity category="2" level="1" id="3"></activity>
    <activity category="1" level="3" id="1"></activity>
  </activities>
</data>
)";

// The flag is true here because false is also the value of a missing element, which would hide a
// flag that was never read.
const char* const kSettings = R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <activities>
    <activity category="8" level="3" id="3"></activity>
  </activities>
  <teacherModeOn>true</teacherModeOn>
</data>
)";

TEST(DataFiles, EveryDocumentReadsAndWritesBackInItsExactFormat) {
  const framework_test::FixtureActivity fixture;
  struct Case {
    std::string name;
    std::string text;
    std::function<std::string(const std::string&)> roundTrip;
  };
  const Case cases[] = {
      {"activity.xml", fixture.activityXml, RoundTrip<ActivityData>},
      {"config.xml", fixture.configXml, RoundTrip<ActivityConfigData>},
      {"texts.xml", fixture.textsXml, RoundTrip<LocaleData>},
      {"report.xml", kReport, RoundTrip<ReportData>},
      {"settings.xml", kSettings, RoundTrip<SettingsData>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The custom <game> element of config.xml is the activity's own and is not kept by the data class.
    std::string expected = c.text;
    // Cuts from the indentation before <game> up to the closing root tag, so <game> has to be the
    // last element of the fixture's config. If it were absent, find would give npos and erase
    // would throw std::out_of_range.
    if (c.name == "config.xml") {
      const auto at = expected.find("  <game>");
      expected.erase(at, expected.find("</config>") - at);
    }
    EXPECT_EQ(c.roundTrip(c.text), expected);
  }
}

// An empty list keeps its element, and a false flag is written out instead of being left out.
TEST(DataFiles, EmptyStoresAreWrittenWithTheirWrapperAndTheFlagAfterTheList) {
  EXPECT_EQ(engine::xml::Write(ReportData{}, ReportData::kXmlRoot).Value(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n  <activities></activities>\n</data>\n");
  EXPECT_EQ(engine::xml::Write(SettingsData{}, SettingsData::kXmlRoot).Value(),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<data>\n  <activities></activities>\n"
            "  <teacherModeOn>false</teacherModeOn>\n</data>\n");
}

TEST(DataFiles, ReadsTheValuesOfEachDocument) {
  const framework_test::FixtureActivity fixture;
  const auto activity = engine::xml::Read<ActivityData>(fixture.activityXml, "data");
  ASSERT_TRUE(activity);
  EXPECT_EQ(activity->Category(), 1);
  EXPECT_EQ(activity->Scene(), 2);
  EXPECT_FLOAT_EQ(activity->IconScale(), 1);
  EXPECT_EQ(activity->Title()["es"], "Actividad 1.1.1");

  const auto config = engine::xml::Read<ActivityConfigData>(fixture.configXml, "config");
  ASSERT_TRUE(config);
  ASSERT_EQ(config->Textures().size(), 2u);
  EXPECT_EQ(config->Textures()[0].Id(), "1");
  EXPECT_EQ(config->Textures()[0].Path()["ca"], "u.png");
  EXPECT_EQ(config->Audios()[0].Path()["es"], "word");
  ASSERT_NE(config->GetVar("rounds"), nullptr);
  EXPECT_EQ(config->GetVar("rounds")->Value(), "3");
  // Names are matched with their case, and a name that is not found gives null, so callers have to
  // check before using the result.
  EXPECT_EQ(config->GetVar("Rounds"), nullptr);
  ASSERT_NE(config->GetPath("pictures"), nullptr);
  // The $data$ prefix comes back as written: Value does not expand it.
  EXPECT_EQ(config->GetPath("pictures")->Value(), "$data$/pictures");
  EXPECT_EQ(config->GetPath("Pictures"), nullptr);

  const auto settings = engine::xml::Read<SettingsData>(std::string(kSettings), "data");
  ASSERT_TRUE(settings);
  EXPECT_TRUE(settings->TeacherModeOn());
  ASSERT_EQ(settings->Activities().size(), 1u);
  // Is takes category, level and id in that order, while the XML attributes name them and need no
  // order.
  EXPECT_TRUE(settings->Activities()[0].Is(8, 3, 3));
}

// A missing scale reads as 0, not 1, so code that uses it has to expect zero. Missing texts read
// as empty and a missing flag as false.
TEST(DataFiles, MissingElementsLeaveTheirDefaults) {
  const auto activity = engine::xml::Read<ActivityData>(
      std::string("<data><category>3</category><level>2</level><id>1</id><scene>23</scene></data>"), "data");
  ASSERT_TRUE(activity);
  EXPECT_EQ(activity->IconScale(), 0);
  EXPECT_TRUE(activity->IconOffset().empty());
  EXPECT_TRUE(activity->Title().TranslatedStrings().empty());

  const auto settings =
      engine::xml::Read<SettingsData>(std::string("<data><activities></activities></data>"), "data");
  ASSERT_TRUE(settings);
  EXPECT_FALSE(settings->TeacherModeOn());
}

TEST(DataFiles, EveryShippedListingNamesItsFolderAndItsSceneNumber) {
  const std::string data = framework_test::SourceDataFolder();
  int count = 0;
  for (int c = 1; c <= 8; ++c) {
    for (int l = 1; l <= 3; ++l) {
      for (int i = 1; i <= 3; ++i) {
        const std::string name = "a_" + std::to_string(c) + "_" + std::to_string(l) + "_" + std::to_string(i);
        SCOPED_TRACE(name);
        std::string text = engine::test::TempDataFolders::Get(data + "/" + name + "/xmls/activity.xml");
        auto read = engine::xml::Read<ActivityData>(text, "data");
        // A fatal failure leaves the test at the first unreadable listing, so later folders are
        // not looked at.
        ASSERT_TRUE(read) << read.Error();
        EXPECT_TRUE(read->Is(c, l, i));
        EXPECT_EQ(read->Scene(), Common::Logic::ActivityController::SceneIndexOf(c, l, i));
        EXPECT_EQ(read->Offset(), engine::Vec2(0, 0));
        EXPECT_FALSE(read->Title()["es"].empty());
        EXPECT_FALSE(read->Title()["ca"].empty());
        // The reader keeps everything the shipped files hold: written back, they come out the same.
        if (text.back() != '\n') text += '\n';
        EXPECT_EQ(engine::xml::Write(read.Value(), "data").Value(), text);
        ++count;
      }
    }
  }
  EXPECT_EQ(count, 72);
  // Both ends fit 2 + 9(c-1) + 3(l-1) + (i-1): the first gives 2 and the last 2 + 63 + 6 + 2 = 73,
  // which makes 72 scenes in a row.
  EXPECT_EQ(Common::Logic::ActivityController::SceneIndexOf(1, 1, 1), 2);
  EXPECT_EQ(Common::Logic::ActivityController::SceneIndexOf(8, 3, 3), 73);
}

// Each number is read on its own, so a bad one becomes 0 without spoiling the other: "x,7" gives
// (0, 7). A missing second number also gives 0 with a warning, while a third number is ignored
// silently. Empty text lacks both numbers yet warns only once.
TEST(ActivityDataOffset, ReadsTwoNumbersAndWarnsOnAnythingElse) {
  struct Case {
    std::string text;
    engine::Vec2 offset;
    bool warned;
  };
  const Case cases[] = {
      {"0,0", {0, 0}, false},     {"12.5,-3", {12.5f, -3}, false},
      {" 4 , 6 ", {4, 6}, false}, {"5", {5, 0}, true},
      {"", {0, 0}, true},         {"x,7", {0, 7}, true},
      {"1,2,3", {1, 2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    // A new capture for each case keeps the warnings of earlier rows out of the count.
    engine::log::Capture capture;
    ActivityData activity;
    activity.iconOffset = c.text;
    EXPECT_EQ(activity.Offset(), c.offset);
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), c.warned ? 1 : 0);
  }
}

// A tile is closed only when teacher mode is on and it is neither selected nor enabled; either
// flag alone opens it.
TEST(ActivityDataInteractable, TeacherModeOffOpensEveryTileAndOnOnlyTheChosenOnes) {
  struct Case {
    bool teacherModeOn, selected, enabled, interactable;
  };
  const Case cases[] = {
      {false, false, false, true}, {true, false, false, false}, {true, true, false, true},
      {true, false, true, true},   {true, true, true, true},
  };
  for (const Case& c : cases) {
    ActivityData activity;
    activity.SetSelected(c.selected);
    activity.SetEnabled(c.enabled);
    EXPECT_EQ(activity.Interactable(c.teacherModeOn), c.interactable)
        << c.teacherModeOn << c.selected << c.enabled;
  }
  // Without a settings controller teacher mode reads as off.
  EXPECT_TRUE(ActivityData{}.Interactable());
}

// The text splits into six parts. Two are good keys, the empty one is skipped without a warning,
// and "bad", "5_5" and "7_x_1" give one warning each. Rejected parts are not kept, so writing the
// list back yields only the two good keys.
TEST(PersistenceDataText, JoinsAndSplitsTheCompactForm) {
  engine::log::Capture capture;
  PersistenceData keys;
  keys.Deserialize("1_2_3,,4_1_2,bad,5_5,7_x_1");
  EXPECT_EQ(capture.Count(engine::log::Level::Warning), 3);
  ASSERT_EQ(keys.Activities().size(), 2u);
  EXPECT_TRUE(keys.Activities()[0].Is(1, 2, 3));
  EXPECT_TRUE(keys.Activities()[1].Is(4, 1, 2));
  EXPECT_EQ(keys.Serialize(), "1_2_3,4_1_2");
  EXPECT_EQ(PersistenceData{}.Serialize(), "");
}

}  // namespace
