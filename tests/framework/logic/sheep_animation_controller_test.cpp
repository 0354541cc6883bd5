// A character's animations played by number, independently of each other.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/image/image.h"
#include "engine/log/log.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/testing/world.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/sheep_animation_controller.h"
#include "framework/interface/ui_texture_animation.h"

namespace {

using Common::Interface::UITextureAnimation;
using Common::Logic::SheepAnimationController;

// One object with a texture widget, three animations of three pictures each and the controller
// that finds them. Each test makes its own, so no playing state or log entry passes between tests.
class Sheep {
 public:
  Sheep() {
    // Numbers and pictures are assigned after each AddComponent, so the scope must stay open until
    // the object is complete.
    engine::World::BuildScope scope(world.world());
    engine::Object& o = world.CreateObject("Sheep");
    o.AddComponent<engine::UITexture>();
    // The number 1 appears twice on purpose: lookups by number must settle on the first, and
    // animations[2] can be reached only through the vector.
    for (int id : {0, 1, 1}) {
      auto& animation = o.AddComponent<UITextureAnimation>();
      animation.id = id;
      for (int i = 0; i < 3; ++i) {
        // The vector owns the pictures for the sheep's lifetime and gives the tests something to
        // compare with: animation n has the entries from 3n to 3n + 2.
        pictures.push_back(engine::Texture::Create(engine::Image(1, 1)));
        animation.textures.push_back(pictures.back());
      }
      animations.push_back(&animation);
    }
    controller = &o.AddComponent<SheepAnimationController>();
  }

  engine::testing::World world;
  std::vector<engine::TexturePtr> pictures;
  std::vector<UITextureAnimation*> animations;
  SheepAnimationController* controller = nullptr;
};

// The list holds all three animations, duplicates included, while Get returns the first match or
// null.
TEST(SheepAnimationController, FindsTheAnimationsOnItsObjectByNumber) {
  Sheep sheep;
  EXPECT_EQ(sheep.controller->animations.size(), 3u);
  EXPECT_EQ(sheep.controller->Get(0), sheep.animations[0]);
  EXPECT_EQ(sheep.controller->Get(1), sheep.animations[1]) << "the first with that number";
  EXPECT_EQ(sheep.controller->Get(7), nullptr);
}

TEST(SheepAnimationController, PlaysOneAndLeavesTheOthersAlone) {
  Sheep sheep;
  sheep.controller->Play(0, true, true);
  sheep.controller->Play(1, true, true);
  sheep.world.RunFor(0.2f);
  EXPECT_TRUE(sheep.controller->IsPlaying(0));
  EXPECT_TRUE(sheep.controller->IsPlaying(1));
  // It shares number 1 with the animation just started, yet stays still, because Play acts on the
  // first match only.
  EXPECT_FALSE(sheep.animations[2]->IsPlaying());

  sheep.controller->Stop(1, true);
  EXPECT_FALSE(sheep.controller->IsPlaying(1));
  EXPECT_TRUE(sheep.controller->IsPlaying(0));
  sheep.controller->Pause(0);
  EXPECT_FALSE(sheep.controller->IsPlaying(0));

  sheep.controller->Play(0, false, false);
  sheep.controller->Play(1, false, false);
  // Without a number, Stop reaches every animation; the flag is its only argument.
  sheep.controller->Stop(false);
  for (auto* animation : sheep.animations) EXPECT_FALSE(animation->IsPlaying());
}

TEST(SheepAnimationController, PlayTakesTheAnimationsOwnPictures) {
  Sheep sheep;
  auto* target = sheep.animations[0]->target.Get();
  const auto other = engine::Texture::Create(engine::Image(2, 2));
  // Pictures handed straight to the animation show at once, with no frame run. The controller's
  // Play must then go back to the component's own list, whose first picture is pictures[0].
  sheep.animations[0]->Play(true, true, {other, other});
  EXPECT_EQ(target->mainTexture(), other);
  sheep.controller->Play(0, true, true);
  EXPECT_EQ(target->mainTexture(), sheep.pictures[0]);
}

TEST(SheepAnimationController, AnUnknownNumberDoesNothingButWarn) {
  Sheep sheep;
  sheep.controller->Play(5, true, true);
  sheep.controller->Stop(5, true);
  sheep.controller->Pause(5);
  EXPECT_FALSE(sheep.controller->IsPlaying(5));
  for (auto* animation : sheep.animations) EXPECT_FALSE(animation->IsPlaying());
  int warnings = 0;
  for (const auto& entry : sheep.world.log().Entries()) {
    if (entry.level == engine::log::Level::Warning) ++warnings;
  }
  // Play, Stop and Pause warn once each; IsPlaying answers false for an unknown number without
  // logging.
  EXPECT_EQ(warnings, 3);
}

}  // namespace
