// Picture bubbles: the rounds' timing, a wrong and a right bubble, the word repeated, the cycle of
// words, smaller groups, groups already asked, the word in the app's language, the data it refuses, and
// the shipped groups in both languages.

#include "activities/letters/a_1_1_1/logic/activity_1_1_1.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/letters/a_1_1_1/interface/bubble.h"
#include "activities/letters/a_1_1_1/interface/locution_button.h"
#include "activities/letters/a_1_1_1/logic/container.h"
#include "activities/letters/a_1_1_1/scene.h"
#include "engine/random/random.h"
#include "engine/scene/object.h"
#include "framework/logic/activity_controller.h"
#include "tests/activities/activity_fixture.h"

namespace {

using a_1_1_1::Interface::Bubble;
using a_1_1_1::Logic::Activity_1_1_1;

// These tests play the bubble activity on a config.xml built from small C++ structs, so that each
// case controls the groups, the words and the flags of what was already asked. BubbleEntry and
// Group describe the data, ConfigXml turns them into text, and the fixture puts that text over the
// copied shipped file before it starts the scene. From there a test alternates a press of the
// locution button, which picks the word, with a tap on a bubble, and moves simulated time on to
// check what has changed. The parameterized suites at the end feed in data that must be refused,
// and then the shipped groups in each language.
std::string Cdata(const std::string& text) { return "<![CDATA[" + text + "]]>"; }

// One <bubble> element. The locutions are ids, not words: each one names both the audio to play
// and the bubble that answers it, so es and ca may point at different bubbles.
struct BubbleEntry {
  std::string id;
  std::string es;  // locution per language
  std::string ca;
  // 1 marks a word that was already asked. Tests preset it to start part of the way through a
  // group, and read the same flag back from the loaded data.
  int completed = 0;
};
struct Group {
  std::vector<BubbleEntry> bubbles;
  int completed = 0;
};

// The index gives the audio id: kWords[0] "gato" is audio 11 and kWords[5] "pez" is audio 16.
// Reordering the list changes which clip an id plays.
const char* const kWords[] = {"gato", "perro", "pato", "vaca", "cerdo", "pez"};

// config.xml with these groups; the audios "11" to "16" are the shipped words.
std::string ConfigXml(const std::vector<Group>& groups) {
  std::string audios;
  for (int n = 0; n < 6; ++n) {
    // Both languages get the same path, so a test that must tell es from ca has to do it through
    // the locution ids and not through the clips.
    audios += "<audio id=\"" + std::to_string(11 + n) + "\"><path><es>" +
              Cdata(std::string("words/") + kWords[n]) + "</es><ca>" +
              Cdata(std::string("words/") + kWords[n]) + "</ca></path></audio>";
  }
  std::string body;
  int g = 0;
  for (const Group& group : groups) {
    // Group ids count from 1 because of the pre-increment, while BubbleGroupSelected() and items
    // count from 0. The refusal messages quote these ids, so the second group is "2" there.
    body += "<bubble_group id=\"" + std::to_string(++g) + "\" completed=\"" +
            std::to_string(group.completed) + "\">";
    for (const BubbleEntry& b : group.bubbles) {
      body += "<bubble id=\"" + b.id + "\" completed=\"" + std::to_string(b.completed) +
              "\"><sprite>bubbles/cat</sprite><locution><es>" + Cdata(b.es) + "</es><ca>" + Cdata(b.ca) +
              "</ca></locution></bubble>";
    }
    body += "</bubble_group>";
  }
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?><config><vars/><paths/><textures/><audios>" + audios +
         "</audios><bubble_groups_data><bubble_groups>" + body +
         "</bubble_groups></bubble_groups_data></config>";
}

// `count` bubbles 11, 12 ..., each its own locution.
Group Bubbles(int count) {
  // Ids run on from 11 without a limit: Bubbles(7) also makes 17, for which ConfigXml writes no
  // audio. The refusal case for seven bubbles relies on being able to ask for that many.
  Group group;
  for (int n = 0; n < count; ++n) {
    const std::string id = std::to_string(11 + n);
    // The three values fill id, es and ca, and completed keeps its default of 0, so a fresh group
    // has every word still to ask.
    group.bubbles.push_back({id, id, id});
  }
  return group;
}

class BubblesTest : public activity_test::ActivityTest {
 protected:
  BubblesTest() : ActivityTest(a_1_1_1::kActivity, a_1_1_1::BuildScene) {}

