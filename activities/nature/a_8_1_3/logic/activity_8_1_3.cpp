/*
 * Runs odd one out: it collects slots and circles from their grids, checks the sets, then lays
 * them out in random order without repeats. A tap blocks all slots until it has been judged. A
 * wrong one opens them again after a wait; a right one lights a circle and leads to the next set
 * or the end. The list of used sets drives the game: its size tells which circle to light, whether
 * the hint applies and when the last set is reached. A separate coroutine keeps the sheep closing
 * its eyes in between.
 */
#include "activities/nature/a_8_1_3/logic/activity_8_1_3.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/nature/a_8_1_3/interface/circle.h"
#include "activities/nature/a_8_1_3/interface/image.h"
#include "engine/audio/audio_source.h"
#include "engine/log/log.h"
#include "engine/random/shuffle.h"
#include "framework/interface/game_feedback.h"

namespace a_8_1_3::Logic {

namespace {

constexpr std::string_view kDataRoot = "groups";
constexpr std::string_view kWhere = "Activity_8_1_3: ";
constexpr std::string_view kEndTextId = "game_end";

}  // namespace

void Activity_8_1_3::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(imagesGrid);
  visitor(circlesGrid);
  visitor(sheepController);
  visitor(animatedText);
  visitor(images);
  visitor(circles);
}

void Activity_8_1_3::OnActivityLoaded() {
  // Started before the load, so the sheep already moves while the data is on its way.
  StartCoroutine("CloseEyes", CloseEyes());
  engine::Handle<Activity_8_1_3> self(this);
  LoadCustomData<DataModel::GroupsData>(std::string(kDataRoot), [self](DataModel::GroupsData groups) {
    Activity_8_1_3* activity = self.Get();
    // The first set can be laid out only after TakeGroups has found the slots and set the game
    // length.
    if (activity == nullptr || !activity->TakeGroups(std::move(groups))) return;
    activity->LoadNextLevel();
  });
}

bool Activity_8_1_3::TakeGroups(DataModel::GroupsData groupsRead) {
  groupsData = std::move(groupsRead);
  if (auto* text = animatedText.Get()) text->SetText(Text(kEndTextId).value_or(""));
  engine::Handle<Activity_8_1_3> self(this);
  // Lists and connections are emptied together, as both are filled again from the grid below.
  images.clear();
  connections_.clear();
  if (const engine::Object* grid = imagesGrid.Get()) {
    for (auto* image : grid->GetComponentsInChildren<Interface::Image>(true)) {
      // Every slot must be free before the first set, or GetPosition would pass it over.
      image->ResetImage();
      images.emplace_back(image);
      connections_.emplace_back(image->OnImageSelected.Connect([self](Interface::Image& sender) {
        if (auto* activity = self.Get()) activity->OnImageSelected(sender);
      }));
    }
  }
  circles.clear();
  if (const engine::Object* grid = circlesGrid.Get()) {
    for (auto* circle : grid->GetComponentsInChildren<Interface::Circle>(true)) {
      circle->ActiveCircle(false);
      // The order found here is the order in which the circles light up.
      circles.emplace_back(circle);
    }
  }
  const std::string file = "\"" + GetConfigPath(category, level, id) + "\"";
  const int groups = static_cast<int>(groupsData.groups.size());
  // Only the first totalLevels groups are played; each set lights its own circle.
  gameLength = std::min({totalLevels, groups, static_cast<int>(circles.size())});
  if (gameLength < 1 || images.empty()) {
    Common::Logic::LeaveUnplayable(std::string(kWhere) + file + " has " + std::to_string(groups) +
                                   " <group> under <groups> for " + std::to_string(circles.size()) +
                                   " circles and " + std::to_string(images.size()) +
                                   " slots: nothing to play");
    return false;
  }
  // A set whose odd picture is not one of its nine could never be solved.
  for (int g = 0; g < gameLength; ++g) {
    const DataModel::GroupData& group = groupsData.groups[static_cast<std::size_t>(g)];
    // With first = 10 the odd picture must be 10 to 18. A first below 1 is refused because
    // identifier 0 means a free slot.
    if (group.first < 1 || group.different < group.first || group.different >= group.first + kSetSize) {
      Common::Logic::LeaveUnplayable(
          std::string(kWhere) + file + ": <group id=\"" + std::to_string(group.id) +
          "\"> has its odd picture " + std::to_string(group.different) + " outside its pictures " +
          std::to_string(group.first) + " to " + std::to_string(group.first + kSetSize - 1));
      return false;
    }
  }
  // Fewer sets only shorten the game, so this is a warning and play goes on.
  if (gameLength < totalLevels) {
    engine::log::Warning(std::string(kWhere) + file + " has " + std::to_string(groups) + " <group> for " +
                         std::to_string(circles.size()) + " circles: a game is " +
                         std::to_string(gameLength) + " sets, not " + std::to_string(totalLevels));
  }
  if (static_cast<int>(images.size()) < kSetSize) {
    engine::log::Warning(std::string(kWhere) + "the grid has " + std::to_string(images.size()) +
                         " slots for the 9 pictures of a set: the odd picture and as many others as fit");
  }
  return true;
}

