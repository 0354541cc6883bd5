/*
 * Loads the clothes list, splits it into three row ranges and runs the dressing rounds on them.
 * Loading ends in StartActivity, which resets the sheep, the rows and the check button; taps on
 * the rows then come in through PutSheepCloths. Validate locks the rows and opens the curtain, and
 * the curtain's replay path leads back to StartActivity. The clothes list and the ranges are the
 * shared state: rows and slots hold only positions in that list and ask here for the entry or
 * range.
 */
#include "activities/creative/a_7_1_1/logic/activity_7_1_1.h"

#include <algorithm>
#include <string>

#include "activities/creative/a_7_1_1/logic/cloths.h"
#include "activities/creative/a_7_1_1/logic/curtain.h"
#include "activities/creative/a_7_1_1/logic/sheep_cloth.h"
#include "engine/log/log.h"
#include "foundation/ui/ui_extensions.h"

namespace a_7_1_1::Logic {

namespace {

constexpr std::string_view kDataRoot = "data";
// In row order, index 0 for row 1. Each var gives just the last position of its row; the first
// follows from the row before.
constexpr std::string_view kRangeVars[] = {"firstClothsRange", "secondClothsRange", "thirdClothsRange"};

}  // namespace

void CurtainSheep::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(hat);
  visitor(tshirt);
  visitor(pants);
}

void CurtainSheep::PutSheepTshirt(int cloth) {
  if (SheepCloth* slot = tshirt.Get()) slot->SetImage(cloth);
}

void CurtainSheep::PutSheepPants(int cloth) {
  if (SheepCloth* slot = pants.Get()) slot->SetImage(cloth);
}

void CurtainSheep::PutSheepHat(int cloth) {
  if (SheepCloth* slot = hat.Get()) slot->SetImage(cloth);
}

// All the handle fields are passed on; a new one needs its own line here for the visitor to reach
// it.
void Activity_7_1_1::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(allCloths);
  visitor(curtain);
  visitor(validateButtonPanel);
  visitor(validateButton);
  visitor(clothsPanel);
  visitor(curtainSheep);
  visitor(tutorialItems);
  visitor(sheepClothes);
}

// The pointer leads into clothesData, so it must not be kept across a new TakeClothes.
const DataModel::ClothData* Activity_7_1_1::Cloth(int position) const {
  if (position < 0 || position >= static_cast<int>(clothesData.clothes.size())) return nullptr;
  return &clothesData.clothes[static_cast<std::size_t>(position)];
}

std::pair<int, int> Activity_7_1_1::RowRange(int row) const {
  // Before the clothes are read there are no ranges; 0 to -1 counts as empty in Cloths::HasPieces.
  if (ranges.empty()) return {0, -1};
  // Rows count from 1 and the vector from 0; a row outside 1 to 3 takes the nearest one, so 0
  // reads row 1 and 5 reads row 3.
  const std::size_t index = static_cast<std::size_t>(std::clamp(row, 1, 3) - 1);
  return ranges[index];
}

void Activity_7_1_1::OnActivityLoaded() {
  // The callback holds a handle, not the bare pointer, and gives up if the activity is gone when
  // the data arrives.
  engine::Handle<Activity_7_1_1> self(this);
  LoadCustomData<DataModel::ClothesData>(std::string(kDataRoot), [self](DataModel::ClothesData read) {
    Activity_7_1_1* activity = self.Get();
    if (activity == nullptr) return;
    // The ranges must exist before StartActivity, whose rows read them, and the curtain must note
    // its peg's closed place before it first moves.
    activity->TakeClothes(std::move(read));
    if (Curtain* stage = activity->curtain.Get()) stage->Init();
    activity->StartActivity();
  });
}