  void SetUp() override {
    CopyShippedActivity();
    // A fixed seed makes the random draws repeat from run to run. The tests still read the drawn
    // word from CorrectId() and do not count on a particular one.
    engine::random::Seed(21);
  }

  // Until the first group has risen into place.
  void Start(const std::vector<Group>& groups, std::string_view culture = "es") {
    Put("xmls/config.xml", ConfigXml(groups));
    StartAlone(culture);
    // The selected group is below 0 until one has been chosen. The 4 s rise is timed from that
    // moment, and the extra 0.05 s steps past its end. The fatal assertions need a function that
    // returns void, which is why Start returns nothing.
    ASSERT_TRUE(RunUntil([this] { return Activity<Activity_1_1_1>().BubbleGroupSelected() >= 0; }));
    world.RunFor(4.05f);
  }

  Activity_1_1_1& activity() { return Activity<Activity_1_1_1>(); }
  a_1_1_1::Interface::LocutionButton& button() { return *activity().locutionButton; }
  // Every bubble of the scene, including the ones a smaller group hides; shown() narrows this to
  // the active ones.
  std::vector<Bubble*> bubbles() {
    std::vector<Bubble*> out;
    for (const auto& handle : activity().BubbleList()) out.push_back(handle.Get());
    return out;
  }
  std::vector<Bubble*> shown() {
    std::vector<Bubble*> out;
    for (Bubble* bubble : bubbles()) {
      if (bubble->object().activeSelf()) out.push_back(bubble);
    }
    return out;
  }
  // Needs a word to have been asked: CorrectId() is 0 before the first press and again after a
  // right answer, and no bubble made here has the id "0". So Speak() has to come before right().
  Bubble& right() {
    for (Bubble* bubble : shown()) {
      if (bubble->Id() == std::to_string(activity().CorrectId())) return *bubble;
    }
    ADD_FAILURE() << "no bubble of " << activity().CorrectId();
    // ADD_FAILURE does not stop the test, and a reference must still be returned, so the first
    // bubble stands in after the failure is recorded.
    return *bubbles().front();
  }
  // Takes the first shown bubble that does not answer the word, so the group must show at least
  // two. Before a word is asked it returns any first bubble, since none has the id "0".
  Bubble& wrong() {
    for (Bubble* bubble : shown()) {
      if (bubble->Id() != std::to_string(activity().CorrectId())) return *bubble;
    }
    ADD_FAILURE() << "no other bubble";
    return *bubbles().front();
  }
  // Looks only at shown bubbles, because hidden ones must stay off. It is not the opposite of
  // NoBubbleEnabled(): with only some colliders on, both return false.
  bool BubblesEnabled() {
    for (Bubble* bubble : shown()) {
      if (!bubble->ColliderEnabled()) return false;
    }
    return true;
  }
  bool NoBubbleEnabled() {
    // Goes through the hidden bubbles too, so a collider left on in one of them also counts.
    for (Bubble* bubble : bubbles()) {
      if (bubble->ColliderEnabled()) return false;
    }
    return true;
  }
  void Speak() { Tap("Activity_1_1_1/UI/Locution"); }
  void TapBubble(Bubble& bubble) { Tap(bubble.object().Path()); }
  // A right answer and the time until the next group is in place and the button is live again.
  void AnswerRight() {
    Speak();
    TapBubble(right());
    world.RunFor(8.05f);
  }
};

TEST_F(BubblesTest, TheFirstGroupRisesWithoutTheBlinkAndEveryLaterOneBlinksUntilThePress) {
  Start({Bubbles(6), Bubbles(6)});
  EXPECT_FALSE(button().IsBlinking());
  EXPECT_EQ(activity().bubbleContainer->transform().localPosition().y, 0);
  EXPECT_TRUE(NoBubbleEnabled()) << "no word yet";
  Speak();
  TapBubble(right());
  // The next group is chosen 4 s after the right tap, so at 4.05 s the container has only just
  // begun to rise and is still far below its place at y = 0.
  world.RunFor(4.05f);  // the next group chosen, rising
  EXPECT_TRUE(button().IsBlinking());
  EXPECT_LT(activity().bubbleContainer->transform().localPosition().y, -100);
  // 8.05 s after the tap the rise is over, which shows that the blink waits for the press and does
  // not end with the movement.
  world.RunFor(4.f);
  EXPECT_TRUE(button().IsBlinking());
  Speak();
  EXPECT_FALSE(button().IsBlinking());
}

TEST_F(BubblesTest, PressingAgainRepeatsTheSameWordAndOpensTheBubbles) {
  Start({Bubbles(6)});
  Speak();
  const int word = activity().CorrectId();
  const auto clip = button().Clip();
  ASSERT_NE(word, 0);
  EXPECT_TRUE(BubblesEnabled());
  // A wrong answer comes between the two presses, since that is where the word could be lost. The
  // 2.05 s wait passes the 2 s rest, after which the button takes presses again.
  TapBubble(wrong());
  world.RunFor(2.05f);
  Speak();
  EXPECT_EQ(activity().CorrectId(), word);
  EXPECT_EQ(button().Clip(), clip);
  EXPECT_TRUE(BubblesEnabled());
  int asked = 0;
  // A word is flagged when it is drawn, not when it is answered. With two presses and no right
  // answer the sum is still 1, so the second press drew nothing new.
  for (const auto& b : activity().BubbleGroups().items[0].items) asked += b.completed;
  EXPECT_EQ(asked, 1);
}

// The checks fall at 0, 1.05, 1.95, 2.05 and 3.1 s after the tap, just before or after each
// expected change.
TEST_F(BubblesTest, AfterAWrongBubbleNothingTakesTapsFor2sThenAllDoWithoutANewPress) {
  Start({Bubbles(6)});
  Speak();
  Bubble& bubble = wrong();
  TapBubble(bubble);
  EXPECT_TRUE(NoBubbleEnabled());
  EXPECT_FALSE(button().IsEnabled());
  EXPECT_TRUE(activity().sheepController->IsPlaying(1));
  EXPECT_EQ(bubble.object().GetComponent<engine::AudioSource>()->clip(), bubble.wrong);
  // The colour takes 1 s to arrive, so it is compared after that and not right after the tap,
  // unlike the sound and the sheep.
  world.RunFor(1.05f);
  EXPECT_EQ(bubble.backBubble->color(), bubble.colorWrong);
  world.RunFor(0.9f);
  EXPECT_TRUE(NoBubbleEnabled());
  world.RunFor(0.1f);
  EXPECT_TRUE(BubblesEnabled());
  EXPECT_TRUE(button().IsEnabled());
  world.RunFor(1.05f);  // the colour back 1 s after the 2 s
  EXPECT_EQ(bubble.backBubble->color(), bubble.colorNeutral);
}

TEST_F(BubblesTest, AfterTheRightBubbleTheButtonRestsFor5sAndTheBubblesWaitForTheNextWord) {
  Start({Bubbles(6), Bubbles(6)});
  Speak();
  Bubble& bubble = right();
  TapBubble(bubble);
  EXPECT_TRUE(activity().sheepController->IsPlaying(0));
  // The right tap clears the word at once and sets newLocution, so the next press draws a new word
  // where a press after a wrong answer repeats the old one.
  EXPECT_EQ(activity().CorrectId(), 0);
  EXPECT_TRUE(button().newLocution);
  world.RunFor(1.05f);
  EXPECT_EQ(bubble.backBubble->color(), bubble.colorOk);
  // While it rests the button is drawn at half opacity.
  EXPECT_FLOAT_EQ(button().root->alpha(), 0.5f);
  world.RunFor(3.8f);  // 4.85 s
  EXPECT_FALSE(button().IsEnabled());
  world.RunFor(0.2f);  // 5.05 s
  EXPECT_TRUE(button().IsEnabled());
  EXPECT_TRUE(NoBubbleEnabled());
  // At 8.05 s the new group has risen and the button has been live for about 3 s, yet the bubbles
  // stay off, since only a press gives them a word.
  world.RunFor(3.f);
  EXPECT_TRUE(NoBubbleEnabled()) << "until the button is pressed";
  Speak();
  EXPECT_TRUE(BubblesEnabled());
}

TEST_F(BubblesTest, OneGroupOfSixAsksEachWordOnceCompletesAfterTheSixthAndGoesOn) {
  Start({Bubbles(6)});
  std::set<int> asked;
  for (int round = 0; round < 6; ++round) {
    Speak();
    asked.insert(activity().CorrectId());
    TapBubble(right());
    // There is no wait after the sixth answer, so the completion below is timed from that very
    // tap.
    if (round < 5) world.RunFor(8.05f);
  }
  // Six draws that give six different ids mean that no word came twice.
  EXPECT_EQ(asked, (std::set<int>{11, 12, 13, 14, 15, 16}));
  world.RunFor(3.9f);
  EXPECT_FALSE(activity().Completed());
  world.RunFor(0.2f);  // 4.1 s after the sixth
  EXPECT_TRUE(activity().Completed());
  // 8.1 s after the last answer the only group has come back into place, and a press must find a
  // word again although each one was asked before.
  world.RunFor(4.f);
  Speak();
  EXPECT_NE(activity().CorrectId(), 0) << "the words are asked again";
}

TEST_F(BubblesTest, AGroupComesBackWithItsPicturesInPlaceAndOnlyItsUnaskedWords) {
  Group other = Bubbles(6);
  // The group's own completed flag stays 0, so its bubbles' flags alone must rule it out.
  for (auto& b : other.bubbles) b.completed = 1;  // asked already: every word of it
  Group first = Bubbles(3);
  // Word 11 is asked already but its bubble stays on show, which leaves 12 and 13 for the two
  // rounds below.
  first.bubbles[0].completed = 1;
  Start({first, other});
  EXPECT_EQ(activity().BubbleGroupSelected(), 0) << "a group whose words were all asked counts as done";
  std::set<int> asked;
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(activity().BubbleGroupSelected(), 0);
    Speak();
    asked.insert(activity().CorrectId());
    TapBubble(right());
    world.RunFor(8.05f);
  }
  EXPECT_EQ(asked, (std::set<int>{12, 13}));
  // The 8.05 s run after the second answer has already passed the 4 s at which completion is set.
  EXPECT_TRUE(activity().Completed());
}

