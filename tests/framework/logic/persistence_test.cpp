/*
 * Runs the activity list, the report store and the settings store on temporary data folders and
 * checks the flags in memory together with the exact text of report.xml and settings.xml. A test
 * usually puts its files in place, starts the shell so that the stores read them, then sets a flag
 * on an activity and calls Save on the store. Later tests give the stores damaged files, things
 * that cannot be opened and leftover temporaries, and check what is kept, copied, set aside or
 * left alone. The last ones drive the hold and the swipe that open the settings screen and compare
 * the recorded menu events.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/files.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/messages/message.h"
#include "engine/scene/object.h"
#include "framework/logic/activity_controller.h"
#include "framework/logic/report_controller.h"
#include "framework/logic/settings_controller.h"
#include "tests/engine/files/temp_data_folders.h"
#include "tests/engine/files/unprivileged.h"
#include "tests/framework/shell_fixture.h"

namespace {

using Common::DataModel::ActivityDataPtr;
using Common::Logic::ActivityController;
using engine::test::TempDataFolders;

constexpr char kHeader[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// Builds the text the stores are expected to write, with keys in the order category, level, id.
// Whole files are compared with it, so the indentation and line breaks matter too: an empty list
// has its closing tag on the same line, a filled one on a line of its own. `after` goes behind the
// list, inside the root.
std::string KeysXml(const std::vector<std::array<int, 3>>& keys, const std::string& after = "") {
  std::string out = std::string(kHeader) + "<data>\n  <activities>";
  for (const auto& k : keys) {
    out += "\n    <activity category=\"" + std::to_string(k[0]) + "\" level=\"" + std::to_string(k[1]) +
           "\" id=\"" + std::to_string(k[2]) + "\"></activity>";
  }
  out += keys.empty() ? "</activities>\n" : "\n  </activities>\n";
  return out + after + "</data>\n";
}
std::string ReportXml(const std::vector<std::array<int, 3>>& keys) { return KeysXml(keys); }
std::string SettingsXml(const std::vector<std::array<int, 3>>& keys, bool teacherModeOn) {
  return KeysXml(
      keys, std::string("  <teacherModeOn>") + (teacherModeOn ? "true" : "false") + "</teacherModeOn>\n");
}

// Turns activities into text such as "2.1.1" in the order given, so a comparison checks the
// sorting along with the content.
std::vector<std::string> Triples(const std::vector<ActivityDataPtr>& list) {
  std::vector<std::string> out;
  for (const auto& a : list) {
    out.push_back(std::to_string(a->Category()) + "." + std::to_string(a->Level()) + "." +
                  std::to_string(a->Id()));
  }
  return out;
}

// A real write failure that also happens for root: no file may grow past a few bytes.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // Crossing the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, write() fails with an error the code under test can handle, so this has to come
    // before the limit is set.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // Starts from the old values so that the hard limit stays as it was. Just the soft limit is
    // lowered, and a process without special rights may raise that again in the destructor.
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // Undoes the constructor in reverse: the limit goes first, so that no write can meet it with the
  // default signal action back in place.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  // A copy would put the limit and the signal handler back a second time, at a moment nobody
  // expects.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int);
};

class PersistenceTest : public framework_test::ShellTest {
 protected:
  // Lists these activities, each with an activity.xml in the shipped folder.
  void List(const std::vector<std::array<int, 3>>& triples) {
    // The tests call this before StartShell, so that the activities are in place when the list
    // loads. The triple {2, 1, 3} becomes the folder a_2_1_3.
    groups = framework_test::GroupsOf(triples);
    for (const auto& t : triples) {
      Put(folders.Shipped() + "/a_" + std::to_string(t[0]) + "_" + std::to_string(t[1]) + "_" +
              std::to_string(t[2]) + "/xmls/activity.xml",
          framework_test::ActivityXml(t[0], t[1], t[2], ActivityController::SceneIndexOf(t[0], t[1], t[2])));
    }
  }
  std::string ReportPath() const { return folders.Persistent() + "/report.xml"; }
  std::string SettingsPath() const { return folders.Persistent() + "/settings.xml"; }
  // Asks the running controller, so it can be used once the shell has started.
  ActivityDataPtr Get(int c, int l, int i) { return Controller().GetActivityData(c, l, i); }
};

// With neither file present, the start itself writes both, with an empty list and teacher mode
// off, and reports no error.
TEST_F(PersistenceTest, TheFirstStartCreatesBothFilesEmpty) {
  StartShell();
  EXPECT_EQ(TempDataFolders::Get(ReportPath()), ReportXml({}));
  EXPECT_EQ(TempDataFolders::Get(SettingsPath()), SettingsXml({}, false));
  EXPECT_EQ(Report().ActivityCount(), 0);
  EXPECT_EQ(Report().PageCount(), 0);
  EXPECT_FALSE(Settings().TeacherModeOn());
  EXPECT_FALSE(Settings().Activated());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(PersistenceTest, SavedKeysMarkTheirActivitiesOnceTheListHasLoadedAndUnknownKeysStay) {
  List({{1, 1, 1}, {1, 1, 2}, {2, 1, 1}});
  // 9.1.1 here and 7.7.7 in the settings belong to no listed activity. They stand for keys whose
  // activity is not in the list at this start.
  Put(ReportPath(), ReportXml({{9, 1, 1}, {2, 1, 1}}));
  Put(SettingsPath(), SettingsXml({{1, 1, 2}, {7, 7, 7}}, true));
  StartShell();

  EXPECT_TRUE(Get(2, 1, 1)->Completed());
  EXPECT_FALSE(Get(1, 1, 1)->Completed());
  EXPECT_TRUE(Get(1, 1, 2)->Selected());
  EXPECT_FALSE(Get(2, 1, 1)->Selected());
  EXPECT_TRUE(Settings().TeacherModeOn());
  // The count covers the keys held, known or not, so it is 2. GetData() returns just the
  // activities that exist, so it has one entry, and the pages follow from that.
  EXPECT_EQ(Report().ActivityCount(), 2);
  EXPECT_EQ(Triples(Report().GetData()), std::vector<std::string>{"2.1.1"});
  EXPECT_EQ(Report().PageCount(), 1);
  EXPECT_NE(Report().Get(9, 1, 1), nullptr);
  EXPECT_EQ(Report().Get(1, 1, 1), nullptr);

  // A later change rewrites the file with the unknown key still in it.
  Get(1, 1, 1)->SetCompleted(true);
  Report().Save(*Get(1, 1, 1));
  // The new key goes to the end and the old ones keep their order in the file; the sorting by
  // category, level and id applies to what is shown, not to what is stored.
  EXPECT_EQ(TempDataFolders::Get(ReportPath()), ReportXml({{9, 1, 1}, {2, 1, 1}, {1, 1, 1}}));
}

TEST_F(PersistenceTest, StoresCreatedAfterTheListHasLoadedApplyAtOnce) {
  List({{1, 1, 1}});
  Put(ReportPath(), ReportXml({{1, 1, 1}}));
  // Leaves the stores out of the shell, so the list is loaded before a report store exists. In the
  // usual start the store is there first and has to wait for the list.
  withStores = false;
  StartShell();
  ASSERT_TRUE(Controller().Loaded());
  world.CreateObject("Stores").AddComponent<framework_test::CountingReportController>();
  // Adding the component does not apply the keys yet; that happens in the step that follows.
  EXPECT_FALSE(Get(1, 1, 1)->Completed());
  world.Step();
  EXPECT_TRUE(Get(1, 1, 1)->Completed());
}

TEST_F(PersistenceTest, SavingTheSameFlagAgainWritesNothing) {
  StartShell();
  auto activity = Get(1, 1, 1);
  // The start may already have saved once to create the file, so saves are counted from here.
  const int before = Report().saves;
  activity->SetCompleted(true);
  Report().Save(*activity);
  // The key is already held and the flag has not changed, so there is nothing new to write. The
  // same goes for the second save after the flag is cleared.
  Report().Save(*activity);
  EXPECT_EQ(Report().saves, before + 1);
  EXPECT_EQ(TempDataFolders::Get(ReportPath()), ReportXml({{1, 1, 1}}));
  activity->SetCompleted(false);
  Report().Save(*activity);
  Report().Save(*activity);
  EXPECT_EQ(Report().saves, before + 2);
  EXPECT_EQ(TempDataFolders::Get(ReportPath()), ReportXml({}));
}

TEST_F(PersistenceTest, TheReportIsPagedByNineInCategoryLevelIdOrder) {
  // Ten keys in mixed order, one more than a page holds, so the second page has a single entry.
  // The level counts before the id: 1.1.3 comes before 1.2.1.
  const std::vector<std::array<int, 3>> ten = {{3, 1, 2}, {1, 2, 1}, {8, 3, 3}, {1, 1, 1}, {2, 2, 2},
                                               {1, 1, 3}, {5, 1, 1}, {2, 1, 1}, {4, 3, 1}, {1, 3, 2}};
  List(ten);
  Put(ReportPath(), ReportXml(ten));
  StartShell();
  EXPECT_EQ(Report().PageCount(), 2);
  EXPECT_EQ(Triples(Report().GetPaginated(0)),
            (std::vector<std::string>{"1.1.1", "1.1.3", "1.2.1", "1.3.2", "2.1.1", "2.2.2", "3.1.2", "4.3.1",
                                      "5.1.1"}));
  EXPECT_EQ(Triples(Report().GetPaginated(1)), std::vector<std::string>{"8.3.3"});
  // A page past the end or below zero gives an empty list instead of a failure.
  EXPECT_TRUE(Report().GetPaginated(2).empty());
  EXPECT_TRUE(Report().GetPaginated(-1).empty());
}

TEST_F(PersistenceTest, ErasingTheReportClearsEveryCompletedFlagAndLeavesTheSettings) {
  List({{1, 1, 1}, {1, 1, 2}});
  Put(ReportPath(), ReportXml({{1, 1, 1}, {1, 1, 2}}));
  Put(SettingsPath(), SettingsXml({{1, 1, 2}}, true));
  StartShell();
  // Taken from the disk after the start, so the later comparison shows whether erasing the report
  // touched the settings file at all.
  const std::string settingsBefore = TempDataFolders::Get(SettingsPath());
  Report().DoReset();
  EXPECT_FALSE(Get(1, 1, 1)->Completed());
  EXPECT_FALSE(Get(1, 1, 2)->Completed());
  EXPECT_EQ(TempDataFolders::Get(ReportPath()), ReportXml({}));
  EXPECT_EQ(TempDataFolders::Get(SettingsPath()), settingsBefore);
  EXPECT_TRUE(Get(1, 1, 2)->Selected());
}

TEST_F(PersistenceTest, ALevelWideSelectionWritesTheFileOnce) {
  // The middle number is the level: three activities are on level 1, across two categories, and
  // 1.2.1 is alone on level 2.
  List({{1, 1, 1}, {1, 1, 2}, {2, 1, 3}, {1, 2, 1}});
  StartShell();
  const int before = Settings().saves;
  Settings().SelectAll(1);
  // Three flags change but the file is written a single time, after the whole selection.
  EXPECT_EQ(Settings().saves, before + 1);
  EXPECT_EQ(TempDataFolders::Get(SettingsPath()), SettingsXml({{1, 1, 1}, {1, 1, 2}, {2, 1, 3}}, false));
  EXPECT_TRUE(Settings().AllSelected(1));
  EXPECT_EQ(Settings().SelectedCount(1), 3);
  EXPECT_EQ(Settings().Count(2), 1);
  EXPECT_FALSE(Get(1, 2, 1)->Selected());

  Settings().SelectAll(1);  // nothing changes
  EXPECT_EQ(Settings().saves, before + 1);

  // Counts activities that carry both flags. Three are selected on level 1 and 1.1.2 is the one
  // that is also completed, so the result is 1.
  Get(1, 1, 2)->SetCompleted(true);
  EXPECT_EQ(Settings().SelectedCompletedCount(1), 1);

  Settings().UnselectAll(1);
  EXPECT_EQ(Settings().saves, before + 2);
  EXPECT_EQ(TempDataFolders::Get(SettingsPath()), SettingsXml({}, false));
  EXPECT_EQ(Settings().SelectedCount(1), 0);
}

TEST_F(PersistenceTest, TeacherModeIsWrittenAfterTheListWhenSaved) {
  StartShell();
  Settings().SetTeacherModeOn(true);
  EXPECT_EQ(TempDataFolders::Get(SettingsPath()), SettingsXml({}, false));  // writing it does not save
  // Save without an activity writes the store as it stands, even though no key has changed, and
  // returns whether that worked.
  ASSERT_TRUE(Settings().Save());
  EXPECT_EQ(TempDataFolders::Get(SettingsPath()), SettingsXml({}, true));
}

// The old file has to survive a failed write complete, which rules out writing over it in place.
TEST_F(PersistenceTest, ASaveThatFailsHalfWayLeavesThePreviousFile) {
  StartShell();
  auto activity = Get(1, 1, 1);
  const std::string before = TempDataFolders::Get(ReportPath());
  // Clears what the start logged, so that the single error expected below can come from the failed
  // save alone.
  world.log().Clear();
  activity->SetCompleted(true);
  {
    // Sixteen bytes end inside the XML header, so the new text cannot be complete. The braces lift
    // the limit again before the checks, whose own output could otherwise run into it.
    FileSizeLimit limit(16);  // the first bytes go out, then the write fails
    Report().Save(*activity);
  }
  EXPECT_EQ(TempDataFolders::Get(ReportPath()), before);
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("Could not write '" + ReportPath() + "'"), std::string::npos);
  std::vector<std::string> names;
  // Lists the folder to see that the failed save left no temporary beside the two state files. The
  // names are sorted because a directory iterator gives them in no fixed order.
  for (const auto& entry : std::filesystem::directory_iterator(folders.Persistent())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"report.xml", "settings.xml"}));

  // The key is still held, so the next write that works carries it.
  ASSERT_TRUE(Report().Save());
  EXPECT_EQ(TempDataFolders::Get(ReportPath()), ReportXml({{1, 1, 1}}));
}

// Unlike the partly readable files further down, these give no usable entries: the whole file
// moves to a .bad name and a new empty one takes its place.
TEST(PersistenceFiles, AFileThatDoesNotParseIsSetAsideAndTheAppStartsWithAnEmptyStore) {
  struct Case {
    std::string name;
    std::string content;
  };
  // A well-formed report padded past the size no real report reaches.
  std::string oversized = ReportXml({{1, 1, 1}});
  // The dashes alone are kMaxFileBytes long, so the file passes the limit whatever its value is,
  // while the report inside stays small.
  oversized.insert(oversized.find("<data>"),
                   "<!--" + std::string(Common::Logic::ReportController::kMaxFileBytes, '-') + "-->\n");
  const Case cases[] = {
      {"cut short", std::string(kHeader) + "<data>\n  <activities>\n    <activity category=\"1\" lev"},
      {"another root", std::string(kHeader) + "<report></report>\n"},
      {"larger than a state file may be", oversized},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Folders and world are made anew for each case, so no file, log entry or controller instance
    // carries over from the one before.
    TempDataFolders folders;
    framework_test::FixtureActivity().Write(folders.Shipped());
    const std::string path = folders.Persistent() + "/report.xml";
    TempDataFolders::Put(path, c.content);
    engine::testing::World world;
    // A shell with nothing but the list and the report store, so an error in the log comes from
    // one of these two.
    world->RegisterScene(0, "Shell", [](engine::World& w, engine::Scene& scene) {
      engine::Object& shell = w.CreateObject("Shell", scene);
      shell.AddComponent<ActivityController>().groups = framework_test::GroupsOf({{1, 1, 1}});
      shell.AddComponent<Common::Logic::ReportController>();
    });
    world->LoadSceneNow(0);
    world.RunFrames(10);
    EXPECT_TRUE(ActivityController::Instance()->Loaded());
    EXPECT_EQ(ActivityController::Instance()->Activities().size(), 1u);
    EXPECT_EQ(TempDataFolders::Get(path + ".bad"), c.content);
    EXPECT_EQ(TempDataFolders::Get(path), ReportXml({}));
    EXPECT_EQ(Common::Logic::ReportController::Instance()->ActivityCount(), 0);
    std::vector<std::string> errors;
    for (const auto& e : world.log().Entries()) {
      if (e.level == engine::log::Level::Error) errors.push_back(e.message);
    }
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 asks whether the message starts with this text. It stops at the
    // opening parenthesis because the reason that follows differs between the cases.
    EXPECT_EQ(errors[0].rfind("[Common.Logic.ReportController] '" + path + "' could not be read (", 0), 0u)
        << errors[0];
    EXPECT_NE(errors[0].find("it was set aside as '" + path + ".bad' and the store starts empty"),
              std::string::npos)
        << errors[0];
  }
}

// Names directly inside the folder, sorted for comparison. Names that start with a dot are
// included, so a leftover temporary would show up.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A saved file with one bad entry beside good ones.
struct PartlyReadCase {
  const char* name;
  bool settings;  // settings.xml, else report.xml
  std::string content;
  std::string problem;  // the warning that names the bad entry, after the file's name
  // The keys that must survive, in the order of the file. Besides the expected flags they give the
  // expected count and, with the later change added, the expected text.
  std::vector<std::array<int, 3>> kept;
};

// Puts the bad entry between 1.1.1 and 1.1.2, so a reader that stopped at the first problem would
// lose 1.1.2 and fail the test.
std::string WithKeyBetween(const std::string& key) {
  std::string text = ReportXml({{1, 1, 1}, {1, 1, 2}});
  // Has to match what KeysXml writes, character for character. If the layout changes there, find()
  // returns npos and insert() throws std::out_of_range.
  const std::string second = "\n    <activity category=\"1\" level=\"1\" id=\"2\">";
  text.insert(text.find(second), "\n    " + key);
  return text;
}

void PrintTo(const PartlyReadCase& c, std::ostream* out) { *out << c.name; }

class PartlyReadTest : public PersistenceTest, public ::testing::WithParamInterface<PartlyReadCase> {};

TEST_P(PartlyReadTest, OneBadEntryCostsOnlyItselfAndTheFileIsCopiedBeforeItsFirstRewrite) {
  const PartlyReadCase& c = GetParam();
  const std::string path = c.settings ? SettingsPath() : ReportPath();
  const std::string store = c.settings ? "[Common.Logic.SettingsController] '" + path + "'"
                                       : "[Common.Logic.ReportController] '" + path + "'";
  // 2.1.1 is listed but in none of the files, which leaves it free for the change made later in
  // the test.
  List({{1, 1, 1}, {1, 1, 2}, {2, 1, 1}});
  Put(path, c.content);
  StartShell();

  // The same keys mean "selected" in the settings and "completed" in the report, so the flag to
  // look at depends on the case.
  auto flagged = [&](int category, int level, int id) {
    return c.settings ? Get(category, level, id)->Selected() : Get(category, level, id)->Completed();
  };
  for (const auto& k : c.kept) EXPECT_TRUE(flagged(k[0], k[1], k[2])) << k[0] << "." << k[1] << "." << k[2];
  EXPECT_EQ(c.settings ? Settings().ActivityCount() : Report().ActivityCount(),
            static_cast<int>(c.kept.size()));
  EXPECT_FALSE(Settings().TeacherModeOn());
  EXPECT_EQ(Warnings(), (std::vector<std::string>{
                            store + ": " + c.problem,
                            store + ": every other entry is kept; a copy of the file as it is will be kept "
                                    "beside it before it is next written"}));
  EXPECT_TRUE(Errors().empty());
  EXPECT_EQ(TempDataFolders::Get(path), c.content) << "nothing is written at start";

  // The first change keeps the file as it was beside it, then writes what was kept and the change.
  auto added = Get(2, 1, 1);
  if (c.settings) {
    added->SetSelected(true);
    Settings().Save(*added);
  } else {
    added->SetCompleted(true);
    Report().Save(*added);
  }
  // The copy holds the original text, bad entry included, and so has to be made before the rewrite
  // that drops that entry.
  EXPECT_EQ(TempDataFolders::Get(path + ".bad"), c.content);
  std::vector<std::array<int, 3>> written = c.kept;
  // A key newly saved is written behind the ones kept, so for 1.1.1 and 1.1.2 the file now lists
  // 1.1.1, 1.1.2, 2.1.1.
  written.push_back({2, 1, 1});
  EXPECT_EQ(TempDataFolders::Get(path), c.settings ? SettingsXml(written, false) : ReportXml(written));
  // Later writes need no second copy.
  added->SetSelected(false);
  added->SetCompleted(false);
  Settings().Save(*added);
  Report().Save(*added);
  const std::vector<std::string> expected =
      c.settings ? std::vector<std::string>{"report.xml", "settings.xml", "settings.xml.bad"}
                 : std::vector<std::string>{"report.xml", "report.xml.bad", "settings.xml"};
  EXPECT_EQ(NamesIn(folders.Persistent()), expected);
  EXPECT_TRUE(Errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    DamagedEntries, PartlyReadTest,
    ::testing::Values(
        PartlyReadCase{
            "AWordForAnId",
            false,
            WithKeyBetween("<activity category=\"1\" level=\"1\" id=\"abc\"></activity>"),
            "the key <activity category=\"1\" level=\"1\" id=\"abc\"> is left out: \"abc\" is not a "
            "valid int in activity/@id",
            {{1, 1, 1}, {1, 1, 2}}},
        PartlyReadCase{
            "ATwentyDigitId",
            false,
            WithKeyBetween("<activity category=\"1\" level=\"1\" id=\"12345678901234567890\"></activity>"),
            "the key <activity category=\"1\" level=\"1\" id=\"12345678901234567890\"> is left out: "
            "\"12345678901234567890\" is not a valid int in activity/@id",
            {{1, 1, 1}, {1, 1, 2}}},
        PartlyReadCase{
            "AWordForACategory",
            false,
            WithKeyBetween("<activity category=\"one\" level=\"1\" id=\"1\"></activity>"),
            "the key <activity category=\"one\" level=\"1\" id=\"1\"> is left out: \"one\" is not a "
            "valid int in activity/@category",
            {{1, 1, 1}, {1, 1, 2}}},
        PartlyReadCase{
            "ARepeatedKey",
            false,
            WithKeyBetween("<activity category=\"1\" level=\"1\" id=\"1\"></activity>"),
            "the key <activity category=\"1\" level=\"1\" id=\"1\"> is left out: it repeats an earlier "
            "one",
            {{1, 1, 1}, {1, 1, 2}}},
        PartlyReadCase{"AWordForTeacherMode",
                       true,
                       KeysXml({{1, 1, 2}}, "  <teacherModeOn>yes</teacherModeOn>\n"),
                       "\"yes\" is not a valid bool in data/teacherModeOn; teacher mode is off",
                       {{1, 1, 2}}}),
    [](const ::testing::TestParamInfo<PartlyReadCase>& param) { return std::string(param.param.name); });

TEST_F(PersistenceTest, EveryListOfActivitiesIsReadAndNoneIsDroppedAtTheNextSave) {
  const std::vector<std::array<int, 3>> first = {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 2, 1}, {1, 2, 2}};
  const std::vector<std::array<int, 3>> second = {{2, 1, 1}, {2, 1, 2}, {2, 1, 3}, {2, 2, 1}, {2, 2, 2}};
  std::vector<std::array<int, 3>> all = first;
  all.insert(all.end(), second.begin(), second.end());
  std::vector<std::array<int, 3>> listed = all;
  // One activity more than the file has keys for; its completion causes the rewrite at the end.
  listed.push_back({1, 3, 1});
  List(listed);
  // A second wrapper after the first, each holding five keys.
  std::string twoLists = ReportXml(first);
  const std::string secondList = KeysXml(second);
  // Cuts the second list out of its own document, from its opening line up to the closing root
  // tag, and puts it before the closing root tag of the first. The result has one root with two
  // lists of five keys.
  const std::size_t from = secondList.find("  <activities>");
  twoLists.insert(twoLists.find("</data>"), secondList.substr(from, secondList.find("</data>") - from));
  Put(ReportPath(), twoLists);
  StartShell();
  EXPECT_EQ(Report().ActivityCount(), 10);
  EXPECT_EQ(Report().GetData().size(), 10u);
  for (const auto& k : all) EXPECT_TRUE(Get(k[0], k[1], k[2])->Completed());
  ASSERT_FALSE(Warnings().empty());
  EXPECT_EQ(Warnings()[0], "[Common.Logic.ReportController] '" + ReportPath() +
                               "': it holds 2 lists of activities; their keys are read as one list");

  // The rewrite joins both lists into one: five keys, five more and the new 1.3.1, in the order
  // they were read. The text with two lists stays in the .bad copy.
  Get(1, 3, 1)->SetCompleted(true);
  Report().Save(*Get(1, 3, 1));
  std::vector<std::array<int, 3>> written = all;
  written.push_back({1, 3, 1});
  EXPECT_EQ(TempDataFolders::Get(ReportPath()), ReportXml(written));
  EXPECT_EQ(TempDataFolders::Get(ReportPath() + ".bad"), twoLists);
}

// Something at report.xml that cannot be read as a file.
struct UnopenableCase {
  const char* name;
  // Puts it at `path`; `outside` is a folder outside both data folders.
  std::function<void(const std::string& path, const std::string& outside)> make;
  // The text expected between the parentheses of the error line.
  std::string reason;
  // Root can read a file whatever its permission bits say, so the case that relies on them has to
  // run without root's rights. The others fail for root as well.
  bool asNobody = false;
};

void PrintTo(const UnopenableCase& c, std::ostream* out) { *out << c.name; }

class UnopenableTest : public PersistenceTest, public ::testing::WithParamInterface<UnopenableCase> {};

TEST_P(UnopenableTest, AStateFileThatCannotBeOpenedIsLeftAsItIsForTheWholeRun) {
  namespace fs = std::filesystem;
  const UnopenableCase& c = GetParam();
  // A file outside both folders holding a report: if it were read, activity 1.1.1 would show completed.
  const std::string outside = folders.Root() + "/outside";
  Put(outside + "/passwd", ReportXml({{1, 1, 1}}));
  c.make(ReportPath(), outside);
  // symlink_status describes the entry itself and does not follow a link, so a link is seen as a
  // link even when its target is gone.
  const fs::file_status before = fs::symlink_status(ReportPath());
  // Read for regular files alone: a folder has no text, and opening a named pipe would wait for a
  // writer.
  const std::string contentBefore = fs::is_regular_file(before) ? TempDataFolders::Get(ReportPath()) : "";
  List({{1, 1, 1}, {1, 1, 2}});
  Put(SettingsPath(), SettingsXml({{1, 1, 2}}, true));
  // Optional, so that the rights are given up after the files have been prepared and taken back by
  // reset() before the final checks.
  std::optional<engine::test::Unprivileged> nobody;
  if (c.asNobody) {
    // The shell writes its fixture files again at start: everything but report.xml is opened up.
    fixture.Write(folders.Shipped());
    Put(folders.Shipped() + "/xml/texts.xml", framework_test::AppTextsXml());
    for (const auto& entry : fs::recursive_directory_iterator(folders.Root())) {
      // report.xml is passed over, since opening it up would undo the very state this case is
      // about.
      if (entry.path() != ReportPath()) fs::permissions(entry.path(), fs::perms::all);
    }
    // The recursive iterator yields what is inside the root folder but not the folder itself,
    // which must be open too for the others to be reached.
    fs::permissions(folders.Root(), fs::perms::all);
    nobody.emplace();
    if (!nobody->Active()) GTEST_SKIP() << "cannot give up root's rights";
  }
  StartShell();

  const std::string line = "[Common.Logic.ReportController] '" + ReportPath() + "' cannot be opened (" +
                           c.reason + "); it is left as it is, and nothing is saved over it in this run";
  const auto errors = Errors();
  EXPECT_NE(std::find(errors.begin(), errors.end(), line), errors.end()) << ::testing::PrintToString(errors);
  EXPECT_EQ(Report().ActivityCount(), 0);
  EXPECT_FALSE(Get(1, 1, 1)->Completed());
  EXPECT_TRUE(Settings().TeacherModeOn());
  // The child plays on; nothing is written over the file, and the other store works as ever.
  Get(1, 1, 1)->SetCompleted(true);
  Report().Save(*Get(1, 1, 1));
  // The store goes on working in memory: the key is held and counted although it is not written.
  EXPECT_EQ(Report().ActivityCount(), 1);
  Get(1, 1, 1)->SetSelected(true);
  Settings().Save(*Get(1, 1, 1));
  // Comes before the checks because reading report.xml needs the old rights again when its
  // permission bits are all cleared.
  nobody.reset();
  EXPECT_EQ(fs::symlink_status(ReportPath()).type(), before.type());
  EXPECT_EQ(fs::symlink_status(ReportPath()).permissions(), before.permissions());
  if (fs::is_regular_file(before)) {
    EXPECT_EQ(TempDataFolders::Get(ReportPath()), contentBefore);
  }
  EXPECT_EQ(TempDataFolders::Get(outside + "/passwd"), ReportXml({{1, 1, 1}}));
  // Asks about the name itself, so even a link that leads nowhere would count as a .bad file left
  // behind.
  EXPECT_FALSE(fs::exists(fs::symlink_status(ReportPath() + ".bad")));
  EXPECT_EQ(TempDataFolders::Get(SettingsPath()), SettingsXml({{1, 1, 2}, {1, 1, 1}}, true));
}

INSTANTIATE_TEST_SUITE_P(
    AtReportXml, UnopenableTest,
    ::testing::Values(UnopenableCase{"PermissionDenied",
                                     [](const std::string& path, const std::string&) {
                                       TempDataFolders::Put(path, ReportXml({{1, 1, 1}}));
                                       std::filesystem::permissions(path, std::filesystem::perms::none);
                                     },
                                     "Permission denied", true},
                      UnopenableCase{"ANamedPipe",
                                     [](const std::string& path, const std::string&) {
                                       // Opening a pipe for reading blocks until someone opens it
                                       // for writing. A store that did so before looking at the
                                       // file type would hang here at start.
                                       ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
                                     },
                                     "not a regular file: a named pipe"},
                      UnopenableCase{"ADanglingLink",
                                     [](const std::string& path, const std::string&) {
                                       // The target is never created, so following the link finds
                                       // nothing although the name report.xml exists.
                                       std::filesystem::create_symlink(path + ".gone", path);
                                     },
                                     "not a regular file: a symbolic link to nothing"},
                      UnopenableCase{"AFolder",
                                     [](const std::string& path, const std::string&) {
                                       std::filesystem::create_directories(path + "/inside");
                                     },
                                     "not a regular file: a folder"},
                      UnopenableCase{"ALinkToASystemFile",
                                     [](const std::string& path, const std::string& outside) {
                                       // The link leads to a readable, valid report with 1.1.1 in
                                       // it. Its place outside the data folders is the sole reason
                                       // to refuse it.
                                       std::filesystem::create_symlink(outside + "/passwd", path);
                                     },
                                     "it lies outside the data folders"}),
    [](const ::testing::TestParamInfo<UnopenableCase>& param) { return std::string(param.param.name); });

TEST_F(PersistenceTest, TemporariesLeftBySavesCutShortAreRemovedAtStartAndNothingElse) {
  // Gives the id of a process that has just ended, to stand in the names of the temporaries. The
  // child leaves through _exit so that it does not run the exit handlers or flush the output
  // copied from the test. waitpid collects it; until then the id would still belong to a zombie.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ASSERT_GT(child, 0);
  ::waitpid(child, nullptr, 0);
  const std::string killed = std::to_string(child);
  List({{1, 1, 1}});
  Put(ReportPath(), ReportXml({{1, 1, 1}}));
  // The names consist of a dot, the state file's name, the process id and a number. Two for the
  // report and one for the settings make the three log lines counted at the end.
  for (const std::string& name : {".report.xml.tmp-" + killed + "-1", ".report.xml.tmp-" + killed + "-2",
                                  ".settings.xml.tmp-" + killed + "-1"}) {
    Put(folders.Persistent() + "/" + name, "<?xml version=\"1.0\"?>\n<da");
  }
  // A temporary of the same form, but for a picture in an activity's folder. The cleanup at start
  // is for the two state files and has to leave this one.
  Put(folders.Persistent() + "/1_2_3/images/.a.png.tmp-" + killed + "-1", "not a state file");
  StartShell();
  EXPECT_EQ(NamesIn(folders.Persistent()), (std::vector<std::string>{"1_2_3", "report.xml", "settings.xml"}));
  EXPECT_EQ(NamesIn(folders.Persistent() + "/1_2_3/images"),
            std::vector<std::string>{".a.png.tmp-" + killed + "-1"});
  EXPECT_TRUE(Get(1, 1, 1)->Completed());
  const auto infos = Infos();
  EXPECT_EQ(std::count_if(infos.begin(), infos.end(),
                          [](const std::string& line) {
                            return line.find("left by a save that was cut short") != std::string::npos;
                          }),
            3);
  EXPECT_TRUE(Errors().empty());
}

// Starts the shell and takes the menu events recorded until then, so a test sees just what its own
// presses and swipes cause.
class HoldToOpenTest : public PersistenceTest {
 protected:
  void SetUp() override {
    StartShell();
    TakeMenuEvents();
  }
  void Press(bool pressed) { engine::SendMessage(Settings().object(), "OnPress", pressed); }
};

TEST_F(HoldToOpenTest, HoldingForTheWholeAnimationOpensTheSettingsScreen) {
  Menus().dialogVisible = true;
  Menus().dialogSetting = true;
  Press(true);
  // Were it not ignored, the event list below would show "loading settings show" twice.
  Press(true);  // a hold in progress ignores another press
  EXPECT_TRUE(Settings().checkStart);
  // The opening has to fall between 1.9 and 2.1 seconds of holding: after the first stretch just
  // the loading sign is up, after the next 0.2 seconds the settings screen is.
  world.RunFor(1.9f);
  EXPECT_EQ(TakeMenuEvents(), std::vector<std::string>{"loading settings show"});
  world.RunFor(0.2f);
  EXPECT_EQ(TakeMenuEvents(),
            (std::vector<std::string>{"dialog hide", "loading settings hide", "level selector hide",
                                      "close button hide", "settings screen show"}));
  EXPECT_FALSE(Settings().checkStart);
}

TEST_F(HoldToOpenTest, AnEarlierReleaseOpensNothing) {
  Menus().dialogVisible = true;
  Menus().dialogSetting = true;
  Press(true);
  world.RunFor(1.f);
  Press(false);
  // Runs well past the time a full hold takes, to see that the release has called off the opening
  // and not merely hidden the loading sign.
  world.RunFor(3.f);
  EXPECT_EQ(TakeMenuEvents(), (std::vector<std::string>{"loading settings show", "loading settings hide"}));
  EXPECT_FALSE(Settings().checkStart);
}

TEST_F(HoldToOpenTest, PressesCountOnlyWhileTheDialogShowsTheSettingsHint) {
  Menus().dialogVisible = true;
  // The dialog is visible but shows something else. The press must not start a hold, so the
  // release has nothing to hide and no event is recorded at all.
  Menus().dialogSetting = false;
  Press(true);
  world.RunFor(3.f);
  Press(false);
  EXPECT_TRUE(TakeMenuEvents().empty());
  EXPECT_FALSE(Settings().checkStart);
}

}  // namespace

namespace {

// Asks for the swipe once a frame, as a shell that wants the swipe opener would.
struct SwipeWatcher : engine::Behaviour {
  void Update() override { Common::Logic::SettingsController::CheckSwipe(); }
};

TEST_F(HoldToOpenTest, ASwipeLongerThanAThirdOfTheScreenOpensTheSettingsScreen) {
  world.CreateObject("Swipe").AddComponent<SwipeWatcher>();
  auto& input = world->Service<engine::Input>();
  struct Case {
    float distance;
    bool opens;
  };
  // The distances are fractions of the display's width. A swipe of 0.29 opens nothing in either
  // direction and one of 0.31 to the left does, so the limit lies between the two. The opening
  // case comes last, so the earlier ones run with the settings screen still closed.
  const float width = static_cast<float>(display.Width());
  for (const Case& c :
       {Case{-0.29f * width, false}, Case{0.29f * width, false}, Case{-0.31f * width, true}}) {
    SCOPED_TRACE(c.distance);
    // Each phase of the touch gets a step of its own, so that the watcher, which asks once a
    // frame, sees the finger go down, move and lift in turn.
    input.InjectTouch(0, engine::TouchPhase::Began, {500, 300});
    world.Step();
    input.InjectTouch(0, engine::TouchPhase::Moved, {500 + c.distance, 300});
    world.Step();
    input.InjectTouch(0, engine::TouchPhase::Ended, {500 + c.distance, 300});
    world.RunFrames(2);
    const auto events = TakeMenuEvents();
    if (c.opens) {
      // Shorter than the list after a hold: no dialog and no loading sign were up, so there are no
      // events for hiding them.
      EXPECT_EQ(events, (std::vector<std::string>{"level selector hide", "close button hide",
                                                  "settings screen show"}));
    } else {
      EXPECT_TRUE(events.empty());
    }
  }
}

}  // namespace
