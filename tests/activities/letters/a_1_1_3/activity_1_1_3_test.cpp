// The picture tablet on small fixtures: when the pages count as seen and complete it, how the arrows
// go round, and the pages it refuses to play.

#include "activities/letters/a_1_1_3/logic/activity_1_1_3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/letters/a_1_1_3/logic/tablet.h"
#include "activities/letters/a_1_1_3/scene.h"
#include "engine/random/random.h"
#include "framework/logic/activity_controller.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_1_1_3::Logic::Activity_1_1_3;

// These tests turn the pages of the tablet activity on generated sets of up to four pages,
// checking which pages count as seen, when that completes the activity and how the arrows wrap.
// Pages makes the data, ConfigXml writes it as config.xml, and the fixture starts the scene on it
// and taps the arrows. The fixture can also count status signals, so a repeated completion can be
// told from a single one. The last suite gives it pages it must refuse, and expects a named error
// and the return to the selector.
constexpr const char* kWords[] = {"conejo", "caballo", "mariposa", "tren"};

// One <image> element. An empty es or ca stands for a page without a word in that language.
struct Page {
  std::string id;
  std::string es;
  std::string ca;
};

std::string Cdata(const std::string& text) { return "<![CDATA[" + text + "]]>"; }

// config.xml with these pages; textures and clips "1".."4" are the shipped ones.
std::string ConfigXml(const std::vector<Page>& pages) {
  std::string textures;
  std::string audios;
  // Textures and audios are always written for 1 to 4, however few pages there are, so a page with
  // any other id has neither.
  for (int n = 1; n <= 4; ++n) {
    // Ids count from 1 and the array from 0, so id 3 is kWords[2], "mariposa".
    const std::string word = kWords[n - 1];
    textures += "<texture id=\"" + std::to_string(n) + "\"><path><es>" + Cdata("pages/" + word + ".png") +
                "</es><ca>" + Cdata("pages/" + word + ".png") + "</ca></path></texture>";
    audios += "<audio id=\"" + std::to_string(n) + "\"><path><es>" + Cdata("words/" + word) + "</es><ca>" +
              Cdata("words/" + word) + "</ca></path></audio>";
  }
  std::string images;
  for (const Page& page : pages) {
    // The page's id is also its locution in both languages, so the same id leads to its picture
    // and its clip.
    images += "<image id=\"" + page.id + "\"><text><es>" + Cdata(page.es) + "</es><ca>" + Cdata(page.ca) +
              "</ca></text><locution><es>" + Cdata(page.id) + "</es><ca>" + Cdata(page.id) +
              "</ca></locution></image>";
  }
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vars><var name=\"textsize\">true</var></vars>"
         "<paths/><textures>" +
         textures + "</textures><audios>" + audios + "</audios><tablet_images>" + images +
         "</tablet_images></config>";
}

std::vector<Page> Pages(int count) {
  std::vector<Page> out;
  // `count` can be at most 4, the number of words to index. Both languages get the same word.
  for (int n = 1; n <= count; ++n) out.push_back({std::to_string(n), kWords[n - 1], kWords[n - 1]});
  return out;
}

class TabletTest : public activity_test::ActivityTest {
 protected:
  TabletTest() : ActivityTest(a_1_1_3::kActivity, a_1_1_3::BuildScene) {}

  void SetUp() override {
    // The copy comes first, because Start and the refusal tests then put their own config.xml in
    // place.
    CopyShippedActivity();
    engine::random::Seed(11);
  }

  // Alone, with `pages`, until the first page shows.
  void Start(int pages) {
    Put("xmls/config.xml", ConfigXml(Pages(pages)));
    StartAlone("es");
    // The count stays 0 until the data has arrived, and page turns before that show nothing.
    ASSERT_TRUE(RunUntil([this] { return activity().ImageListCount() > 0; }));
  }

  Activity_1_1_3& activity() { return Activity<Activity_1_1_3>(); }
  a_1_1_3::Logic::Tablet& tablet() { return *activity().tablet; }
  void Next() { ActivityTest::Tap("Activity_1_1_3/UI/Tablet/Next"); }
  void Previous() { ActivityTest::Tap("Activity_1_1_3/UI/Tablet/Previous"); }
  int StatusChanges() const { return statusChanges_; }
  void CountStatusChanges() {
    // Connect after Start(), so that only the changes a test causes itself are counted.
    status_ = activity().OnStatusChanged.Connect([this](Common::Logic::Activity&) { ++statusChanges_; });
  }

 private:
  int statusChanges_ = 0;
  // Holds the connection for as long as the fixture lives. The callback uses `this`, so it must
  // not outlast the counter.
  engine::ScopedConnection status_;
};

