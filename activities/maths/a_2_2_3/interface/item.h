#pragma once
// One picture of the odd-one-out row: it fades in showing a picture number, takes taps while its
// collider is on, and tells the activity when it is tapped.

#include <string_view>

#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_2_2_3::Logic {
class Activity_2_2_3;
}

namespace a_2_2_3::Interface {

// Its object carries the collider; `root` is the widget whose alpha shows or hides the item.
class Item : public engine::Cloneable<Item, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_2_2_3.Interface.Item";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float animTime = 0.5f;

  // Scene values.
  engine::Handle<engine::UIWidget> root;
  engine::Handle<engine::UITexture> texture;
  engine::Handle<engine::Collider2D> itemCollider;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  engine::Event<Item&> OnSelected;

  int Id() const { return id; }
  bool IsEnabled() const;
  void SetIsEnabled(bool enabled);

  // Shows picture `pictureId` and fades in over 0.5 s; the collider goes on at the end when asked. In
  // the first round the odd picture's hint shows.
  void Show(Logic::Activity_2_2_3& activity, int pictureId, bool enableOnFinish);
  // Fades out over 0.5 s; the collider stays as it is.
  void Hide();
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Hidden (alpha 0) from its creation on.
  void Awake() override;
  void Start() override;

 private:
  int id = 0;
};

}  // namespace a_2_2_3::Interface