// Three bubbles: the three it leaves over are hidden and take no tap, however often the colliders change.
TEST_F(BubblesTest, ASmallerGroupHidesTheBubblesItLeavesOver) {
  Start({Bubbles(3)});
  EXPECT_EQ(shown().size(), 3u);
  Speak();
  // The press has just switched the colliders on, which is when a hidden bubble could be switched
  // on with the rest.
  for (Bubble* bubble : bubbles()) EXPECT_EQ(bubble->ColliderEnabled(), bubble->object().activeSelf());
  std::set<std::string> ids;
  for (Bubble* bubble : shown()) ids.insert(bubble->Id());
  EXPECT_EQ(ids, (std::set<std::string>{"11", "12", "13"}));
}

TEST_F(BubblesTest, TheWordIsTheOneOfTheAppsLanguage) {
  Group group = Bubbles(2);
  // The Catalan locutions are crossed while the Spanish ones keep their own id: if bubble 11 is
  // drawn, ca asks for 12 and es would ask for 11, so reading the wrong language gives the wrong
  // id.
  group.bubbles[0].ca = "12";
  group.bubbles[1].ca = "11";
  Start({group}, "ca");
  Speak();
  const int asked = activity().CorrectId();
  // Whichever bubble was drawn, the id to find is its Catalan locution.
  const auto& data = activity().BubbleGroups().items[0].items;
  // One press flags exactly one of the two entries, so if the first is not flagged the second is
  // the one drawn.
  const auto& drawn = data[0].completed == 1 ? data[0] : data[1];
  EXPECT_EQ(std::to_string(asked), drawn.Locution["ca"]);
}

