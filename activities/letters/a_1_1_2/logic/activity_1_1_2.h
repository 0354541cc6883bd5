#pragma once
// Activity 1.1.2, the initial vowel projector: a projector lights its screen and shows pictures one by
// one; the child may hear the word and taps the vowel it begins with. The vowel's name is said, then a
// wrong one is marked for 2 s, and a right one shows the word in the vowel's colour while the flock
// jumps, before the next picture. Every picture shown once completes a cycle; it never leaves.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/letters/a_1_1_2/datamodel/images_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/math.h"
#include "engine/scene/handle.h"
#include "engine/time/routine.h"
#include "engine/ui/ui_texture.h"
#include "engine/ui/ui_widget.h"
#include "foundation/ui/stretch_texture.h"
#include "framework/interface/text_case_switcher.h"
#include "framework/interface/ui_locution_button.h"
#include "framework/interface/ui_multiple_label.h"
#include "framework/logic/activity.h"

namespace a_1_1_2::Interface {
class VowelsController;
}

namespace a_1_1_2::Logic {

// Timing from the data's arrival: 3 s dark, then the whirr while the screen and the buttons fade in
// over 2 s, and the first picture 2 s later. The projector's sounds play on `audioSource`, under the
// activity's second child.
class Activity_1_1_2 : public Common::Logic::Activity {
 public:
  static constexpr std::string_view kTypeName = "a_1_1_2.Logic.Activity_1_1_2";
  std::string_view TypeName() const override { return kTypeName; }

  static constexpr std::string_view kDataRoot = "film_images";
  static constexpr float kDarkTime = 3;
  static constexpr float kLightTime = 2;
  static constexpr float kFirstPictureWait = 2;

  // Scene values.
  engine::Handle<Common::Interface::TextCaseSwitcher> caseSwitcher;
  engine::Handle<engine::UIWidget> textBox;
  engine::Handle<engine::UIWidget> Buttons;
  engine::Handle<engine::UIWidget> Screen;
  std::vector<engine::Color> VowelsColors;  // entry v − 1 for vowel v
  engine::Handle<Interface::VowelsController> vowelsController;
  engine::Handle<Common::Interface::UILocutionButton> locutionButton;
  std::shared_ptr<engine::AudioClip> cameraSound;
  std::shared_ptr<engine::AudioClip> imageSound;
  engine::Handle<engine::AudioSource> audioSource;
  engine::Handle<engine::UITexture> screenImage;
  engine::Handle<Common::Interface::UIMultipleLabel> textImage;

  const std::vector<DataModel::ImageData>& ImageList() const { return imageList; }
  // The picture on screen; -1 before the first.
  int CurrentImage() const { return currentImage; }
  const DataModel::ImageData* Current() const;

  // The next picture, drawn among those not shown in this cycle; when all have been, the activity is
  // completed and a new cycle starts.
  void SelectImage();
  // The word in the case the vowels show.
  void ChangeTextSize();
  engine::Color VowelColor(int vowelId) const;

  void DoReset() override {}
  void Validate() override {}
  void OnActivityLoaded() override;

  void VisitReferences(engine::ReferenceVisitor& visitor) override;

 protected:
  void Awake() override;

 private:
  void OnData(DataModel::ImagesData pictures);
  std::string Refusal(const DataModel::ImagesData& pictures) const;
  bool CheckAllCompleted() const;
  void ResetLists();
  engine::Routine StartProjection();
  void ShowScreenAndButtons();
  engine::Routine Wait();

  engine::Handle<StretchTexture> stretchImage;
  std::vector<DataModel::ImageData> imageList;
  int currentImage = -1;
  bool isFirst = true;
};

}  // namespace a_1_1_2::Logic
