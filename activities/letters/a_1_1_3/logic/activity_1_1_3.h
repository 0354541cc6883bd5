#pragma once
// Activity 1.1.3, the picture tablet: a picture book on a tablet, one picture and its word a page, the
// pages turned with the tablet's arrows in an order shuffled on each visit; the speak button says the
// page's word. Every page shown once completes the activity; it never leaves by itself.

#include <memory>
#include <string_view>
#include <vector>

#include "activities/letters/a_1_1_3/datamodel/images_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/handle.h"
#include "engine/ui/ui_texture.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_locution_button.h"
#include "framework/interface/ui_multiple_label.h"
#include "framework/logic/activity.h"

namespace a_1_1_3::Logic {

class Tablet;

// The page-turn sound plays on `effects`, a source under the activity's second child, so that the help
// dialog silences it with the other effects.
class Activity_1_1_3 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_1_1_3.Logic.Activity_1_1_3";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kDataRoot = "tablet_images";
  static constexpr std::string_view kTextSizeVar = "textsize";

  // Scene values.
  engine::Handle<Common::Interface::TextCaseSwitcher> caseSwitcher;
  std::shared_ptr<engine::AudioClip> changeimageAudio;
  engine::Handle<engine::AudioSource> effects;
  engine::Handle<Common::Interface::UILocutionButton> locutionButton;
  engine::Handle<engine::UITexture> screenImage;
  engine::Handle<Common::Interface::UIMultipleLabel> textImage;
  engine::Handle<Tablet> tablet;

  // 0 until the data has arrived.
  int ImageListCount() const { return imagelistCount; }
  // The pages, in the order of this visit.
  const std::vector<DataModel::ImageData>& ImageList() const { return imageList; }
  const std::vector<int>& SeenImages() const { return seenImages; }

  // Shows a page: the turn sound, its picture, its word and its clip on the speak button; then the page
  // counts as seen. Before the data, or for no page, it logs "Items not set" and shows nothing.
  void SelectImage(int imageIndex);
  // Records a page shown; once every page has been, each one shown marks the activity completed.
  void SetImageSeen(int imageIndex);

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 private:
  void OnData(DataModel::ImagesData pages);
  // What the pages lack for the scene to show them; empty when they can be played.
  std::string Refusal(const DataModel::ImagesData& data) const;

  std::vector<DataModel::ImageData> imageList;
  int imagelistCount = 0;
  std::vector<int> seenImages;
};

}  // namespace a_1_1_3::Logic