TEST_F(BubblesTest, ATapBeforeAnyWordIsOnlyLogged) {
  Start({Bubbles(6)});
  // There is no Speak() first, so CorrectId() is still 0. The tap must not be judged as wrong,
  // which would play the sheep's animation 1.
  TapBubble(*shown().front());
  EXPECT_EQ(world.log().Messages(engine::log::Level::Info).back(), "Pulsa locution");
  EXPECT_FALSE(activity().sheepController->IsPlaying(1));
}

// Groups it cannot play: the error names config.xml and the entry, and the child goes back to the
// selector with the activity not completed.
struct Refused {
  // Becomes the end of the test's name, where googletest accepts only letters, digits and
  // underscores.
  const char* name;
  std::vector<Group> groups;
  // Only the part after the common prefix that the test adds.
  std::string error;
};

class RefusedBubblesTest : public BubblesTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedBubblesTest, AreNamedAndLeadBackToTheSelector) {
  Put("xmls/config.xml", ConfigXml(GetParam().groups));
  StartInShell("es");
  // The activity's object leaving the world is the sign that the shell has closed it.
  ASSERT_TRUE(RunUntil([this] { return world->FindObjectOfType<Activity_1_1_1>() == nullptr; }));
  // The whole list is compared, so a second error for the same data would also fail.
  EXPECT_EQ(Errors(),
            std::vector<std::string>{"Activity_1_1_1: config.xml <bubble_groups_data>: " + GetParam().error});
  EXPECT_FALSE(Common::Logic::ActivityController::Instance()->GetActivityData(1, 1, 1)->Completed());
}