// Example: vars 3, 7 and 11 with 12 clothes give 0 to 3, 4 to 7 and 8 to 11. With 10 clothes the
// third row is cut to 8 to 9; with 8 it becomes 8 to 7, which is empty.
void Activity_7_1_1::TakeClothes(DataModel::ClothesData read) {
  clothesData = std::move(read);
  const int count = static_cast<int>(clothesData.clothes.size());
  const std::string file = "\"" + GetConfigPath(category, level, id) + "\"";
  ranges.clear();
  int first = 0;
  for (std::size_t row = 0; row < 3; ++row) {
    const int last = Var(kRangeVars[row]).AsInt();
    // A range past the list would show pieces that are not there: it is cut to the list.
    const int from = std::max(first, 0);
    const int to = std::min(last, count - 1);
    if (from != first || to != last || from > to) {
      engine::log::Warning("Activity_7_1_1: " + file + ": the row " + std::to_string(row + 1) + " (\"" +
                           std::string(kRangeVars[row]) + "\") spans the positions " + std::to_string(first) +
                           " to " + std::to_string(last) + " of " + std::to_string(count) + " clothes" +
                           (from > to ? ": it has no piece and takes no taps"
                                      : ": cut to " + std::to_string(from) + " to " + std::to_string(to)));
    }
    // An empty range is stored too, so that the index keeps matching the row number.
    ranges.emplace_back(from, to);
    // Follows the var as written, not the cut value, so a cut row does not shift the start of the
    // next one.
    first = last + 1;
  }
}

void Activity_7_1_1::StartActivity() {
  // A dance still going from the last showing stops: the new dressing starts from the plain sheep.
  if (Curtain* stage = curtain.Get()) {
    if (auto* dance = stage->sheepWithCloths.Get(); dance != nullptr && dance->IsPlaying()) dance->Stop(true);
  }
  for (const auto& handle : sheepClothes) {
    if (engine::UISprite* sprite = handle.Get()) sprite->SetAlpha(0);
  }
  for (const auto& handle : allCloths) {
    // Init picks its random start within the range, so the range has to be read first.
    if (Cloths* row = handle.Get()) row->ReadRanges();
  }
  for (const auto& handle : allCloths) {
    if (Cloths* row = handle.Get()) row->Init();
  }
  if (engine::Object* panel = clothsPanel.Get()) panel->SetActive(false);
  ChangeClothsAlpha(kDressingAlpha);
  FadeCheckButton(false);
}

void Activity_7_1_1::PutSheepCloths(int piece, int cloth) {
  CurtainSheep* sheep = curtainSheep.Get();
  if (sheep == nullptr) return;
  // The numbers are those of Cloths::id; any other row leaves the sheep as it is.
  switch (cloth) {
    case 1:
      sheep->PutSheepTshirt(piece);
      break;
    case 2:
      sheep->PutSheepPants(piece);
      break;
    case 3:
      sheep->PutSheepHat(piece);
      break;
    default:
      break;
  }
}

void Activity_7_1_1::EnableTutorialItems(bool enabled) {
  for (const auto& handle : tutorialItems) {
    if (engine::Object* item = handle.Get()) item->SetActive(enabled);
  }
}

void Activity_7_1_1::ChangeClothsAlpha(float alpha) {
  for (const auto& handle : allCloths) {
    if (const Cloths* row = handle.Get()) {
      if (engine::UIWidget* widget = row->object().GetComponent<engine::UIWidget>()) widget->SetAlpha(alpha);
    }
  }
}

void Activity_7_1_1::FadeCheckButton(bool fade) {
  // The button switches at once, while its panel takes 0.25 s to fade; during a fade-out it is
  // already disabled.
  if (auto* check = validateButton.Get()) check->SetIsEnabled(!fade);
  if (engine::UIWidget* panel = validateButtonPanel.Get()) {
    UIExtensions::Animate(
        *panel, kCheckFadeTime,
        {.prop = engine::Prop::Alpha, .value = fade ? 0.f : 1.f, .ease = engine::Ease::Linear});
  }
}

void Activity_7_1_1::Validate() {
  EnableTutorialItems(false);
  if (engine::Object* panel = clothsPanel.Get()) panel->SetActive(true);
  ChangeClothsAlpha(kShowingAlpha);
  FadeCheckButton(true);
  if (Curtain* stage = curtain.Get()) stage->MoveCurtain(true);
  // Completion is recorded while the curtain is still moving; it does not wait for the dance.
  MarkAsCompleted();
}

}  // namespace a_7_1_1::Logic
