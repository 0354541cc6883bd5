// An animator's states switching the frames and the alpha of the engine's own picture components:
// UI sprites, UI textures and world sprites.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_atlas.h"
#include "engine/testing/world.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"

namespace {

using engine::AnimatorController;
using engine::Color;

constexpr float kFrame = 0.125f;  // one sprite frame at 8 frames a second
// The order matters: the first name is the picture each component starts with, and the position
// gives each picture its own width in the atlas.
const std::vector<std::string> kNames = {"sheep/idle", "sheep/walk_0", "sheep/walk_1", "sheep/walk_2"};

std::shared_ptr<const engine::TextureAtlas> SheepAtlas() {
  std::vector<engine::AtlasSource> sources;
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // The widths run from 10 to 13, so a frame can be told from the others by its size and a
    // component that kept the old rectangle would be caught.
    sources.push_back({kNames[i], engine::Image(10 + static_cast<int>(i), 20), std::nullopt});
  }
  return engine::TextureAtlas::Create(engine::Atlas::Pack(std::move(sources), "sheep"));
}

// Idle <-Walk-> Walk, and from any state the trigger "Hide" fades the sheep out over 0.5 s.
std::shared_ptr<AnimatorController> SheepController() {
  auto c = std::make_shared<AnimatorController>("sheep");
  // Walk is a bool and holds until it is changed, while Hide is a trigger, set once to start the
  // fade.
  c->AddBool("Walk").AddTrigger("Hide");
  auto& base = c->AddLayer();
  base.AddSpriteState("Idle", {"sheep/idle"}, 8).AddTransition("Walk").If("Walk");
  base.AddSpriteState("Walk", {"sheep/walk_0", "sheep/walk_1", "sheep/walk_2"}, 8)
      .AddTransition("Idle")
      .IfNot("Walk");
  auto fade = std::make_shared<engine::AnimationClip>("hide");
  // The curve falls in a straight line from 1 to 0, so each step of 0.125 s takes away a quarter.
  fade->SetCurve("", "alpha", {{0, 1}, {0.5f, 0}});
  // The clip also names its picture at time 0, so the sheep fades out standing still even when it
  // was walking.
  fade->SetStringCurve("", "spriteName", {{0, "sheep/idle"}});
  base.AddState("Hide", fade);
  // The transition belongs to no single state, so the fade can begin from Idle and from Walk
  // alike.
  base.AddAnyStateTransition("Hide").If("Hide");
  return c;
}

// What a picture component shows: the name of its frame, its alpha, and its tint's red.
struct Shown {
  std::string frame;
  float alpha;
  float red;
};

// One kind of picture under test. The reader that add returns keeps a reference to the new
// component, so it may be used only while the object is alive.
struct Kind {
  const char* name;
  // Adds the component to `object`, showing the first frame; returns how to read it.
  std::function<std::function<Shown()>(engine::Object& object)> add;
};

}  // namespace