// Changes only the Catalan locution of bubble 12. The refusal test runs in Spanish, so these cases
// show that every language is checked and not just the one in use.
Group WithLocution(const std::string& locution) {
  Group group = Bubbles(2);
  group.bubbles[1].ca = locution;
  return group;
}

INSTANTIATE_TEST_SUITE_P(
    Data, RefusedBubblesTest,
    ::testing::Values(
        Refused{"EmptyGroup", {Bubbles(6), Group{}}, "<bubble_group id=\"2\"> has no bubble"},
        Refused{"SevenBubbles", {Bubbles(7)}, "<bubble_group id=\"1\"> has 7 bubbles, more than six"},
        Refused{"ZeroLocution",
                {WithLocution("0")},
                "<bubble_group id=\"1\"> <bubble id=\"12\"> has the locution \"0\" in ca, not a whole number "
                "other "
                "than 0"},
        Refused{
            "WordLocution",
            {WithLocution("gat")},
            "<bubble_group id=\"1\"> <bubble id=\"12\"> has the locution \"gat\" in ca, not a whole number "
            "other than 0"},
        Refused{
            "NegativeLocution",
            {WithLocution("-12")},
            "<bubble_group id=\"1\"> <bubble id=\"12\"> has the locution \"-12\" in ca, not a whole number "
            "other than 0"}),
    [](const ::testing::TestParamInfo<Refused>& param) { return std::string(param.param.name); });

// The shipped groups in each language: twelve bubbles, each with its picture and its spoken word, and
// every id to find is a bubble of its own group.
class ShippedBubblesTest : public BubblesTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // Replaces the parent's SetUp to leave out the copy, because this suite plays the shipped folder
  // itself.
  void SetUp() override { engine::random::Seed(21); }
};

TEST_P(ShippedBubblesTest, EveryBubbleHasItsPictureAndWordAndIsFoundInItsGroup) {
  UseShippedActivity();
  StartAlone(GetParam());
  ASSERT_TRUE(RunUntil([this] { return activity().BubbleGroupSelected() >= 0; }));
  std::set<std::string> ids;
  for (const auto& group : activity().BubbleGroups().items) {
    ASSERT_EQ(group.items.size(), 6u);
    std::set<std::string> own;
    // All the ids are gathered first, since a locution may name a bubble that comes later in the
    // group.
    for (const auto& b : group.items) own.insert(b.id);
    for (const auto& b : group.items) {
      SCOPED_TRACE(b.id);
      ids.insert(b.id);
      EXPECT_EQ(own.count(b.Locution[GetParam()]), 1u);
      EXPECT_NE(activity().Audio(b.Locution[GetParam()]), nullptr);
    }
  }
  // With six bubbles to a group, twelve different ids means that groups do not merely repeat each
  // other.
  EXPECT_EQ(ids.size(), 12u);
  world.RunFor(4.05f);
  for (Bubble* bubble : shown()) {
    // Only the group on show has loaded pictures to look at; the words above were checked for all
    // the groups.
    EXPECT_TRUE(bubble->sprite->frame().has_value()) << bubble->Sprite();
  }
  // googletest evaluates the streamed text only when the check fails, so front() is not called on
  // an empty list. The warnings below work the same way.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
  EXPECT_TRUE(Warnings().empty()) << Warnings().front();
}

// The language doubles as the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedBubblesTest, ::testing::Values("es", "ca"),
                         [](const ::testing::TestParamInfo<std::string>& param) { return param.param; });

}  // namespace
