#pragma once
// The windows of related pictures: a texture widget faded in and out. The big window shows the set's
// main picture; each small window cycles through its five pictures from a question mark.

#include <string_view>
#include <vector>

#include "engine/events/event.h"
#include "engine/messages/message.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/ui_tutorial_item.h"

namespace a_8_3_3::Logic {
class Activity_8_3_3;
}

namespace a_8_3_3::Interface {

// Invisible (alpha 0) from its creation until ShowTexture.
class AlphaController : public engine::Cloneable<AlphaController, engine::Behaviour> {
 public:
  static constexpr std::string_view kTypeName = "a_8_3_3.Interface.AlphaController";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr float kFadeTime = 0.5f;

  // Scene value.
  engine::Handle<engine::UITexture> myTexture;

  void ShowTexture();
  void HideTexture();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  // Shows the picture at its pixel size.
  void Display(const engine::TexturePtr& picture);
};

class BigWindow : public engine::Cloneable<BigWindow, AlphaController> {
 public:
  static constexpr std::string_view kTypeName = "a_8_3_3.Interface.BigWindow";
  std::string_view TypeName() const override { return kTypeName; }

  // The right picture of each small window, in window order.
  const std::vector<int>& RelatedImages() const { return relatedImages; }
  void ResetWindow() { relatedImages.clear(); }
  void SetTexture(const engine::TexturePtr& picture) { Display(picture); }
  void AddRelatedImage(int id) { relatedImages.push_back(id); }

 private:
  std::vector<int> relatedImages;
};

// On an object with a 2D collider and an audio source with the tap sound. It takes taps whenever the
// activity lets the windows be tapped: once the first set is laid out, and never during a change of
// set.
class SmallWindow : public engine::Cloneable<SmallWindow, AlphaController> {
 public:
  static constexpr std::string_view kTypeName = "a_8_3_3.Interface.SmallWindow";
  std::string_view TypeName() const override { return kTypeName; }

  struct Image {
    engine::TextureRef tex;
    int id = 0;
    engine::TexturePtr Tex() const { return tex.lock(); }
    int Id() const { return id; }
  };

  // Scene values.
  engine::Handle<Logic::Activity_8_3_3> activity;
  int index = 0;  // its position among the activity's small windows
  engine::TextureRef question;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  engine::Event<SmallWindow&> OnClickedWindow;

  int Index() const { return index; }
  Common::Interface::UITutorialItem* TutorialItem() const { return tutorialItem.Get(); }
  int CurrentImg() const { return currentImg; }
  int CurrentTextureId() const { return currentTextureId; }
  const std::vector<Image>& TexturesList() const { return texturesList; }
  bool ColliderEnabled() const;

  // The question mark alone, shown.
  void ResetWindow();
  void AddImage(const engine::TexturePtr& tex, int id);
  // The question mark again; its picture stays its answer until the next tap.
  void ShowQuestion();

  // The toolkit's click: the tap sound, the next of its five pictures (after the fifth the first), then
  // OnClickedWindow.
  void OnClick();

  const engine::MessageTable& Messages() const override;
  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::vector<Image> texturesList;
  int currentImg = 0;
  int currentTextureId = 0;
};

}  // namespace a_8_3_3::Interface
