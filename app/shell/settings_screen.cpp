#include <memory>
#include <string>

#include "app/shell/shell_builders.h"
#include "app/shell/ui_factory.h"
#include "engine/animation/animatable.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_shared_font_size.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_toggle.h"
#include "engine/ui/ui_toggle_slide.h"
#include "engine/ui/ui_widget.h"
#include "foundation/windows/ui_loading_settings.h"
#include "framework/interface/ui_delete_data_button.h"
#include "framework/interface/ui_level_selector.h"
#include "framework/interface/ui_message_dialog.h"
#include "framework/interface/ui_report_button.h"
#include "framework/interface/ui_settings.h"
#include "framework/interface/ui_settings_activity_item.h"
#include "framework/interface/ui_settings_button.h"
#include "framework/interface/ui_settings_delete_data_button.h"
#include "framework/interface/ui_settings_dialog_button.h"
#include "framework/interface/ui_settings_hold.h"
#include "framework/interface/ui_settings_pooleable.h"
#include "framework/interface/ui_settings_profesor_mode_button.h"
#include "framework/interface/ui_settings_selection_button.h"
#include "framework/interface/ui_sound_button.h"

namespace app::shell {

using Common::Interface::UISettings;
using Common::Interface::UISettingsActivityItem;
using Common::Interface::UISettingsHold;

namespace {

// Over the level selector and the intro, under the report that opens from it.
constexpr int kSettingsDepth = depth::kActivitySelector + 10;
// The press area takes the hold over the settings hint, above every part of the message dialog; the
// indicator shows above it.
constexpr int kHoldAreaDepth = depth::kMessageDialog + 5;
constexpr int kHoldIndicatorDepth = depth::kMessageDialog + 10;

// The tiles as the activity selector lays them out: a column per category, the level's three
// activities of a category one above the other.
constexpr int kTileSize = 220;
constexpr float kCellWidth = 224;
constexpr float kCellHeight = 234;
constexpr int kTilesPerColumn = 3;
constexpr int kTilesPerLevel = 24;

// Under the screen's top edge and above its bottom edge.
constexpr float kTopRowOffset = -64;
constexpr float kBottomRowOffset = 62;
// Where the report button waits while the report is open: past the right edge, from which its group
// hangs.
constexpr float kReportButtonHiddenX = 160;

// The hold: a ring fills while the gear turns; the settings open when it is full.
constexpr float kHoldSeconds = 2;
// The ring of the hold, 150 px at this scale; its track dark and clear, its fill the teacher's green.
constexpr float kRingScale = 1.7f;
constexpr engine::Color kRingTrack{0.10f, 0.10f, 0.20f, 0.35f};
constexpr engine::Color kRingFill{0.30f, 0.72f, 0.30f, 1.f};
// The ring's centre below the bottom edge of the hint's body, and the group that holds it there.
constexpr float kRingBelow = 150;
constexpr std::string_view kHoldUnder = "UnderHint";
// The band at the top of the dialog's body left to its title and close button.
constexpr float kHoldTopMargin = 130;

// A toggle drawn as a pill in the level's colour with a knob that slides across and turns green while
// on, and its label to the left; the whole of it takes the tap. Returns the pill, which the screen
// tints.
engine::UIWidget& ToggleNode(engine::Object& toggleObject, std::string_view textId, float labelWidth) {
  constexpr float kPillScale = 1.3f;
  constexpr float kPillWidth = 140 * kPillScale;
  constexpr float kGap = 20;
  const float left = -(labelWidth + kGap + kPillWidth) / 2;
  LabelNode(toggleObject, "Label", {left + labelWidth, 0},
            {.fontSize = 46,
             .width = static_cast<int>(labelWidth),
             .height = 80,
             .bold = true,
             .pivot = engine::UIWidget::Pivot::Right,
             .depth = 12},
            "", textId);
  engine::Object& pill = Node(toggleObject, "Pill", {left + labelWidth + kGap + kPillWidth / 2, 0});
  auto& background = AddSprite(pill, "settings/toggle_background", 10, kPillScale);
  // The knob at the pill's left end while off, at its right end and green while on.
  constexpr float kKnobTravel = 34;
  auto& knob = SpriteNode(pill, "Knob", "settings/toggle_off", {-kKnobTravel, 0}, 11);
  auto& on = SpriteNode(knob.object(), "On", "settings/toggle_on", {}, 12);
  auto& toggle = toggleObject.AddComponent<engine::UIToggle>();
  toggle.activeSprite = on;
  auto& slide = toggleObject.AddComponent<engine::UIToggleSlide>();
  slide.toggle = toggle;
  slide.knob = knob.object();
  slide.offX = -kKnobTravel;
  slide.onX = kKnobTravel;
  AddBoxCollider(toggleObject, {labelWidth + kGap + kPillWidth, 100});
  AddClickSound(toggleObject);
  toggleObject.AddComponent<engine::UIButtonScale>().tweenTarget = pill;
  return background;
}

std::shared_ptr<engine::AnimationClip> HoldClip() {
  auto clip = std::make_shared<engine::AnimationClip>("hold", engine::WrapMode::Once);
  const std::string under = std::string(kHoldUnder) + "/";
  clip->SetCurve(under + "Ring", std::string(engine::animated::kFillAmount), {{0, 0}, {kHoldSeconds, 1}});
  clip->SetCurve(under + "Gear", "localEulerAngles.z", {{0, 0}, {kHoldSeconds, -360}});
  clip->length = kHoldSeconds;
  return clip;
}

}  // namespace

engine::Prefab SettingsTilePrefab() {
  return {"SettingsTile", [](engine::Object& tile) {
            tile.layer = kUiLayer;
            auto& item = tile.AddComponent<UISettingsActivityItem>();
            AddBoxCollider(tile, {kTileSize, kTileSize});
            AddClickSound(tile);

            engine::Object& root = Node(tile, "Root");
            auto& rootWidget = root.AddComponent<engine::UIWidget>();
            rootWidget.SetDimensions(kTileSize, kTileSize);
            item.root = rootWidget;
            item.background = SpriteNode(root, "Background", "selector/tile/background", {}, 1);
            item.icon = SpriteNode(root, "Icon", "a_1_1_1", {}, 2);
            item.border = SpriteNode(root, "Border", "selector/tile/border", {}, 3);

            engine::Object& status = Node(root, "Status", {80, 80});
            item.statusBackground = SpriteNode(status, "Mark", "settings/selected", {}, 4);
            item.statusContainer = status;

            const TitlePlate plate = TitlePlateNode(root, -96, 20);
            item.labelBackground = *plate.background;
            item.label = *plate.label;
            item.labelContainer = *plate.container;
          }};
}

UISettings& BuildSettings(engine::Object& root) {
  engine::Object& screen = Node(root, "Settings");
  AddScreenWindow(screen, {.panelDepth = kSettingsDepth});
  auto& settings = screen.AddComponent<UISettings>();
  // The level's colour is the background here, set by the screen itself.
  settings.changeBackground = false;

  EdgeBar(screen, root, "Bar", at::kTop);
  engine::Object& top = AnchoredNode(screen, "Top", root, at::kTop, {0, kTopRowOffset});
  settings.titleLabel =
      LabelNode(top, "Title", {0, 4}, {.fontSize = 68, .width = 600, .height = 96, .bold = true});
  settings.arrowLeft = ButtonNode(top, "ArrowLeft", "menu/arrow_left", {-420, 0}, 10, 0.9f);
  settings.arrowRight = ButtonNode(top, "ArrowRight", "menu/arrow_right", {420, 0}, 10, 0.9f);
  engine::Object& topRight = AnchoredNode(screen, "TopRight", root, at::kTopRight, {-90, kTopRowOffset});
  settings.button = ButtonNode(topRight, "ButtonClose", "menu/button_close", {}, 10);

  // The controls lie on a bar of their own, so that the toggles in the level's colour stand out: the
  // page's toggles from the left corner, the buttons from the right one.
  EdgeBar(screen, root, "BottomBar", at::kBottom).flip = engine::UIFlip::Vertically;

  // The page: its tiles and the select-all toggle, which the tile viewer finds below it.
  engine::Object& page = Node(screen, "Page");
  engine::Object& tiles = Node(page, "Tiles", {0, 48});
  auto& grid = tiles.AddComponent<engine::UIGrid>();
  grid.arrangement = engine::UIGrid::Arrangement::Vertical;
  grid.maxPerLine = kTilesPerColumn;
  grid.cellWidth = kCellWidth;
  grid.cellHeight = kCellHeight;
  grid.pivot = engine::UIWidget::Pivot::Center;
  // Every selected tile shows its title: one size for the page.
  tiles.AddComponent<engine::UISharedFontSize>().fontSize = 30;
  auto& viewer = page.AddComponent<Common::Interface::UISettingsPooleable>();
  viewer.itemTemplate = SettingsTilePrefab();
  viewer.container = tiles;
  viewer.initialSize = kTilesPerLevel;
  viewer.grid = grid;
  settings.pooleable = viewer;

  engine::Object& selectAll = Node(
      AnchoredNode(page, "BottomLeft", root, at::kBottomLeft, {0, kBottomRowOffset}), "SelectAll", {340, 0});
  settings.toggleBackground = ToggleNode(selectAll, "menu_select_all", 260);
  selectAll.AddComponent<Common::Interface::UISettingsSelectionButton>();

  engine::Object& bottomLeft =
      AnchoredNode(screen, "BottomLeft", root, at::kBottomLeft, {0, kBottomRowOffset});
  engine::Object& teacherMode = Node(bottomLeft, "TeacherMode", {920, 0});
  settings.toggleBackgroundProfessor = ToggleNode(teacherMode, "menu_teacher_mode", 380);
  teacherMode.AddComponent<UISettingsProfesorModeButton>();

  // From the right edge, so that the report button slides out past it while the report is open.
  engine::Object& bottomRight =
      AnchoredNode(screen, "BottomRight", root, at::kBottomRight, {0, kBottomRowOffset});
  // Sound: the speaker, crossed out while the toggle is on (the sound off).
  engine::Object& sound = ButtonNode(bottomRight, "ButtonSound", "menu/button_sound_on", {-500, 0}, 10, 1.1f);
  auto& soundToggle = sound.AddComponent<engine::UIToggle>();
  soundToggle.activeSprite = SpriteNode(sound, "Off", "menu/button_sound_off", {}, 11);
  sound.AddComponent<Common::Interface::UISoundButton>();

  engine::Object& report = ButtonNode(bottomRight, "ButtonReport", "menu/button_report", {-360, 0}, 10, 1.1f);
  report.AddComponent<Common::Interface::UIReportButton>().hiddenPosX = kReportButtonHiddenX;
  ButtonNode(bottomRight, "ButtonInfo", "menu/button_info", {-220, 0}, 10)
      .AddComponent<Common::Interface::UISettingsDialogButton>();
  ButtonNode(bottomRight, "ButtonDelete", "menu/button_delete", {-90, 0}, 10, 1.1f)
      .AddComponent<Common::Interface::UISettingsDeleteDataButton>();

  settings.emptyLabel = LabelNode(screen, "EmptyLabel", {0, 60},
                                  {.fontSize = 64, .width = 1400, .height = 120}, "", "menu_empty_level");
  return settings;
}

void BuildSettingsButton(Common::Interface::UILevelSelector& levelSelector, engine::Object& root) {
  engine::Object& corner =
      AnchoredNode(levelSelector.object(), "BottomLeft", root, at::kBottomLeft, {100, 90});
  engine::Object& button = ButtonNode(corner, "ButtonSettings", "menu/button_settings", {}, 10, 1.1f);
  auto& settingsButton = button.AddComponent<Common::Interface::UISettingsButton>();
  settingsButton.tickSprite = SpriteNode(button, "Tick", "misc/tick", {36, 36}, 11, 0.8f);
}

UISettingsHold& BuildSettingsHold(engine::Object& root, engine::Object& settingsController,
                                  Common::Interface::UIMessageDialog& dialog) {
  // The erase confirmation's button, which the dialog shows for the settings alone.
  if (engine::UIWidget* erase = dialog.buttonWidget.Get())
    erase->object().AddComponent<Common::Interface::UIDeleteDataButton>();

  engine::Object& indicatorObject = Node(root, "LoadingSettings");
  auto& window =
      AddScreenWindow(indicatorObject, {.panelDepth = kHoldIndicatorDepth, .animTime = 0.15f, .scale = true});
  // A ring that fills clockwise from the top as the press is held, round the turning gear, under the
  // hint's body: its text stays readable.
  engine::UIWidget* body = dialog.background.Get();
  engine::Object& under = body != nullptr ? AnchoredNode(indicatorObject, std::string(kHoldUnder),
                                                         body->object(), at::kBottom, {0, -kRingBelow})
                                          : Node(indicatorObject, std::string(kHoldUnder));
  SpriteNode(under, "Track", "counter/border", {}, 1, kRingScale).SetColor(kRingTrack);
  auto& ring = SpriteNode(under, "Ring", "counter/border", {}, 2, kRingScale);
  ring.type = engine::UISprite::Type::Filled;
  ring.fillDirection = engine::UISprite::FillDirection::Radial360;
  ring.SetFillAmount(0);
  ring.SetColor(kRingFill);
  SpriteNode(under, "Gear", "menu/button_settings", {}, 3, 1.3f);
  auto& animation = indicatorObject.AddComponent<engine::Animation>();
  animation.playAutomatically = false;
  animation.clip = HoldClip();
  auto& indicator = indicatorObject.AddComponent<UILoadingSettings>();
  indicator.animatedWindow = window;
  indicator.anim = animation;

  // The press area on the controller's own object, which takes its presses.
  settingsController.AddComponent<engine::UIPanel>().SetDepth(kHoldAreaDepth);
  auto& area = settingsController.AddComponent<engine::BoxCollider2D>();
  auto& hold = settingsController.AddComponent<UISettingsHold>();
  hold.indicator = indicator;
  hold.dialog = dialog;
  hold.pressArea = area;
  hold.topMargin = kHoldTopMargin;
  return hold;
}

}  // namespace app::shell
