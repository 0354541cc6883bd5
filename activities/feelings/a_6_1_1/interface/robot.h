#pragma once
// A feeling robot: the picture on its screen, the code of the feeling it shows, and the word and clip
// that name it. Beside a drop target on the same object, which takes faces while its collider is on.

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_texture.h"

namespace a_6_1_1::Interface {

class Robot : public engine::Cloneable<Robot, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_6_1_1.Interface.Robot";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;

  // Scene value: the picture on the robot's screen.
  engine::Handle<engine::UITexture> myTexture;

  int Code() const { return code; }
  const std::string& Expression() const { return expression; }
  const std::shared_ptr<engine::AudioClip>& ExpressionClip() const { return expressionClip; }
  // Whether a picture was given to it.
  bool HasPicture() const { return given; }

  // Collider on or off; off hides the picture at once, on fades it in over half a second.
  void EnableRobot(bool enabled);
  void SetRobot(int feeling, engine::TexturePtr texture, std::string word,
                std::shared_ptr<engine::AudioClip> clip);

  void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(myTexture); }

 protected:
  void Awake() override;

 private:
  int code = 0;
  std::string expression;
  std::shared_ptr<engine::AudioClip> expressionClip;
  engine::TweenRef fading;
  bool given = false;
};

}  // namespace a_6_1_1::Interface
