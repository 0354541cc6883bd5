/*
 * Loads the pictures, refuses data it can't play, and then runs the projector from darkness to the
 * first picture. OnData prepares the buttons and starts a chain in which each step starts the
 * next: StartProjection waits, ShowScreenAndButtons fades the panels in, and Wait selects the
 * first picture and switches the buttons on. From then on the vowels controller calls SelectImage
 * after each right answer. The completed marks in imageList decide which pictures are still to
 * come.
 */
#include "activities/letters/a_1_1_2/logic/activity_1_1_2.h"

#include <string>
#include <utility>

#include "activities/letters/a_1_1_2/interface/change_vowels.h"
#include "activities/letters/a_1_1_2/interface/vowels_controller.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "engine/scene/object.h"
#include "foundation/ui/ui_extensions.h"
#include "framework/logic/activity_language.h"

namespace a_1_1_2::Logic {

void Activity_1_1_2::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(caseSwitcher);
  visitor(textBox);
  visitor(Buttons);
  visitor(Screen);
  visitor(vowelsController);
  visitor(locutionButton);
  visitor(audioSource);
  visitor(screenImage);
  visitor(textImage);
  visitor(stretchImage);
}

void Activity_1_1_2::Awake() {
  Activity::Awake();
  // The component that fits the picture sits on the same object as the picture; it is found once
  // here and used for each new texture.
  if (const auto* picture = screenImage.Get())
    stretchImage = picture->object().GetComponent<StretchTexture>();
}

const DataModel::ImageData* Activity_1_1_2::Current() const {
  // Covers an index outside the list, so callers get null instead of a bad element.
  if (currentImage < 0 || currentImage >= static_cast<int>(imageList.size())) return nullptr;
  return &imageList[static_cast<std::size_t>(currentImage)];
}

void Activity_1_1_2::OnActivityLoaded() {
  const engine::Handle<Activity_1_1_2> self(this);
  // The callback holds a handle, so data arriving after the activity is destroyed is dropped.
  LoadCustomData<DataModel::ImagesData>(std::string(kDataRoot), [self](DataModel::ImagesData pictures) {
    if (auto* activity = self.Get()) activity->OnData(std::move(pictures));
  });
}

// Answers the first problem found, or an empty string when the data will do. It checks what
// SelectImage and PlayName look up later: audio "1" to "5" for the names, then a texture, an audio
// and a text in the current language for each picture. A vowelid of 6, for instance, is refused,
// as no button or colour goes with it.
std::string Activity_1_1_2::Refusal(const DataModel::ImagesData& pictures) const {
  if (pictures.items.empty()) return "no <image>";
  for (int vowel = 1; vowel <= 5; ++vowel) {
    if (audios.find(std::to_string(vowel)) == audios.end()) {
      return "no audio \"" + std::to_string(vowel) + "\" for the name of vowel " + std::to_string(vowel);
    }
  }
  const std::string language = Common::Logic::AppLanguage(*this);
  for (const DataModel::ImageData& image : pictures.items) {
    const std::string entry = "<image id=\"" + image.id + "\">";
    if (image.vowelid < 1 || image.vowelid > 5) {
      return entry + " has vowelid=\"" + std::to_string(image.vowelid) + "\", not 1 to 5";
    }
    if (textures.find(image.id) == textures.end()) return entry + " has no texture of its id";
    if (audios.find(image.id) == audios.end()) return entry + " has no audio of its id";
    if (image.text[language].empty()) return entry + " has no text in " + language;
  }
  return {};
}

void Activity_1_1_2::OnData(DataModel::ImagesData pictures) {
  if (const std::string refusal = Refusal(pictures); !refusal.empty()) {
    engine::log::Error("Activity_1_1_2: config.xml <" + std::string(kDataRoot) + ">: " + refusal);
    // Nothing has been stored or started at this point, so refused data never reaches the
    // projection.
    Return();
    return;
  }
  imageList = std::move(pictures.items);
  if (auto* controller = vowelsController.Get()) {
    controller->Init();
    // The case button shows the starting case; it keeps that picture afterwards.
    if (auto* button = controller->changeVowels.Get()) button->Init();
    // Must follow Init, which fills the list of vowels this call walks; before it, the vowels
    // would keep their colliders as they were. The buttons stay off until the first picture is up.
    controller->ChangeColliders(false);
  }
  StartCoroutine("StartProjection", StartProjection());
}

engine::Routine Activity_1_1_2::StartProjection() {
  co_await engine::WaitSeconds(kDarkTime);
  ShowScreenAndButtons();
}

