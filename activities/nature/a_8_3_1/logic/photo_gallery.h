#pragma once
// The album's strip: a thumbnail per photo from a pool, in a scroll view moved by two held arrows, and
// the frame that shows the photo last tapped.

#include <string>
#include <string_view>
#include <vector>

#include "activities/nature/a_8_3_1/logic/frame.h"
#include "engine/events/event.h"
#include "engine/render/texture.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_texture.h"
#include "foundation/pools/pooleable_typed_behaviour.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/interface/arrows_controller.h"
#include "framework/interface/ui_button.h"
#include "framework/interface/ui_tutorial_item.h"
#include "framework/logic/activity.h"

namespace a_8_3_1::Logic {

// One of the two arrows of the strip.
class SliderButton : public engine::Cloneable<SliderButton, Common::Interface::Arrow> {
 public:
  static constexpr std::string_view kTypeName = "a_8_3_1.Logic.SliderButton";
  std::string_view TypeName() const override { return kTypeName; }
};

// A thumbnail: its tap raises OnSelected.
class PhotoGalleryItem : public engine::Cloneable<PhotoGalleryItem, Common::Interface::UIButton> {
 public:
  static constexpr std::string_view kTypeName = "a_8_3_1.Logic.PhotoGalleryItem";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene value: the thumbnail's texture widget, with a StretchTexture beside it.
  engine::Handle<engine::UITexture> uiTexture;

  // Stores the photo, shows it and stretches it into the thumbnail's box.
  void Init(const engine::TexturePtr& picture);
  const engine::TexturePtr& Texture() const { return texture; }

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  engine::Handle<StretchTexture> stretch;
  engine::TexturePtr texture;
};

// On an object that also carries the ArrowsController of the two arrows, added before it: that is the
// hold-to-scroll logic this strip scrolls by. Both arrows stay off until one frame after the photos
// have been laid out.
class PhotoGallery : public PooleableTypedBehaviour<PhotoGalleryItem> {
 public:
  static constexpr std::string_view kTypeName = "a_8_3_1.Logic.PhotoGallery";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kCountVar = "photoCount";
  static constexpr std::string_view kNameSuffix = " - Creator";

  // Scene values.
  engine::Handle<Common::Logic::Activity> activity;
  engine::Handle<SliderButton> prevButton;
  engine::Handle<SliderButton> nextButton;
  engine::Handle<engine::UIGrid> grid;
  engine::Handle<engine::UIScrollView> scrollView;
  engine::Handle<Common::Interface::ArrowsController> arrows;
  engine::Handle<Frame> frame;
  engine::Handle<Common::Interface::UITutorialItem> tutorialItem;

  Common::Logic::Activity* Activity() const { return activity.Get(); }
  float CurrentScrollAmount() const;
  // "01 - Creator" for the first photo.
  static std::string ItemName(int number);

  // One thumbnail per photo; the frame shows the first; the layout a frame later.
  void Init();
  void OnButtonPrev(engine::Object& sender, bool pressed);
  void OnButtonNext(engine::Object& sender, bool pressed);
  void Rewind();
  void Forward();

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  // Makes the pool and switches both arrows off.
  void Awake() override;

 private:
  void OnItemSelected(PhotoGalleryItem& item);
  engine::Routine DelayReposition();

  std::vector<engine::ScopedConnection> selections_;
};

}  // namespace a_8_3_1::Logic
