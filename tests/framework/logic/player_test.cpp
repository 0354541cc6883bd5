// The two-player pieces: a player's name field in capitals and its colour, the turn's pulse and sound,
// the alternation of turns with the board's tint, and the wait before a game starts.

#include "framework/logic/player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/world.h"
#include "engine/testing/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "framework/logic/player_turns.h"

namespace {

using Common::Logic::Player;

// Green is 0.2 in one and 0.3 in the other, far from 1, so the tint test can recognise the white
// flash by the green channel alone.
const engine::Color kRed{0.9f, 0.2f, 0.2f, 1};
const engine::Color kBlue{0.2f, 0.3f, 0.9f, 1};

// Mono sound at 8000 samples a second, so the length follows from the sample count: 0.2 s is 1600
// samples, 1.5 s is 12000.
std::shared_ptr<engine::AudioClip> Clip(float seconds) {
  const std::vector<float> samples(static_cast<std::size_t>(seconds * 8000), 0.1f);
  return engine::AudioClip::FromSamples(samples, 1, 8000, "turn");
}

// Both players and the board live in one test world. The tests drive a player through its field or
// through PassTurn and read the result from the circle, the tween and the audio source with the
// small helpers below.
class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() {
    // The scope spans the whole constructor because MakePlayer assigns circle, input and color
    // after adding the Player component, whose creation code needs them. When the constructor
    // ends, that code has run, and the first test sees its effect without a frame.
    engine::World::BuildScope build(world.world());
    player1 = &MakePlayer("Player1", kRed);
    player2 = &MakePlayer("Player2", kBlue);
    board = &world.CreateObject("Board").AddComponent<engine::UISprite>();
  }

  // A player as the scenes make one: the circle, the name field (its collider on a child) and the
  // turn sound on the player's own object.
  Player& MakePlayer(const std::string& name, engine::Color colour) {
    engine::Object& o = world.CreateObject(name);
    o.AddComponent<engine::AudioSource>().SetClip(Clip(0.2f));
    auto& circle = o.AddChild("Circle").AddComponent<engine::UISprite>();
    engine::Object& field = o.AddChild("Input");
    auto& input = field.AddComponent<engine::UIInput>();
    // The label becomes child 0 of the field and the collider's object child 1; the first test
    // reaches the collider by that index, so the order matters.
    input.label = field.AddChild("Label").AddComponent<engine::UILabel>();
    field.AddChild("Area").AddComponent<engine::BoxCollider2D>();
    // Text put in before the player exists, so that an empty value afterwards shows the player
    // clears its field.
    input.SetValue("left over");
    auto& player = o.AddComponent<Player>();
    player.circle = circle;
    player.input = input;
    player.color = colour;
    return player;
  }
  static engine::UIInput& Field(Player& p) { return *p.input; }
  static engine::Vec3 CircleScale(const Player& p) { return p.circle->transform().localScale(); }
  static bool Pulsing(const Player& p) { return engine::Tween::IsTweening(p.circle->transform()); }
  static bool Sounding(const Player& p) {
    return p.object().GetComponent<engine::AudioSource>()->isPlaying();
  }

  engine::testing::World world;
  // Borrowed pointers: the objects belong to the world above and live as long as it does.
  Player* player1 = nullptr;
  Player* player2 = nullptr;
  engine::UISprite* board = nullptr;
};

TEST_F(PlayerTest, AtCreationTheFieldIsEmptyInThePlayersColourAndTypesCapitals) {
  engine::UIInput& field = Field(*player1);
  EXPECT_EQ(field.value(), "");
  EXPECT_EQ(player1->circle->color(), kRed);
  EXPECT_EQ(field.activeTextColor, kRed);
  EXPECT_EQ(player1->InputCollider(), field.object().child(1).GetComponent<engine::BoxCollider2D>())
      << "the first box collider below the field";

  struct Case {
    const char* typed;
    const char* shown;
  };
  // The field is not cleared between cases, so each expected value holds everything typed before
  // it: "ana" and then "ñç" give "ANAÑÇ". The accented letters check that capitals work beyond
  // ASCII. Adding or reordering a case changes all the values after it.
  const Case cases[] = {{"ana", "ANA"}, {"ñç", "ANAÑÇ"}, {"àl·l", "ANAÑÇÀL·L"}, {" 2-b!", "ANAÑÇÀL·L 2-B!"}};
  for (const Case& c : cases) {
    field.Insert(c.typed);
    EXPECT_EQ(field.value(), c.shown) << "digits and signs stay as typed, letters turn capital";
  }
}

