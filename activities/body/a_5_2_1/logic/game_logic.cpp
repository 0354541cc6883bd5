/*
 * Shuffles the deck, deals it and counts the pairs found. Init must run before the first AddPoint,
 * as it sets the number of matches to win and the owner that is told of the end. The controller
 * supplies the cards from its pool and calls AddPoint at each match, which restarts the sheep's
 * dance or closes the game.
 */
#include "activities/body/a_5_2_1/logic/game_logic.h"

#include <algorithm>
#include <string>
#include <utility>

#include "activities/body/a_5_2_1/logic/activity_5_2_1.h"
#include "activities/body/a_5_2_1/logic/card.h"
#include "activities/body/a_5_2_1/logic/cards_controller.h"
#include "activities/body/a_5_2_1/logic/sheeps_controller.h"
#include "engine/log/log.h"
#include "engine/random/guid.h"
#include "engine/scene/object.h"

namespace a_5_2_1::Logic {

namespace {
constexpr std::string_view kEndTextId = "ui_animated_text";
}  // namespace

void GameLogic::VisitReferences(engine::ReferenceVisitor& visitor) {
  visitor(sheepsController);
  visitor(animatedText);
  visitor(cardsController);
  visitor(grid);
  visitor(activity);
}

void GameLogic::Init(std::vector<DataModel::ImageData> images, Activity_5_2_1& owner) {
  activity = &owner;
  matchToWin = static_cast<int>(images.size());
  // Every picture twice, ordered by a fresh random key each: a uniform shuffle.
  std::vector<std::pair<engine::random::Guid, DataModel::ImageData>> keyed;
  // Three images make six entries, and matchToWin stays 3.
  keyed.reserve(images.size() * 2);
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& image : images) keyed.emplace_back(engine::random::NewGuid(), image);
  }
  // Compares the keys alone, so neither the ids nor the file order affect the deal.
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  imageDataList.clear();
  for (auto& [key, image] : keyed) imageDataList.push_back(std::move(image));
  // A text that is not found becomes an empty one.
  if (auto* text = animatedText.Get()) text->SetText(owner.Text(kEndTextId).value_or(""));
  SetGame();
  dancing = false;
}

void GameLogic::SetGame() {
  auto* controller = cardsController.Get();
  auto* owner = activity.Get();
  if (controller == nullptr || owner == nullptr) return;
  int number = 0;
  std::string deck;
  for (const auto& image : imageDataList) {
    deck += " " + std::to_string(image.Id);
    Card* card = controller->Get();
    if (card == nullptr) break;
    // Named by their place on the grid, so a card can be found by its path.
    card->object().SetName("Card" + std::to_string(++number));
    card->Init(image.Id, owner->Texture(std::to_string(image.Id)));
    controller->AddToList(*card);
  }
  // Done once, after the loop, so the layout takes in all the dealt cards.
  if (auto* layout = grid.Get()) layout->Reposition();
  // Says where each picture lies, for whoever follows a game from its log.
  engine::log::Info("Activity_5_2_1: the cards' pictures, Card1 on:" + deck);
}

// A dance still running is stopped first, so that two never move the sheep at once. This class
// only clears the dancing flag itself; it is raised through SetDancing.
void GameLogic::AddPoint() {
  ++currentMatches;
  auto* sheep = sheepsController.Get();
  if (dancing) {
    if (sheep != nullptr) sheep->StopCoroutine(sheepsAnim);
    if (sheep != nullptr) sheep->StopAnimations();
    dancing = false;
  }
  if (currentMatches == matchToWin) {
    if (auto* owner = activity.Get()) {
      // Completion is recorded before leaving. Return does not end this method: the last dance and
      // the text are started after it.
      owner->MarkAsCompleted();
      owner->Return();
    }
    isFinished = true;
    if (sheep != nullptr) sheepsAnim = sheep->StartCoroutine("AnimateSheeps", sheep->AnimateSheeps(true));
    StartCoroutine("ShowAnimatedText", ShowAnimatedText());
  } else if (sheep != nullptr) {
    // The reference is kept so the next match can stop this dance.
    sheepsAnim = sheep->StartCoroutine("AnimateSheeps", sheep->AnimateSheeps(true));
  }
}

engine::Routine GameLogic::ShowAnimatedText() {
  // By default the text appears 1.5 seconds after the last match and is shown with a time of 1.
  co_await engine::WaitSeconds(animatedTextDelay);
  if (auto* text = animatedText.Get()) text->Show(animatedTextTime);
}

}  // namespace a_5_2_1::Logic