bool Activity_8_1_3::IsFree(int slot) const {
  const Interface::Image* image = images[static_cast<std::size_t>(slot)].Get();
  // A missing slot counts as taken, so LoadNextLevel can use any slot it is given without a null
  // check.
  return image != nullptr && image->Identifier() == 0;
}

int Activity_8_1_3::GetPosition() const {
  const auto pick =
      engine::random::PickFree(images.size(), [this](std::size_t i) { return IsFree(static_cast<int>(i)); });
  // -1 tells the caller that the grid is full.
  return pick ? static_cast<int>(*pick) : -1;
}

void Activity_8_1_3::LoadNextLevel() {
  // Draws among the sets not yet played. levelsUsed holds positions in the list, not the id
  // attributes of the groups.
  const auto pick = engine::random::PickFree(static_cast<std::size_t>(gameLength), [this](std::size_t g) {
    return std::find(levelsUsed.begin(), levelsUsed.end(), static_cast<int>(g)) == levelsUsed.end();
  });
  if (!pick) return;  // never: the game ends with its last set
  currentLevel = static_cast<int>(*pick);
  levelsUsed.push_back(currentLevel);
  // Read after the push, so a size of 1 means the set being laid out is the first.
  const bool firstSet = levelsUsed.size() == 1;
  const DataModel::GroupData& group = groupsData.groups[*pick];
  // In increasing order; a grid too small for the whole set takes the odd picture first, so it holds it.
  std::vector<int> ids;
  // With six slots, first = 10 and different = 14, the order is 14, 10, 11, 12, 13, 15, and 16 to
  // 18 are left out. With nine slots it is simply 10 to 18.
  const bool small = static_cast<int>(images.size()) < kSetSize;
  if (small) ids.push_back(group.different);
  for (int pictureId = group.first; pictureId < group.first + kSetSize; ++pictureId) {
    if (!small || pictureId != group.different) ids.push_back(pictureId);
  }
  for (const int pictureId : ids) {
    // The order of the ids does not show on screen, as each picture goes to a random free slot.
    // SetImage marks that slot as taken before the next draw.
    const int slot = GetPosition();
    if (slot < 0) break;
    Interface::Image* image = images[static_cast<std::size_t>(slot)].Get();
    const bool odd = pictureId == group.different;
    image->SetImage(pictureId, Texture(std::to_string(pictureId)), odd);
    // Kept as a member because OnImageSelected needs the same slot to hide the hint.
    if (firstSet && odd) tutorialPosition = slot;
  }
  for (const auto& handle : images) {
    if (auto* image = handle.Get()) image->Show();
  }
  // The circles are invisible until the first set; for later sets this fades to the alpha they
  // already have.
  for (const auto& handle : circles) {
    if (auto* circle = handle.Get()) circle->Show();
  }
  // The hint gives the answer away, so only the first set shows it.
  if (firstSet && tutorialPosition >= 0) {
    if (auto* hint = images[static_cast<std::size_t>(tutorialPosition)]->TutorialItem()) hint->Show();
  }
}

void Activity_8_1_3::SetImagesEnabled(bool enabled) {
  for (const auto& handle : images) {
    if (auto* image = handle.Get()) image->EnableCollider(enabled);
  }
}

