#pragma once
// One picture of a listen-and-pick round: it fades in with a texture id, takes taps while its collider
// is on, and wipes in its right or wrong mark.

#include <string_view>

#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_1_2_3::Logic {

class Activity_1_2_3;

// Its object carries the collider; `root` fades everything the item shows; `ok` and `wrong` are filled
// sprites whose fill wipes them in and out.
class ImageItem : public engine::Cloneable<ImageItem, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_1_2_3.Logic.ImageItem";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;
  static constexpr float kWipeTime = 0.25f;

  // Scene values.
  engine::Handle<engine::UIWidget> root;
  engine::Handle<engine::UITexture> texture;
  engine::Handle<engine::UISprite> ok;
  engine::Handle<engine::UISprite> wrong;
  engine::Handle<engine::Collider2D> itemCollider;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  engine::Event<ImageItem&> OnSelected;

  int Id() const { return id; }
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);

  // Shows texture `textureId` and fades in; in the first round the right picture becomes the next
  // hint of the activity's tutorial.
  void Show(Activity_1_2_3& activity, int textureId, bool enableOnFinish);
  void Hide();
  void SetOk();
  void SetWrong();
  // The wrong mark wipes out again.
  void HideState();
  // Both marks off, unfilled, their tweens killed.
  void DoReset();
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Wipe(engine::UISprite& mark, float fill);

  int id = 0;
};

}  // namespace a_1_2_3::Logic
