#pragma once
// One picture slot of odd one out: a picture on a tinted background, free (identifier 0) or holding
// one of the set's nine pictures; a tap reports the slot to the activity.

#include <string_view>

#include "engine/events/event.h"
#include "engine/math/math.h"
#include "engine/messages/message.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_8_1_3::Interface {

// On an object with a plain widget (whose alpha fades the slot), a 2D collider and the two pictures
// below it. Invisible and untappable from its creation on.
class Image : public engine::Cloneable<Image, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_8_1_3.Interface.Image";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UITexture> myImage;
  engine::Handle<engine::UISprite> background;
  engine::Color defaultColor = engine::Color::White();
  engine::Color okColor = engine::Color::White();
  engine::Color wrongColor = engine::Color::White();
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  engine::Event<Image&> OnImageSelected;

  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  // This slot holds the odd picture.
  bool Different() const { return different; }
  // The texture id shown; 0 when the slot is free.
  int Identifier() const { return identifier; }
  engine::Color BackgroundColor() const;
  bool ColliderEnabled() const;

  // Free again, without the odd picture, its hint hidden.
  void ResetImage();
  // Holds the picture of that id at its pixel size, on the default background, and takes taps.
  void SetImage(int id, const engine::TexturePtr& texture, bool value);
  void SetColor(bool value);
  void ResetColor();
  void Show();
  void Hide();
  void EnableCollider(bool enabled);

  // The toolkit's click.
  void OnClick() { OnImageSelected.Raise(*this); }

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void SetBackground(engine::Color colour);

  bool different = false;
  int identifier = 0;
};

}  // namespace a_8_1_3::Interface