TEST_F(TabletTest, TheFirstPageCountsAsSeenWhenTheDataArrives) {
  Start(4);
  // No arrow was pressed, so page 0 is recorded by the loading itself. Without that a child would
  // have to come back to the first page to complete.
  EXPECT_EQ(activity().SeenImages(), (std::vector<int>{0}));
  EXPECT_EQ(tablet().CurrentPageIndex(), 0);
  EXPECT_FALSE(activity().Completed());
  EXPECT_NE(activity().screenImage->mainTexture(), nullptr);
  EXPECT_EQ(activity().textImage->Text(), activity().ImageList()[0].text["es"]);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(TabletTest, TheNthDistinctPageCompletesAndEveryLaterTurnCompletesAgain) {
  Start(4);
  CountStatusChanges();
  // Back and forth over pages already seen adds nothing.
  Next();
  // The path is 0, 1, 0, 1, then 2 and 3. Going back to 0 and on to 1 leaves the list of seen
  // pages at two entries.
  Previous();
  Next();
  EXPECT_EQ(activity().SeenImages(), (std::vector<int>{0, 1}));
  Next();
  // Five pages were shown by now but only three different ones, so a plain count of turns would
  // have completed too soon.
  EXPECT_FALSE(activity().Completed());
  EXPECT_EQ(StatusChanges(), 0);
  Next();
  EXPECT_TRUE(activity().Completed());
  EXPECT_EQ(StatusChanges(), 1);
  Previous();
  Previous();
  // Both turns land on pages already seen, and each raises the signal once more: 1 + 2 = 3.
  EXPECT_EQ(StatusChanges(), 3);
}

TEST_F(TabletTest, TheArrowsGoRoundTheEndsAndEveryTurnSoundsAndShowsItsPage) {
  Start(3);
  struct Turn {
    bool next;
    int page;
  };
  // Starts from page 0 of three: back wraps to 2, then 1, forward to 2, wraps to 0, then 1. Both
  // ends are crossed, once in each direction.
  const Turn turns[] = {{false, 2}, {false, 1}, {true, 2}, {true, 0}, {true, 1}};
  for (const Turn& turn : turns) {
    TakeStarted();
    turn.next ? Next() : Previous();
    // One frame lets the tap take effect before the page is read.
    world.Step();
    EXPECT_EQ(tablet().CurrentPageIndex(), turn.page);
    const auto& image = activity().ImageList()[static_cast<std::size_t>(turn.page)];
    EXPECT_EQ(activity().textImage->Text(), image.text["es"]);
    // Text, picture and clip are checked against the same entry, so a turn that updates only some
    // of them fails.
    EXPECT_EQ(activity().screenImage->mainTexture(), activity().Texture(image.id));
    EXPECT_EQ(activity().locutionButton->Clip(), activity().Audio(image.id));
    EXPECT_TRUE(activity().effects->isPlaying());
    // Both arrows stay on every page.
    EXPECT_TRUE(tablet().PreviousButton()->activeSelf());
    EXPECT_TRUE(tablet().NextButton()->activeSelf());
  }
}

TEST_F(TabletTest, APageChangeBeforeTheDataLogsAndShowsNothing) {
  Put("xmls/config.xml", ConfigXml(Pages(2)));
  StartAlone("es");
  // A single frame instead of Start(), which would wait for the data.
  world.Step();
  activity().SelectImage(0);
  // The missing data is reported before the index matters, so -1 gives the same warning as 0.
  activity().SelectImage(-1);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Items not set", "Items not set"}));
  EXPECT_EQ(activity().screenImage->mainTexture(), nullptr);
}

// Pages it cannot show: it says which in the log and leads back to the selector, not completed.
struct Refused {
  const char* name;
  std::vector<Page> pages;
  // The message without the prefix that names the activity and the element.
  std::string error;
};

class RefusedPagesTest : public TabletTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedPagesTest, AreNamedInTheLogAndLeadBackToTheSelector) {
  Put("xmls/config.xml", ConfigXml(GetParam().pages));
  StartInShell("es");
  // Ends when the activity's object has left the world, so the error and the completed flag are
  // read after the return.
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_1_1_3>() == nullptr; }));
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"Activity_1_1_3: config.xml <tablet_images>: " + GetParam().error});
  EXPECT_FALSE(Common::Logic::ActivityController::Instance()->GetActivityData(1, 1, 3)->Completed());
}

// Page "9" has a word but no texture with that id. In the last case only the Spanish word is
// empty, and the message has to name both the page and the language.
INSTANTIATE_TEST_SUITE_P(Pages, RefusedPagesTest,
                         ::testing::Values(Refused{"None", {}, "no <image> page"},
                                           Refused{"UnknownTexture",
                                                   {{"1", "conejo", "conill"}, {"9", "tren", "tren"}},
                                                   "the page \"9\" has no texture of that id"},
                                           Refused{"NoWord",
                                                   {{"1", "conejo", "conill"}, {"2", "", "cavall"}},
                                                   "the page \"2\" has no text in es"}),
                         [](const ::testing::TestParamInfo<Refused>& param) {
                           return std::string(param.param.name);
                         });

}  // namespace
