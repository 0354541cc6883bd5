// The walking animals: a line of animals that turns at the screen's sides, waits for its last
// animal and walks back together.

#include "framework/interface/animal_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/ui/ui_scene.h"

namespace {

using Common::Interface::AnimalController;

// On the 1280 x 720 screen of the UI scene (one unit a pixel, world x 0 in the middle) the borders of
// viewport x -0.05 and 1.05 lie at world x -704 and 704. Animals start off screen at the left.
constexpr float kSpeed = 600;  // 10 units a frame

// The record of one animal. Frames are counted from 1 but the vectors from 0, so the state after
// frame f is at index f - 1.
struct Walk {
  std::vector<int> turns;   // frames in which the animal turned about
  std::vector<int> events;  // frames in which it raised OnTheLeft
  std::vector<float> xs;    // its world x after each frame
  std::vector<bool> moves;  // its walking flag after each frame
};

// Public: the cases' builders reach in.
class AnimalControllerTest : public ui_test::UIScene {
 public:
  void SwitchTheCameraOff() { uiCamera_->SetEnabled(false); }
  // `last` has to exist already, so a line is built from its last animal backwards. The order of
  // calls also sets the index under which the checks find each animal.
  AnimalController& Animal(const std::string& name, float x, float speed, AnimalController* last) {
    engine::Object& o = root_->AddChild(name);
    o.transform().SetLocalPosition({x, -200, 0});
    auto& animal = o.AddComponent<AnimalController>();
    animal.velocity = speed;
    animal.lastAnimal = last;
    animals_.push_back(&animal);
    // Grows together with animals_, because Run uses one index for both.
    walks_.emplace_back();
    return animal;
  }

  void Run(int frames) {
    // The connections are scoped, so the listeners go away when Run returns.
    std::vector<engine::ScopedConnection> told;
    for (std::size_t i = 0; i < animals_.size(); ++i) {
      told.emplace_back(animals_[i]->OnTheLeft.Connect(
          [this, i](AnimalController&) { walks_[i].events.push_back(frame_); }));
    }
    // The counter is a member because the listeners read it while Step runs. An event and a turn
    // of the same step thus get the same frame number and can be compared directly.
    for (frame_ = 1; frame_ <= frames; ++frame_) {
      std::vector<int> before;
      for (const AnimalController* a : animals_) before.push_back(a->Factor());
      Step();
      for (std::size_t i = 0; i < animals_.size(); ++i) {
        // A turn is recognised by a changed Factor, which is why the values are taken before the
        // step.
        if (animals_[i]->Factor() != before[i]) walks_[i].turns.push_back(frame_);
        walks_[i].xs.push_back(animals_[i]->transform().position().x);
        walks_[i].moves.push_back(animals_[i]->Move());
      }
    }
  }