TEST_F(PlayerTest, ItTellsOfEveryChangeAndKnowsWhetherItHasAName) {
  std::vector<std::string> told;
  // The listener reads the field rather than an argument, so what it records also shows that the
  // new value is in place when the signal fires.
  auto listening =
      player1->OnInputChanged.Connect([&](Player& sender) { told.push_back(Field(sender).value()); });
  EXPECT_FALSE(player1->HasName());
  Field(*player1).Insert("m");
  EXPECT_TRUE(player1->HasName());
  Field(*player1).Backspace();
  EXPECT_FALSE(player1->HasName());
  // One insertion and one deletion give exactly two calls, the second with the field already
  // empty.
  EXPECT_EQ(told, (std::vector<std::string>{"M", ""}));

  // The field is empty again after the backspace, so its label shows the default text.
  player1->SetDefaultText("NOMBRE");
  EXPECT_EQ(Field(*player1).label->text(), "NOMBRE");
  player1->DisableInput();
  EXPECT_FALSE(player1->InputCollider()->enabled());
}

TEST_F(PlayerTest, TurnsStartWithPlayer1AlternateAndPulseOnlyTheCurrentPlayer) {
  // Null stands for a game in which nobody has played yet; PassTurn answers it with player1 and
  // from then on returns the other player.
  Player* current = nullptr;
  const std::vector<Player*> expected = {player1, player2, player1, player2};
  for (Player* turn : expected) {
    current = &Common::Logic::PassTurn(current, *player1, *player2);
    EXPECT_EQ(current, turn);
    EXPECT_TRUE(Pulsing(*current));
    EXPECT_TRUE(Sounding(*current)) << "the turn sound";
    Player* other = current == player1 ? player2 : player1;
    EXPECT_FALSE(Pulsing(*other));
    // From the second turn on, the other player was caught in mid pulse with its circle grown. An
    // exact scale of 1 before any frame runs means PassTurn resets it at once.
    EXPECT_EQ(CircleScale(*other), (engine::Vec3{1, 1, 1}));
    // Long enough for the circle to grow visibly and for the 0.2 s turn sound to run out before
    // the same player's next turn.
    world.RunFor(0.3f);
    EXPECT_GT(CircleScale(*current).x, 1.f);
  }
  current->Unselect();
  EXPECT_EQ(CircleScale(*current), (engine::Vec3{1, 1, 1}));
  EXPECT_FALSE(Pulsing(*current));
}

TEST_F(PlayerTest, EachTurnFlashesTheBoardWhiteThenItsColourAndANewTintReplacesTheOld) {
  board->SetColor(kBlue);
  // The test owns the sequence and passes the same one to each TintTurn, which is how a new tint
  // can reach the one still running.
  engine::Sequence tint;
  // TurnColor compares the current player with player1: a match gives the first colour, otherwise
  // the second.
  const engine::Color red = Common::Logic::TurnColor(*player1, *player1, kRed, kBlue);
  EXPECT_EQ(red, kRed);
  EXPECT_EQ(Common::Logic::TurnColor(*player2, *player1, kRed, kBlue), kBlue);
  Common::Logic::TintTurn(tint, *board, red);
  world.RunFor(0.5f);
  // The board began at blue's green of 0.3, so a value near 1 is the white peak, halfway through a
  // tint of one second.
  EXPECT_NEAR(board->color().g, 1.f, 1e-3) << "white after half a second";
  world.RunFor(0.5f);
  EXPECT_EQ(board->color(), kRed);
  EXPECT_FALSE(tint.IsActive());

  // A pass in the middle of a tint: the new one alone runs to its end.
  Common::Logic::TintTurn(tint, *board, kBlue);
  // At 0.7 s the blue tint is past white, with 0.3 s to go. The red one then takes its own full
  // second, and 1.1 s leaves a margin for frame steps.
  world.RunFor(0.7f);
  Common::Logic::TintTurn(tint, *board, kRed);
  world.RunFor(1.1f);
  EXPECT_EQ(board->color(), kRed);
}

TEST_F(PlayerTest, TheStartWaitIsHalfTheStartClipAndNothingWithoutOne) {
  engine::Object& button = world.CreateObject("Start");
  auto& source = button.AddComponent<engine::AudioSource>();
  source.SetClip(Clip(1.5f));
  // Half of 1.5 s is 0.75 s. The name passed in is used only as the prefix of the warning.
  EXPECT_NEAR(Common::Logic::StartWait(&source, "Activity_6_1_2"), 0.75f, 1e-3);
  EXPECT_EQ(world.log().Count(engine::log::Level::Warning), 0);
  source.SetClip(nullptr);
  EXPECT_FLOAT_EQ(Common::Logic::StartWait(&source, "Activity_6_1_2"), 0);
  EXPECT_FLOAT_EQ(Common::Logic::StartWait(nullptr, "Activity_6_1_2"), 0);
  // The log is counted from the start of the test, so the two are one for the source without a
  // clip and one for the null source. Both cases return 0.
  EXPECT_EQ(world.log().Count(engine::log::Level::Warning), 2);
  EXPECT_EQ(world.log().Entries().back().message,
            "Activity_6_1_2: the start button's audio source holds no clip; the game starts at once");
}

}  // namespace