TEST(AnimatedSprites, AnAnimatorSwitchesFramesAndFadesEveryKindOfPicture) {
  const auto atlas = SheepAtlas();
  std::vector<engine::TexturePtr> pictures;
  // Each texture has the name of the frame it stands for, so the picture shown can be read back by
  // name as with the other kinds.
  for (const auto& name : kNames) pictures.push_back(engine::Texture::Create(engine::Image(8, 8), name));

  const Kind kinds[] = {
      {"UISprite",
       [&](engine::Object& o) -> std::function<Shown()> {
         auto& sprite = o.AddComponent<engine::UISprite>();
         sprite.SetAtlas(atlas);
         sprite.SetSpriteName("sheep/idle");
         sprite.SetColor({0.5f, 1, 1, 1});
         sprite.SetDimensions(60, 40);
         return [&sprite] {
           EXPECT_TRUE(sprite.frame().has_value()) << sprite.spriteName();
           // The frames differ in width, but the widget was given 60 by 40 and must not take on
           // the size of each new frame.
           EXPECT_EQ(sprite.width(), 60) << "the size stays";
           return Shown{sprite.spriteName(), sprite.alpha(), sprite.color().r};
         };
       }},
      {"UITexture",
       [&](engine::Object& o) -> std::function<Shown()> {
         auto& texture = o.AddComponent<engine::UITexture>();
         for (const auto& p : pictures) texture.animationFrames.push_back({p->name(), p});
         texture.SetMainTexture(pictures[0]);
         texture.SetColor({0.5f, 1, 1, 1});
         texture.SetDimensions(60, 40);
         return [&texture] {
           const engine::TexturePtr shown = texture.mainTexture();
           EXPECT_EQ(texture.width(), 60) << "the size stays";
           return Shown{shown ? shown->name() : "<none>", texture.alpha(), texture.color().r};
         };
       }},
      {"SpriteRenderer",
       [&](engine::Object& o) -> std::function<Shown()> {
         auto& sprite = o.AddComponent<engine::SpriteRenderer>();
         sprite.SetSprite(atlas, "sheep/idle");
         sprite.color = {0.5f, 1, 1, 1};
         return [&sprite, atlas] {
           // Unlike the UI kinds, a world sprite reports the size of its frame, so both texture
           // and width must follow the name.
           EXPECT_EQ(sprite.texture(), atlas->Find(sprite.spriteName())->texture);
           EXPECT_EQ(sprite.pixelSize().x, static_cast<float>(atlas->Find(sprite.spriteName())->rect.width));
           return Shown{sprite.spriteName(), sprite.color.a, sprite.color.r};
         };
       }},
  };

  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    // Each step of the world lasts exactly one sprite frame, so every step moves a walking sheep
    // on by one picture.
    engine::testing::World world{kFrame};
    engine::Object& sheep = world.CreateObject("Sheep");
    const auto read = kind.add(sheep);
    auto& animator = sheep.AddComponent<engine::Animator>();
    animator.SetController(SheepController());
    std::vector<std::string> frames;
    auto frame = [&] {
      world.Step();
      frames.push_back(read().frame);
    };

    frame();
    animator.SetBool("Walk", true);
    // Four steps for three walking frames show the loop: walk_0, walk_1, walk_2 and walk_0 again.
    // Both changes of the bool take effect in the very next step.
    for (int i = 0; i < 4; ++i) frame();
    animator.SetBool("Walk", false);
    frame();
    EXPECT_EQ(frames, (std::vector<std::string>{"sheep/idle", "sheep/walk_0", "sheep/walk_1", "sheep/walk_2",
                                                "sheep/walk_0", "sheep/idle"}));
    EXPECT_FLOAT_EQ(read().alpha, 1);

    // The sheep walks again first, so the fade starts from Walk and the idle picture at the end
    // can only come from the fade's own clip.
    animator.SetBool("Walk", true);
    frame();
    animator.SetTrigger("Hide");
    std::vector<float> alphas;
    for (int i = 0; i < 5; ++i) {
      world.Step();
      alphas.push_back(read().alpha);
    }
    EXPECT_EQ(read().frame, "sheep/idle");
    // The first step shows the clip at time 0, still at alpha 1, and the fifth reaches 0.5 s.
    // These values are exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(alphas, (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0}));
    // Each kind was given a red of 0.5 at the start. A fade that wrote the whole colour would have
    // lost it.
    EXPECT_FLOAT_EQ(read().red, 0.5f) << "an alpha curve leaves the tint alone";
    EXPECT_EQ(world.log().Count(engine::log::Level::Warning), 0);
  }
}

TEST(AnimatedSprites, AFrameThatCannotBeFoundLeavesThePictureAndIsReportedOnce) {
  engine::testing::World world{kFrame};
  // The clip is sampled directly here, without an animator, so the test chooses each time itself.
  auto clip = engine::AnimationClip::SpriteFrames("blink", {"eye/open", "eye/shut"}, 8);

  engine::Object& eye = world.CreateObject("Eye");
  auto& texture = eye.AddComponent<engine::UITexture>();
  const engine::TexturePtr open = engine::Texture::Create(engine::Image(4, 4), "eye/open");
  // Only the open eye is given to the component, so the clip's other frame has nothing to be found
  // in.
  texture.animationFrames.push_back({"eye/open", open});
  engine::Object& lamp = world.CreateObject("Lamp");
  auto& lampSprite = lamp.AddComponent<engine::SpriteRenderer>();
  const engine::TexturePtr glow = engine::Texture::Create(engine::Image(4, 4), "glow");
  // The lamp has a picture but no atlas, so neither of the clip's names can be found for it.
  lampSprite.SetTexture(glow);

  for (int frame = 0; frame < 6; ++frame) {
    clip->SampleAnimation(eye, static_cast<float>(frame) * kFrame);
    clip->SampleAnimation(lamp, static_cast<float>(frame) * kFrame);
  }
  EXPECT_EQ(texture.mainTexture(), open) << "the open eye stays up while the shut one is missing";
  EXPECT_EQ(lampSprite.texture(), glow) << "a world sprite without an atlas draws on as it was";
  // Six samples each leave one warning for each object. The lamp's names eye/open, the first frame
  // it was asked for, and the later failures add nothing to the log.
  EXPECT_EQ(world.log().Count(engine::log::Level::Warning), 2);
  EXPECT_TRUE(world.log().Contains(engine::log::Level::Warning,
                                   "UITexture on 'Eye' has no animation frame 'eye/shut'"));
  EXPECT_TRUE(world.log().Contains(engine::log::Level::Warning,
                                   "SpriteRenderer on 'Lamp' has no atlas to find 'eye/open' in"));
}