void Activity_8_1_3::OnImageSelected(Interface::Image& sender) {
  // One tap is judged at a time. After a wrong tap ToggleImages opens the slots again; after a
  // right one they stay closed until SetImage fills them for the next set.
  SetImagesEnabled(false);
  // Any tap in the first set hides the hint, even a wrong one.
  if (levelsUsed.size() == 1 && tutorialPosition >= 0) {
    if (auto* hint = images[static_cast<std::size_t>(tutorialPosition)]->TutorialItem()) hint->Hide();
  }
  auto* sheep = sheepController.Get();
  // The idle animation gives way to the reaction to this tap.
  if (sheep != nullptr && sheep->IsPlaying(kCloseEyesAnimation)) sheep->Stop(kCloseEyesAnimation, true);
  auto* source = object().GetComponent<engine::AudioSource>();
  if (sender.Different()) {
    Common::Logic::PlayFeedback(source, okClip);
    sender.SetColor(true);
    if (sheep != nullptr) sheep->Play(kRightAnimation, true, true);
    // The current set is already in levelsUsed: in the third set the size is 3 and circle 2, the
    // third, lights up.
    const std::size_t lit = levelsUsed.size() - 1;
    if (lit < circles.size()) {
      if (auto* circle = circles[lit].Get()) circle->ActiveCircle(true);
    }
    // With a game of 5 sets, the first four right answers lead to another set and the fifth, at
    // size 5, ends the game.
    if (static_cast<int>(levelsUsed.size()) < gameLength) {
      StartCoroutine("DelayNext", DelayNext());
    } else {
      StartCoroutine("Success", Success());
    }
  } else {
    Common::Logic::PlayFeedback(source, wrongClip);
    sender.SetColor(false);
    if (sheep != nullptr) sheep->Play(kWrongAnimation, true, true);
    // Both coroutines wait the same time, so the tint goes back as the slots open again.
    StartCoroutine("ResetColor", ResetColor(engine::Handle<Interface::Image>(&sender)));
    StartCoroutine("ToggleImages", ToggleImages(true));
  }
}

engine::Routine Activity_8_1_3::ResetColor(engine::Handle<Interface::Image> image) {
  co_await engine::WaitSeconds(wrongWaitTime);
  // The handle is checked after the wait, as the slot may be gone by then.
  if (auto* slot = image.Get()) slot->ResetColor();
}

engine::Routine Activity_8_1_3::ToggleImages(bool enabled) {
  co_await engine::WaitSeconds(wrongWaitTime);
  SetImagesEnabled(enabled);
}

engine::Routine Activity_8_1_3::DelayNext() {
  co_await engine::WaitSeconds(correctWaitTime);
  for (const auto& handle : images) {
    if (auto* image = handle.Get()) image->Hide();
  }
  // This pause comes between the start of the fade and the change of pictures, to give the old set
  // time to disappear.
  co_await engine::WaitSeconds(showAgainTime);
  for (const auto& handle : images) {
    // Must come before LoadNextLevel: with the old identifiers still set, no slot would be free
    // for the new pictures.
    if (auto* image = handle.Get()) image->ResetImage();
  }
  LoadNextLevel();
}

engine::Routine Activity_8_1_3::Success() {
  // Gives the right answer's sound and animation their time before the end of the game begins.
  co_await engine::WaitSeconds(correctWaitTime);
  Common::Logic::EndGame(*this, object().GetComponent<engine::AudioSource>(), applauseClip,
                         animatedText.Get());
}

engine::Routine Activity_8_1_3::CloseEyes() {
  // The first check runs at once; it ends at the first check after the last set has been laid out.
  while (gameLength == 0 || static_cast<int>(levelsUsed.size()) < gameLength) {
    auto* sheep = sheepController.Get();
    // A reaction still playing is left alone; the sheep closes its eyes at a later check.
    if (sheep != nullptr && !sheep->IsPlaying(kRightAnimation) && !sheep->IsPlaying(kWrongAnimation)) {
      sheep->Play(kCloseEyesAnimation, true, true);
    }
    co_await engine::WaitSeconds(closeTime);
  }
}

}  // namespace a_8_1_3::Logic
