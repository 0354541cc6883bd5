#pragma once
// One picture of finding the listed objects: a sprite of the activity's atlas ("bad/N" or "good/N") on a
// widget that fades in and out. Row pictures take taps; the side list's only show what to look for.

#include <string_view>

#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"

namespace a_8_2_2::Interface {

// On an object with a plain widget (whose alpha fades the picture), the sprite below it and, when it
// takes taps, a 2D collider. Invisible and untappable from its creation on.
class Element : public engine::Cloneable<Element, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_8_2_2.Interface.Element";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UIWidget> elementWidget;
  engine::Handle<engine::UISprite> sprite;
  bool clickeable = false;

  engine::Event<Element&> OnElementClicked;

  // The number of the picture shown; 0 while it shows none.
  int ElementId() const { return elementId; }
  bool ColliderEnabled() const;

  // Shows the picture of that number from `spriteName`; 0 shows none.
  void SetPicture(int id, std::string_view spriteName);
  // To alpha 0 when `fade`, else to 1, over 0.5 s.
  void FadeElement(bool fade);
  // Takes no more taps and fades out.
  void DisableElement();
  void EnableCollider(bool enabled);

  // The toolkit's click.
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  int elementId = 0;
};

}  // namespace a_8_2_2::Interface