  std::vector<AnimalController*> animals_;
  std::vector<Walk> walks_;
  int frame_ = 0;
};

// One scenario: `build` places the animals, `frames` says how long they walk, and `check` gets
// their records in building order. `name` becomes part of the test's name, so it has to be unique
// and made of letters, digits or underscores.
struct WalkCase {
  const char* name;
  const char* what;
  std::function<void(AnimalControllerTest&)> build;
  int frames;
  std::function<void(const std::vector<Walk>&)> check;
};
// GoogleTest finds this by its name and argument types and prints the sentence for a parameter.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.what; }

class AnimalWalkTest : public AnimalControllerTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(AnimalWalkTest, ALineOfAnimalsWalksTurnsAndWaitsForItsLastAnimal) {
  const WalkCase& c = GetParam();
  c.build(*this);
  Run(c.frames);
  c.check(walks_);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimalWalkTest,
    ::testing::Values(
        WalkCase{
            "Alone",
            "an animal without a last animal never stops: it turns at each border and tells in that frame",
            [](AnimalControllerTest& scene) { scene.Animal("Alone", -800, kSpeed, nullptr); }, 400,
            [](const std::vector<Walk>& w) {
              // From -800 to the border at 704 is 1504 units, about 151 frames at 10 units each,
              // and the way back is as long. 400 frames therefore hold two turns but not a third,
              // due around frame 453.
              ASSERT_EQ(w[0].turns.size(), 2u);
              EXPECT_EQ(w[0].events, w[0].turns);
              for (bool moving : w[0].moves) EXPECT_TRUE(moving);
              // It jumps to its starting x mirrored, then back to its starting x.
              EXPECT_FLOAT_EQ(w[0].xs[static_cast<std::size_t>(w[0].turns[0] - 1)], 800);
              EXPECT_FLOAT_EQ(w[0].xs[static_cast<std::size_t>(w[0].turns[1] - 1)], -800);
              // The turn's frame number used directly as an index means the frame after the turn.
              EXPECT_LT(w[0].xs[static_cast<std::size_t>(w[0].turns[0])], 800.f)
                  << "walking back after the turn";
            }},
        WalkCase{"Follower",
                 "a waiting animal walks on only at its last animal's next turn; a turn told while it walks "
                 "is lost",
                 [](AnimalControllerTest& scene) {
                   // The follower starts 100 units behind, so it reaches the border about 10
                   // frames after the last animal. By then the first turn has been told, while the
                   // follower was still walking, and it has to wait for the second.
                   AnimalController& last = scene.Animal("Last", -800, kSpeed, nullptr);
                   scene.Animal("Follower", -900, kSpeed, &last);
                 },
                 400,
                 [](const std::vector<Walk>& w) {
                   ASSERT_EQ(w[0].turns.size(), 2u);
                   ASSERT_GE(w[1].turns.size(), 1u);
                   const int lastTurn = w[0].turns[0];
                   const int followerTurn = w[1].turns[0];
                   ASSERT_LT(lastTurn, followerTurn) << "the last animal starts nearer the right side";
                   EXPECT_TRUE(w[1].events.empty()) << "only the last animal tells";
                   // Turned, the follower stands at its mirrored x until the last animal turns again.
                   const int released = w[0].turns[1];
                   // Stops short of the release frame, in which the walking flag is already true
                   // again.
                   for (int f = followerTurn; f < released; ++f) {
                     EXPECT_FALSE(w[1].moves[static_cast<std::size_t>(f - 1)]) << "frame " << f;
                     EXPECT_FLOAT_EQ(w[1].xs[static_cast<std::size_t>(f - 1)], 900) << "frame " << f;
                   }
                   EXPECT_TRUE(w[1].moves[static_cast<std::size_t>(released - 1)]);
                   EXPECT_LT(w[1].xs.back(), 900.f) << "walking back with the line";
                 }},
        WalkCase{
            "Deep",
            "an animal whose last animal has a last animal of its own waits for ever after its first turn",
            [](AnimalControllerTest& scene) {
              AnimalController& last = scene.Animal("Last", -800, kSpeed, nullptr);
              // Middle has a last animal itself and so does not raise OnTheLeft. Deep listens for
              // Middle and is never released, though Last goes on telling at its own turns.
              AnimalController& middle = scene.Animal("Middle", -850, kSpeed, &last);
              scene.Animal("Deep", -900, kSpeed, &middle);
            },
            700,
            [](const std::vector<Walk>& w) {
              ASSERT_EQ(w[2].turns.size(), 1u);
              // Starts with the frame after the turn and runs to the end of the record, so a late
              // release would be noticed as well.
              for (std::size_t f = static_cast<std::size_t>(w[2].turns[0]); f < w[2].moves.size(); ++f) {
                EXPECT_FALSE(w[2].moves[f]);
                EXPECT_FLOAT_EQ(w[2].xs[f], 900);
              }
              // Middle turns near frame 156, is released near 302 and needs about 156 more frames
              // to cross, so its second turn falls near 458, well within the 700.
              EXPECT_GE(w[1].turns.size(), 2u) << "the middle one still walks with the last";
            }},
        WalkCase{"Still", "with velocity 0 an animal stands still and never turns",
                 [](AnimalControllerTest& scene) { scene.Animal("Still", -800, 0, nullptr); }, 300,
                 [](const std::vector<Walk>& w) {
                   EXPECT_TRUE(w[0].turns.empty());
                   EXPECT_TRUE(w[0].events.empty());
                   EXPECT_FLOAT_EQ(w[0].xs.back(), -800);
                 }},
        WalkCase{"NoCamera", "without a current UI camera nothing walks",
                 [](AnimalControllerTest& scene) {
                   // The animal has its normal speed, so only the camera can be what holds it at
                   // its starting x.
                   scene.SwitchTheCameraOff();
                   scene.Animal("Blind", -800, kSpeed, nullptr);
                 },
                 300,
                 [](const std::vector<Walk>& w) {
                   EXPECT_TRUE(w[0].turns.empty());
                   EXPECT_FLOAT_EQ(w[0].xs.back(), -800);
                 }}),
    [](const ::testing::TestParamInfo<WalkCase>& param) { return std::string(param.param.name); });

// Only the height returns to the -200 the animal was placed at; x and z keep their new values.
// Speed 0 keeps walking from changing x meanwhile.
TEST_F(AnimalControllerTest, DoResetPutsTheLocalHeightBackOneFrameLater) {
  AnimalController& animal = Animal("Hopper", 0, 0, nullptr);
  Step();
  animal.transform().SetLocalPosition({12, 40, 3});
  animal.DoReset();
  // Right after the call the height is still the changed one, since the reset takes effect during
  // the next step.
  EXPECT_FLOAT_EQ(animal.transform().localPosition().y, 40);
  Step();
  EXPECT_EQ(animal.transform().localPosition(), (engine::Vec3{12, -200, 3}));
}

}  // namespace