// The two panels fade in together over the same time, but only the screen's fade carries the chain
// on.
void Activity_1_1_2::ShowScreenAndButtons() {
  if (auto* source = audioSource.Get()) {
    source->SetClip(cameraSound);
    source->Play();
  }
  if (auto* panel = Buttons.Get()) {
    UIExtensions::Animate(*panel, kLightTime,
                          {.prop = engine::Prop::Alpha, .value = 1.f, .ease = engine::Ease::Linear});
  }
  if (auto* panel = Screen.Get()) {
    const engine::Handle<Activity_1_1_2> self(this);
    UIExtensions::Animate(
        *panel, kLightTime,
        {.prop = engine::Prop::Alpha, .value = 1.f, .ease = engine::Ease::Linear, .onComplete = [self] {
           if (auto* activity = self.Get()) activity->StartCoroutine("Wait", activity->Wait());
         }});
  }
}

engine::Routine Activity_1_1_2::Wait() {
  co_await engine::WaitSeconds(kFirstPictureWait);
  SelectImage();
  // Switched on after SelectImage, so that the first tap already has a correct vowel to be
  // compared with.
  if (auto* controller = vowelsController.Get()) controller->ChangeColliders(true);
}

// Only the value 1 counts as shown. An empty list would count as complete, which is why
// SelectImage tests for that first.
bool Activity_1_1_2::CheckAllCompleted() const {
  for (const DataModel::ImageData& image : imageList) {
    if (image.completed != 1) return false;
  }
  return true;
}

void Activity_1_1_2::ResetLists() {
  for (DataModel::ImageData& image : imageList) image.completed = 0;
}

// Picks at random among the pictures not yet shown. With three pictures, the fourth call finds 1,
// 1, 1, resets them to 0, 0, 0, marks the activity as completed and picks from all three again, so
// the last picture may come straight back. A picture whose data already says completed="1" sits
// out until the first reset.
void Activity_1_1_2::SelectImage() {
  if (imageList.empty()) return;
  if (CheckAllCompleted()) {
    ResetLists();
    MarkAsCompleted();
  }
  const auto pick = engine::random::PickFree(imageList.size(),
                                             [this](std::size_t i) { return imageList[i].completed != 1; });
  // PickFree answers nothing when no entry is free; after the reset above there is at least one.
  if (!pick) return;
  currentImage = static_cast<int>(*pick);
  DataModel::ImageData& image = imageList[*pick];
  image.completed = 1;
  if (auto* source = audioSource.Get()) {
    source->SetClip(imageSound);
    source->Play();
  }
  if (auto* picture = screenImage.Get()) picture->SetMainTexture(Texture(image.id));
  // The fit comes after the texture change, so it works on the new picture.
  if (auto* fit = stretchImage.Get()) fit->DoStretch();
  Interface::VowelsController* controller = vowelsController.Get();
  // Has to precede SetTutorialItem below, which compares each vowel with this id to choose the
  // hint to show.
  if (controller != nullptr) controller->SetCorrectVowelId(image.vowelid);
  if (auto* button = locutionButton.Get()) button->SetClip(Audio(image.id));
  if (auto* label = textImage.Get()) {
    label->SetText(image.text[Common::Logic::AppLanguage(*this)]);
    label->SetColor(VowelColor(image.vowelid));
  }
  // The text has just been replaced by the word as the data writes it, so the chosen case is
  // applied again.
  ChangeTextSize();
  if (controller != nullptr) controller->SetTutorialItem();
  // The first picture only clears the flag; from the second on, the speak button blinks.
  if (!isFirst) {
    if (auto* button = locutionButton.Get()) button->Blink(Common::Interface::UIButton::kStartBlinkSize, -1);
  } else {
    isFirst = false;
  }
}

// The case is read from the controller, which owns it, so the word and the vowel letters agree
// after a toggle as well as after a new picture.
void Activity_1_1_2::ChangeTextSize() {
  Common::Interface::TextCaseSwitcher* switcher = caseSwitcher.Get();
  const Interface::VowelsController* controller = vowelsController.Get();
  if (switcher == nullptr || controller == nullptr) return;
  if (controller->VowelsCase()) {
    switcher->ToUpper();
  } else {
    switcher->ToLower();
  }
}

engine::Color Activity_1_1_2::VowelColor(int vowelId) const {
  if (vowelId < 1 || vowelId > static_cast<int>(VowelsColors.size())) return engine::Color::White();
  // Ids start at 1 and the list at 0, so vowel 3 takes entry 2. Ids beyond the list have already
  // been answered with white.
  return VowelsColors[static_cast<std::size_t>(vowelId - 1)];
}

}  // namespace a_1_1_2::Logic
