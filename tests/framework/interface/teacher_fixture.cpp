/*
 * Builds the teacher's screens in code on top of the menus' shell and drives them by touch.
 * BuildTeacherScreens runs as the shell's extra step, adds the settings and report screens, the
 * hint button, the hold and its indicator, and registers them with the InterfaceManager, from
 * which the accessors later fetch them. The helpers then follow the path a teacher takes: level
 * selector, settings button, dialog, hold, settings. Object names matter throughout, because tests
 * and helpers reach the objects by path from "UI Root".
 */
#include "tests/framework/interface/teacher_fixture.h"

#include <memory>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_inspect.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/ui/stretch_texture.h"
#include "foundation/windows/ui_loading_settings.h"
#include "foundation/windows/ui_window_panel_fade_effect.h"
#include "framework/interface/ui_delete_data_button.h"
#include "framework/interface/ui_report_button.h"
#include "framework/interface/ui_report_page.h"
#include "framework/interface/ui_settings_button.h"
#include "framework/interface/ui_settings_delete_data_button.h"
#include "framework/interface/ui_settings_dialog_button.h"
#include "framework/interface/ui_settings_pooleable.h"
#include "framework/interface/ui_settings_profesor_mode_button.h"
#include "framework/interface/ui_settings_selection_button.h"
#include "framework/interface/ui_sound_button.h"
#include "tests/engine/files/temp_data_folders.h"

