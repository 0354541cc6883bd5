/*
 * Loads the tablet's pages, checks that they can be shown in the current language, shuffles them
 * and shows the page the pager stands on. From then on the pager calls SelectImage at each turn,
 * which updates the scene and records the page as seen. Nothing can be shown before OnData has
 * filled the list.
 */
#include "activities/letters/a_1_1_3/logic/activity_1_1_3.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/letters/a_1_1_3/logic/tablet.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "framework/logic/activity_language.h"

namespace a_1_1_3::Logic {

void Activity_1_1_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(caseSwitcher);
  visitor(effects);
  visitor(locutionButton);
  visitor(screenImage);
  visitor(textImage);
  visitor(tablet);
}

void Activity_1_1_3::OnActivityLoaded() {
  // The data may arrive after the activity is gone; the handle then yields null and the data is
  // dropped.
  const engine::Handle<Activity_1_1_3> self(this);
  LoadCustomData<DataModel::ImagesData>(std::string(kDataRoot), [self](DataModel::ImagesData pages) {
    if (auto* activity = self.Get()) activity->OnData(std::move(pages));
  });
}

// Stops at the first problem and looks only at the current language, so a gap in another language
// does not refuse the pages.
std::string Activity_1_1_3::Refusal(const DataModel::ImagesData& pages) const {
  if (pages.items.empty()) return "no <image> page";
  const std::string language = Common::Logic::AppLanguage(*this);
  for (const DataModel::ImageData& image : pages.items) {
    if (textures.find(image.id) == textures.end()) {
      return "the page \"" + image.id + "\" has no texture of that id";
    }
    if (image.text[language].empty()) return "the page \"" + image.id + "\" has no text in " + language;
    if (audios.find(image.locution[language]) == audios.end()) {
      return "the page \"" + image.id + "\" has no clip for its locution in " + language;
    }
  }
  return {};
}

void Activity_1_1_3::OnData(DataModel::ImagesData pages) {
  if (const std::string refusal = Refusal(pages); !refusal.empty()) {
    engine::log::Error("Activity_1_1_3: config.xml <" + std::string(kDataRoot) + ">: " + refusal);
    // Leaves with the list still empty and the count still 0.
    Return();
    return;
  }
  imageList = std::move(pages.items);
  imagelistCount = static_cast<int>(imageList.size());
  // Set before the first SelectImage, which plays this source.
  if (auto* source = effects.Get()) source->SetClip(changeimageAudio);
  if (auto* switcher = caseSwitcher.Get()) {
    if (Var(kTextSizeVar).AsBool()) {
      switcher->ToUpper();
    } else {
      switcher->ToLower();
    }
  }
  // Shuffled before any page is shown, because seen pages are recorded by their position in this
  // list.
  engine::random::Shuffle(imageList);
  if (auto* pager = tablet.Get()) SelectImage(pager->CurrentPageIndex());
}

void Activity_1_1_3::SelectImage(int imageIndex) {
  // The count is 0 until the data arrives, so this also turns away every early call.
  if (imageIndex < 0 || imageIndex >= imagelistCount) {
    engine::log::Warning("Items not set");
    return;
  }
  const DataModel::ImageData& image = imageList[static_cast<std::size_t>(imageIndex)];
  if (auto* source = effects.Get()) source->Play();
  if (auto* picture = screenImage.Get()) picture->SetMainTexture(Texture(image.id));
  const std::string language = Common::Logic::AppLanguage(*this);
  if (auto* button = locutionButton.Get()) button->SetClip(Audio(image.locution[language]));
  if (auto* label = textImage.Get()) label->SetText(image.text[language]);
  if (auto* switcher = caseSwitcher.Get()) switcher->Refresh();
  SetImageSeen(imageIndex);
}

void Activity_1_1_3::SetImageSeen(int imageIndex) {
  // Repeats are not added: with three pages, the visits 0, 1, 0, 2 complete the activity at the
  // fourth. The index is not checked here; SelectImage has already done so.
  if (std::find(seenImages.begin(), seenImages.end(), imageIndex) == seenImages.end()) {
    seenImages.push_back(imageIndex);
  }
  if (static_cast<int>(seenImages.size()) == imagelistCount) MarkAsCompleted();
}

}  // namespace a_1_1_3::Logic
