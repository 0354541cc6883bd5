#include "activities/maths/a_2_3_3/scene.h"

#include <string>

#include "activities/maths/a_2_3_3/logic/activity_2_3_3.h"
#include "activities/maths/a_2_3_3/logic/item.h"
#include "engine/scene/world.h"
#include "framework/scene/activity_kit.h"
#include "framework/scene/activity_root.h"
#include "framework/scene/activity_widgets.h"

namespace a_2_3_3 {

namespace {

namespace Kit = Common::Kit;
using Logic::Activity_2_3_3;
using Logic::AnimalData;
using Logic::Item;
using Logic::ItemHeader;
using Logic::LineData;
using Logic::Side;

namespace depth {
constexpr int kTile = 2;
constexpr int kBorder = 3;
constexpr int kAnimal = 5;
constexpr int kLine = 6;
constexpr int kLineOver = 7;  // a coloured connector up or left lies over its neighbour's white one
}  // namespace depth

constexpr float kCell = 175;
constexpr float kTile = 160;
constexpr float kAnimal = 120;
constexpr float kBorder = 168;
constexpr engine::Vec2 kLineSize{14, 44};
constexpr engine::Vec2 kGridCentre{0, -130};
constexpr float kHeaderY = 330;
constexpr float kHeaderSpacing = 180;
constexpr float kHeaderTile = 130;

std::string AnimalSprite(int n) { return "animals/" + std::to_string(n); }

// The animal pictures of a tile, each with its border, all but `shown` hidden (-1: all hidden).
void AddAnimals(engine::Object& root, std::array<AnimalData, Logic::kAnimals>* into, AnimalData* one,
                int shown, float animal, float border) {
  for (int n = 0; n < Logic::kAnimals; ++n) {
    if (into == nullptr && n != shown) continue;
    engine::Object& picture = Kit::Node(root, "Animal" + std::to_string(n));
    Kit::AddSprite(picture, {.sprite = AnimalSprite(n), .depth = depth::kAnimal, .size = {animal, animal}});
    auto& frame =
        Kit::AddSprite(Kit::Node(picture, "Border"),
                       {.sprite = "cell/border", .depth = depth::kBorder, .size = {border, border}});
    frame.SetAlpha(0);
    AnimalData data{n, picture, frame};
    if (into != nullptr) {
      (*into)[static_cast<std::size_t>(n)] = data;
      picture.SetActive(false);
    } else {
      *one = data;
    }
  }
}

engine::Prefab CellTemplate(std::shared_ptr<engine::AudioClip> select,
                            std::shared_ptr<engine::AudioClip> unselect) {
  return {"Cell", [select = std::move(select), unselect = std::move(unselect)](engine::Object& root) {
            root.layer = Kit::kActivityLayer;
            Kit::AddSprite(root, {.sprite = "cell/tile", .depth = depth::kTile, .size = {kTile, kTile}});
            Kit::AddBoxCollider(root, {.size = {kTile, kTile}});
            auto& item = root.AddComponent<Item>();
            AddAnimals(root, &item.animals, nullptr, -1, kAnimal, kBorder);
            struct Place {
              Side side;
              const char* name;
              engine::Vec2 at;
              bool across;
            };
            const float half = kCell / 2;
            const Place places[] = {{Side::Top, "Top", {0, half}, false},
                                    {Side::Down, "Down", {0, -half}, false},
                                    {Side::Left, "Left", {-half, 0}, true},
                                    {Side::Right, "Right", {half, 0}, true}};
            for (std::size_t i = 0; i < 4; ++i) {
              const Place& p = places[i];
              engine::Object& line = Kit::Node(root, std::string("Line") + p.name, p.at);
              const bool over = p.side == Side::Top || p.side == Side::Left;
              auto& sprite = Kit::AddSprite(
                  line, {.sprite = "cell/line",
                         .depth = over ? depth::kLineOver : depth::kLine,
                         .size = p.across ? engine::Vec2{kLineSize.y, kLineSize.x} : kLineSize});
              item.lines[i] = LineData{p.side, line, sprite};
            }
            item.tutorialItem = Kit::AddTutorialHint(
                Kit::Node(root, "Hint", {0, 105}),
                {.target = &root, .angle = 90, .trigger = Common::Interface::UITutorialItem::Trigger::None});
            item.selectAudio = Kit::AddAudioSource(Kit::Node(root, "Select"), {.clip = select});
            item.unselectAudio = Kit::AddAudioSource(Kit::Node(root, "Unselect"), {.clip = unselect});
          }};
}

}  // namespace

void BuildScene(engine::World& world, engine::Scene& scene) {
  // Every widget and sound under the second child, "UI": the help dialog silences them.
  auto root = Kit::BuildActivityRoot<Activity_2_3_3>(world, scene, kActivity);
  Activity_2_3_3& activity = root.activity;
  // The closing text pops for 3 s (grow, hold, shrink) before the activity leads back to the menus.
  activity.selectorReturnDelay = 3;

  engine::Object& headers = Kit::Node(root.ui, "Headers", {0, kHeaderY});
  for (int n = 0; n < Logic::kAnimals; ++n) {
    const float x = (static_cast<float>(n) - 1.5f) * kHeaderSpacing;
    engine::Object& object = Kit::Node(headers, "Header" + std::to_string(n), {x, 0});
    Kit::AddSprite(object,
                   {.sprite = "cell/tile", .depth = depth::kTile, .size = {kHeaderTile, kHeaderTile}});
    Kit::AddBoxCollider(object, {.size = {kHeaderTile, kHeaderTile}});
    auto& header = object.AddComponent<ItemHeader>();
    AddAnimals(object, nullptr, &header.animal, n, kHeaderTile * 0.75f, kHeaderTile + 6);
    activity.headerItems.emplace_back(header);
  }

  engine::Object& board = Kit::Node(root.ui, "Grid", kGridCentre);
  activity.grid = Kit::AddGrid(
      board,
      {.maxPerLine = 5, .cellWidth = kCell, .cellHeight = kCell, .pivot = engine::UIWidget::Pivot::Center});
  auto& pool = board.AddComponent<Logic::ItemsPool>();
  pool.itemTemplate = CellTemplate(root.files.Clip("select"), root.files.Clip("unselect"));
  pool.container = board;
  pool.activity = activity;
  activity.pool = pool;

  activity.wrongAudio =
      Kit::AddAudioSource(Kit::Node(root.ui, "Wrong"), {.clip = root.files.SharedClip("audios/wrong")});
  // The closing text plays the end sound as it pops.
  activity.animatedText =
      Kit::AddAnimatedText(Kit::Node(root.ui, "AnimatedText"), {.clip = root.files.Clip("end")});
}

}  // namespace a_2_3_3