namespace teacher_test {

using namespace Common::Interface;
using engine::Object;

namespace {

Object& Child(Object& parent, const std::string& name, engine::Vec2 position = {}) {
  Object& child = parent.AddChild(name);
  child.transform().SetLocalPosition({position.x, position.y, 0});
  return child;
}

engine::UISprite& Sprite(Object& object, int size) {
  auto& sprite = object.AddComponent<engine::UISprite>();
  sprite.SetDimensions(size, size);
  return sprite;
}

// The collider has the sprite's size, so the area that takes touches is the area drawn: 60 x 60
// units unless the caller gives another size.
Object& Button(Object& parent, const std::string& name, engine::Vec2 position, int size = 60) {
  Object& button = Child(parent, name, position);
  Sprite(button, size);
  button.AddComponent<engine::BoxCollider2D>().size = {static_cast<float>(size), static_cast<float>(size)};
  button.AddComponent<engine::UIButtonScale>();
  return button;
}

engine::UILabel& Label(Object& parent, const std::string& name, engine::Vec2 position = {}) {
  auto& label = Child(parent, name, position).AddComponent<engine::UILabel>();
  label.SetDimensions(300, 50);
  return label;
}

// A toggle with its "On" mark; returns its object.
Object& Toggle(Object& parent, const std::string& name, engine::Vec2 position) {
  Object& o = Button(parent, name, position);
  auto& toggle = o.AddComponent<engine::UIToggle>();
  // The mark is a child with a sprite of its own. The sprite on the toggle's object stays free to
  // serve as the background that the settings screen is given for two of its toggles.
  toggle.activeSprite = Sprite(Child(o, "On"), 40);
  return o;
}

// Makes an object a screen of its own: the animated window, its fade and a panel are put on the
// same object. The depth decides how it stacks against the other panels built here.
UIAnimatedWindow& Window(Object& screen, float animTime, int depth) {
  auto& window = screen.AddComponent<UIAnimatedWindow>();
  window.animTime = animTime;
  screen.AddComponent<UIWindowPanelFadeEffect>();
  screen.AddComponent<engine::UIPanel>().SetDepth(depth);
  return window;
}

// The builder function makes a new set of children for the tile it is given and wires that tile's
// fields to them, so tiles share no parts. It captures nothing and can therefore be run long after
// this function has returned.
engine::Prefab SettingsTile() {
  return {"SettingsTile", [](Object& tile) {
            auto& item = tile.AddComponent<UISettingsActivityItem>();
            tile.AddComponent<engine::BoxCollider2D>().size = {70, 70};
            Object& root = Child(tile, "Root");
            auto& rootWidget = root.AddComponent<engine::UIWidget>();
            rootWidget.SetDimensions(70, 70);
            item.root = rootWidget;
            item.background = Sprite(Child(root, "Background"), 70);
            item.icon = Sprite(Child(root, "Icon", {4, -2}), 60);
            item.border = Sprite(Child(root, "Border"), 70);
            // The mark and the label's plate hang under containers of their own, so the item can
            // handle each group through one object.
            Object& status = Child(root, "Status", {25, 25});
            item.statusBackground = Sprite(Child(status, "Mark"), 20);
            item.statusContainer = status;
            Object& plate = Child(root, "LabelContainer", {0, -30});
            item.labelBackground = Sprite(Child(plate, "Plate"), 70);
            item.label = Label(plate, "Label");
            item.labelContainer = plate;
          }};
}

engine::Prefab ReportTile() {
  return {"ReportTile", [](Object& tile) {
            auto& item = tile.AddComponent<UIReportActivityItem>();
            Object& root = Child(tile, "Root");
            auto& rootWidget = root.AddComponent<engine::UIWidget>();
            rootWidget.SetDimensions(80, 80);
            item.root = rootWidget;
            auto& box = Child(root, "IconBox").AddComponent<engine::UIWidget>();
            box.SetDimensions(50, 50);
            auto& icon = Sprite(Child(root, "Icon"), 50);
            // The icon and its box are siblings. The box draws nothing and gives the
            // StretchTexture a 50 x 50 widget to refer to.
            icon.object().AddComponent<StretchTexture>().widget = box;
            item.icon = icon;
            item.label = Label(root, "Label", {0, -30});
          }};
}

// Tiles 80 units wide in cells of 90 leave gaps of 10. Three columns take 270 units, less than the
// 400 between the two pages at x = -200 and 200, so the pages can't overlap.
UIReportPage& ReportPage(Object& screen, const std::string& name, float x) {
  Object& page = Child(screen, name, {x, 0});
  Object& tiles = Child(page, "Tiles");
  auto& grid = tiles.AddComponent<engine::UIGrid>();
  grid.maxPerLine = 3;
  grid.cellWidth = 90;
  grid.cellHeight = 90;
  auto& viewer = page.AddComponent<UIReportPage>();
  viewer.itemTemplate = ReportTile();
  viewer.container = tiles;
  viewer.grid = grid;
  return viewer;
}

// The hold's indicator: a window with an animation of one clip of kHoldTime seconds.
UILoadingSettings& Indicator(Object& root, float animTime, float holdTime) {
  Object& o = Child(root, "LoadingSettings");
  auto& window = Window(o, animTime, 310);
  Sprite(Child(o, "Disc"), 100);
  auto& animation = o.AddComponent<engine::Animation>();
  // The clip has to wait for the hold; started on creation, it would be running before any press.
  animation.playAutomatically = false;
  auto clip = std::make_shared<engine::AnimationClip>("hold");
  // The curve names its object by path, so the child above must be called "Disc". Its last key
  // gives the clip its length: with holdTime 1 the scale reaches 1 after one second.
  clip->SetCurve("Disc", "localScale.x", {{0, 0}, {holdTime, 1}});
  animation.clip = clip;
  auto& indicator = o.AddComponent<UILoadingSettings>();
  indicator.animatedWindow = window;
  indicator.anim = animation;
  return indicator;
}

// "UI Root" with its InterfaceManager, the level selector, the message dialog and "Shell" must
// exist before this runs, since it hangs new parts on them.
void BuildTeacherScreens(engine::World& world, float animTime, float holdTime) {
  Object& root = *world.Find("UI Root");
  auto& menus = *root.GetComponent<InterfaceManager>();

  Object& settingsObject = Child(root, "Settings");
  Window(settingsObject, animTime, 30);
  auto& settings = settingsObject.AddComponent<UISettings>();
  settings.changeBackground = false;
  settings.titleLabel = Label(settingsObject, "Title", {0, 320});
  settings.arrowLeft = Button(settingsObject, "ArrowLeft", {-200, 320});
  settings.arrowRight = Button(settingsObject, "ArrowRight", {200, 320});
  // The 960 x 720 units reach 480 and 360 from the centre. A 60-unit button at (420, 320) ends at
  // 450 and 350, just inside; an object placed off screen would make Press fail.
  settings.button = Button(settingsObject, "ButtonClose", {420, 320});
  Object& page = Child(settingsObject, "Page");
  Object& tiles = Child(page, "Tiles", {0, 40});
  auto& grid = tiles.AddComponent<engine::UIGrid>();
  grid.arrangement = engine::UIGrid::Arrangement::Vertical;
  grid.maxPerLine = 3;
  grid.cellWidth = 80;
  grid.cellHeight = 80;
  grid.pivot = engine::UIWidget::Pivot::Center;
  auto& viewer = page.AddComponent<UISettingsPooleable>();
  viewer.itemTemplate = SettingsTile();
  viewer.container = tiles;
  viewer.grid = grid;
  settings.pooleable = viewer;
  Object& selectAll = Toggle(page, "SelectAll", {-400, -300});
  // The background is the toggle's own sprite, not its "On" mark.
  settings.toggleBackground = selectAll.GetComponent<engine::UISprite>();
  selectAll.AddComponent<UISettingsSelectionButton>();
  Object& teacherMode = Toggle(settingsObject, "TeacherMode", {-300, -300});
  settings.toggleBackgroundProfessor = teacherMode.GetComponent<engine::UISprite>();
  teacherMode.AddComponent<UISettingsProfesorModeButton>();
  Object& sound = Toggle(settingsObject, "ButtonSound", {100, -300});
  sound.AddComponent<UISoundButton>();
  // x = 900 is well beyond the 480 units of half the screen, so the hidden button is out of sight
  // and out of reach.
  Button(settingsObject, "ButtonReport", {200, -300}).AddComponent<UIReportButton>().hiddenPosX = 900;
  Button(settingsObject, "ButtonInfo", {300, -300}).AddComponent<UISettingsDialogButton>();
  Button(settingsObject, "ButtonDelete", {400, -300}).AddComponent<UISettingsDeleteDataButton>();
  settings.emptyLabel = Label(settingsObject, "EmptyLabel");
  menus.settings = settings;

  Object& reportObject = Child(root, "Report");
  Window(reportObject, animTime, 40);
  auto& report = reportObject.AddComponent<UIReport>();
  report.changeBackground = false;
  report.hide = Button(reportObject, "ButtonClose", {420, 320});
  report.leftPage = ReportPage(reportObject, "LeftPage", -200);
  report.rightPage = ReportPage(reportObject, "RightPage", 200);
  report.arrowLeft = Button(reportObject, "ArrowLeft", {-420, 0});
  report.arrowRight = Button(reportObject, "ArrowRight", {420, 0});
  report.emptyLabel = Label(reportObject, "EmptyLabel");
  menus.report = report;

  // The button belongs to the level selector, not to the settings, which is why OpenSettings looks
  // for it under "LevelSelector/".
  Object& settingsButton = Button(menus.LevelSelector()->object(), "ButtonSettings", {-400, -300});
  settingsButton.AddComponent<UISettingsButton>().tickSprite =
      Sprite(Child(settingsButton, "Tick", {20, 20}), 20);

  UIMessageDialog& dialog = *menus.MessageDialog();
  dialog.buttonWidget->object().AddComponent<UIDeleteDataButton>();
  UILoadingSettings& indicator = Indicator(root, animTime, holdTime);
  // The settings controller sits on the shell's object: the press area goes there.
  Object& shell = *world.Find("Shell");
  // Depth 305 puts the press area over the settings (30) and the report (40) and under the
  // indicator (310).
  shell.AddComponent<engine::UIPanel>().SetDepth(305);
  auto& area = shell.AddComponent<engine::BoxCollider2D>();
  auto& hold = shell.AddComponent<UISettingsHold>();
  hold.indicator = indicator;
  hold.dialog = dialog;
  hold.pressArea = area;
  hold.topMargin = 20;
  // Hold() reads this field, and HoldObject() is the shell's object because the component was
  // added there.
  menus.loadingSettings = hold;
}

}  // namespace

TeacherTest::TeacherTest() {
  listed = {{1, 1, 1}, {1, 2, 1}, {1, 2, 2}, {2, 2, 1}, {3, 2, 3}, {2, 1, 1}};
  animTime = 0.2f;
  // The function is only stored here. It reads animTime when the shell is built, so a value that a
  // test sets before then still counts.
  extraShell = [this](engine::World& w, engine::Scene&) { BuildTeacherScreens(w, animTime, kHoldTime); };
}

// The menus hand their screens out under a more general type; the cast brings back the class that
// was added above. The shell must have been built.
UISettings& TeacherTest::SettingsScreen() { return *dynamic_cast<UISettings*>(Menus().Settings()); }

UIReport& TeacherTest::ReportScreen() { return *dynamic_cast<UIReport*>(Menus().Report()); }

UISettingsHold& TeacherTest::Hold() { return *dynamic_cast<UISettingsHold*>(Menus().loadingSettings.Get()); }

Object& TeacherTest::HoldObject() { return Hold().object(); }

Object& TeacherTest::UI(const std::string& path) {
  Object* object = Menus().object().Find(path);
  if (object == nullptr) {
    ADD_FAILURE() << "no object UI Root/" << path;
    // A failure is recorded and the root stands in for the missing object, so the caller still
    // holds a valid reference and the test can run on to its end.
    return Menus().object();
  }
  return *object;
}

// The touch starts at the object's centre and one frame is run so that the UI sees it. With no
// point on screen nothing is injected and no frame runs.
void TeacherTest::Press(Object& object) {
  const auto point = engine::TouchPointOf(object);
  if (!point) {
    ADD_FAILURE() << object.Path() << " is not on screen";
    return;
  }
  world->Service<engine::Input>().InjectTouch(0, engine::TouchPhase::Began, *point);
  world.Step();
}

void TeacherTest::Release(Object& object) {
  const auto point = engine::TouchPointOf(object);
  // The press may have closed or moved the object, so a missing point is no failure here. The
  // touch then ends at (0, 0); it has to end in any case, or touch 0 would still be down at the
  // next press.
  world->Service<engine::Input>().InjectTouch(0, engine::TouchPhase::Ended, point.value_or(engine::Vec2{}));
  world.Step();
}

void TeacherTest::Tap(Object& object) {
  Press(object);
  Release(object);
}

bool TeacherTest::Tappable(Object& object) { return engine::IsTappable(object); }

void TeacherTest::OpenLevelSelector() {
  Intro().OnButtonClick();
  // A failed ASSERT leaves this function but not the test that called it, which carries on.
  ASSERT_TRUE(RunUntil([this] { return Shown(Levels()); }));
}

void TeacherTest::OpenSettings() {
  Tap(UI("LevelSelector/ButtonSettings"));
  // Both are awaited, as the press below is meant for an open hold with its dialog in view.
  ASSERT_TRUE(RunUntil([this] { return Shown(Dialog()) && Hold().IsOpen(); }));
  Press(HoldObject());
  // The press lasts 1.05 s against a clip of 1 s; the margin lets the clip end before the finger
  // is lifted.
  Run(kHoldTime + 0.05f);
  Release(HoldObject());
  ASSERT_TRUE(RunUntil([this] { return Shown(SettingsScreen()); }));
  // Waits until the tiles have come in, with 0.1 s to spare, so that tests find them at rest.
  Run(SettingsScreen().pooleable->TotalTime() + 0.1f);
}

// Calls the arrows' handlers directly, without touches, until Level() equals `level`, which must
// therefore be a page the screen has. The wait comes once, after the last change.
void TeacherTest::GoToPage(int level) {
  while (SettingsScreen().Level() < level) SettingsScreen().OnNextClick();
  while (SettingsScreen().Level() > level) SettingsScreen().OnPreviousClick();
  Run(SettingsScreen().pooleable->TotalTime() + 0.1f);
}

std::vector<UISettingsActivityItem*> TeacherTest::SettingsTiles() {
  return SettingsScreen().pooleable->GetUsedItems();
}

UISettingsActivityItem* TeacherTest::SettingsTile(int category, int level, int id) {
  for (UISettingsActivityItem* tile : SettingsTiles()) {
    // A tile in use may have no data and is passed over. Null means that no tile on the current
    // page shows the activity, so GoToPage may be needed first.
    if (tile->Data() != nullptr && tile->Data()->Is(category, level, id)) return tile;
  }
  return nullptr;
}

std::vector<std::string> TeacherTest::ReportPage(bool right) {
  UIReportPage* page = (right ? ReportScreen().rightPage : ReportScreen().leftPage).Get();
  std::vector<std::string> out;
  for (UIReportActivityItem* item : page->GetUsedItems()) {
    const auto& d = item->Data();
    // Category 1, level 2, id 2 gives "1.2.2".
    out.push_back(std::to_string(d->Category()) + "." + std::to_string(d->Level()) + "." +
                  std::to_string(d->Id()));
  }
  return out;
}

// The controller is asked for its path, so it must exist by the time this is called.
std::string TeacherTest::SettingsFile() {
  return engine::test::TempDataFolders::Get(Common::Logic::SettingsController::Instance()->Path());
}

std::string TeacherTest::ReportFile() {
  return engine::test::TempDataFolders::Get(Common::Logic::ReportController::Instance()->Path());
}

}  // namespace teacher_test
