/*
 * Builds a complete menu shell in code and drives it for the menu tests. StartShell writes the
 * activities, texts and config to the shipped folder, registers the scenes and loads the shell,
 * whose screens BuildMenus creates and binds to one InterfaceManager. Tests then act through
 * Click, PressKey and OpenLevel, wait with RunUntil, and read the result through the accessors.
 * Those accessors look up the current manager and controllers on each call, so the shell has to be
 * loaded before any of them is used.
 */
#include "tests/framework/interface/menus_fixture.h"

#include "engine/audio/audio_source.h"
#include "engine/display/platform.h"
#include "engine/messages/message.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_button_scale.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_sprite.h"
#include "foundation/config/config.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/windows/ui_window_panel_fade_effect.h"
#include "framework/interface/ui_activity_dialog_button.h"
#include "framework/interface/ui_activity_viewer.h"
#include "framework/interface/ui_intro_button.h"
#include "framework/interface/ui_level_dialog_button.h"
#include "framework/interface/ui_level_selector_item.h"
#include "framework/interface/ui_return_activity_button.h"
#include "framework/interface/ui_return_level_button.h"

namespace menus_test {

using namespace Common::Interface;
using Common::Logic::ActivityController;
using engine::Object;

// Writes the table below as the locale file, opening a new group whenever the group name changes
// from one row to the next. Rows of one group must therefore stay together, or the file would hold
// the same group twice.
std::string MenuTextsXml() {
  struct Text {
    const char* group;
    const char* id;
    const char* es;
    const char* ca;
  };
  // Most rows differ between the two cultures, so a test can tell which one is showing. "Una
  // pantalla" and "Música" are the same in both and can't show a change of language.
  const Text texts[] = {
      {"intro", "credits_dialog_title", "Créditos", "Crèdits"},
      {"intro", "credits_dialog_text", "Hecho por", "Fet per"},
      {"intro", "requirements_dialog_title", "Qué necesitas", "Què necessites"},
      {"intro", "requirements_dialog_text", "Una pantalla", "Una pantalla"},
      {"activity", "loading", "Cargando", "Carregant"},
      {"activity", "loading_detailed", "Cargando {0} de {1}", "Carregant {0} de {1}"},
      {"activity", "dialog_title", "Los juegos", "Els jocs"},
      {"activity", "dialog_text", "Hay ocho tipos", "Hi ha vuit tipus"},
      {"level", "1", "Nivel 1", "Nivell 1"},
      {"level", "2", "Nivel 2", "Nivell 2"},
      {"level", "3", "Nivel 3", "Nivell 3"},
      {"level", "dialog_title", "Los niveles", "Els nivells"},
      {"level", "dialog_text", "Elige un nivel", "Tria un nivell"},
      {"categories", "1", "Letras", "Lletres"},
      {"categories", "2", "Lógica", "Lògica"},
      {"categories", "3", "Música", "Música"},
      {"settings", "dialog_delete_title", "Borrar", "Esborrar"},
      {"settings", "dialog_delete_text", "Se borrará", "S'esborrarà"},
      {"settings", "dialog_title", "Ajustes", "Configuració"},
      {"settings", "dialog_text", "Toca un juego", "Toca un joc"},
      {"settings", "dialog_enable_title", "Solo para adultos", "Només per a adults"},
      {"settings", "dialog_enable_text", "Mantén el dedo", "Mantén el dit"},
  };
  std::string xml = R"(<?xml version="1.0" encoding="utf-8"?>
<data>
  <default_culture>es</default_culture>
  <available_cultures>
    <culture>es</culture>
    <culture>ca</culture>
  </available_cultures>
  <text_groups>
)";
  // Empty until the first row, so no closing tag is written before the first group opens.
  std::string group;
  for (const Text& t : texts) {
    if (group != t.group) {
      if (!group.empty()) xml += "    </text_group>\n";
      group = t.group;
      xml += "    <text_group id=\"" + group + "\">\n";
    }
    // The texts go in as CDATA, so accents, apostrophes and markup characters need no escaping;
    // only the sequence that ends a CDATA section would break the file.
    xml += std::string("      <text id=\"") + t.id + "\"><es><![CDATA[" + t.es + "]]></es><ca><![CDATA[" +
           t.ca + "]]></ca></text>\n";
  }
  // The loop closes a group only when another begins, so the last one is closed here.
  xml += "    </text_group>\n  </text_groups>\n</data>\n";
  return xml;
}

std::string MenuConfigXml() {
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<config>\n  <vars>\n";
  // Only the first three categories have colours of their own. The other five share one grey, so a
  // colour check can't tell them apart.
  const char* colours[] = {"FF0000", "00FF00", "0000FF", "808080", "808080", "808080", "808080", "808080"};
  // Categories count from 1 and the array from 0: category_3_color takes colours[2], 0000FF.
  for (int c = 1; c <= 8; ++c) {
    xml += "    <var name=\"category_" + std::to_string(c) + "_color\">" + colours[c - 1] + "</var>\n";
  }
  xml += "  </vars>\n</config>\n";
  return xml;
}

namespace {

Object& Child(Object& parent, const std::string& name, engine::Vec2 position = {}) {
  Object& child = parent.AddChild(name);
  child.transform().SetLocalPosition({position.x, position.y, 0});
  return child;
}

// Adds the sprite to the given object itself, unlike Label below, which makes a child to hold its
// component.
engine::UISprite& Sprite(Object& object, int size) {
  auto& sprite = object.AddComponent<engine::UISprite>();
  sprite.SetDimensions(size, size);
  return sprite;
}

// The collider has the same 100 by 100 size as the sprite, so the touch area matches the picture.
// The caller adds the component that reacts to the click.
Object& Button(Object& parent, const std::string& name, engine::Vec2 position) {
  Object& button = Child(parent, name, position);
  Sprite(button, 100);
  button.AddComponent<engine::BoxCollider2D>().size = {100, 100};
  button.AddComponent<engine::UIButtonScale>();
  return button;
}

engine::UILabel& Label(Object& parent, const std::string& name, engine::Vec2 position = {}) {
  auto& label = Child(parent, name, position).AddComponent<engine::UILabel>();
  label.SetDimensions(400, 60);
  return label;
}

template <class Screen>
Screen& AddScreen(Object& root, const std::string& name, float animTime, int depth,
                  bool startsVisible = false) {
  // Every screen gets the same set: an animated window, a fade effect, a panel at the given depth
  // and, last, the screen component itself. The calls below leave startsVisible false, so these
  // windows all start hidden.
  Object& screen = Child(root, name);
  auto& window = screen.AddComponent<UIAnimatedWindow>();
  window.animTime = animTime;
  window.startsVisible = startsVisible;
  screen.AddComponent<UIWindowPanelFadeEffect>();
  screen.AddComponent<engine::UIPanel>().SetDepth(depth);
  return screen.AddComponent<Screen>();
}

// The function runs on each new tile object and binds the item's parts to that tile's own
// children, so tiles share no widgets.
engine::Prefab TilePrefab() {
  return {"Tile", [](Object& tile) {
            auto& item = tile.AddComponent<UIActivityItem>();
            // The collider is on the tile and the pictures are under Root, so moving or scaling
            // Root leaves the touch area as it is.
            tile.AddComponent<engine::BoxCollider2D>().size = {100, 100};
            Object& root = Child(tile, "Root");
            auto& rootWidget = root.AddComponent<engine::UIWidget>();
            rootWidget.SetDimensions(100, 100);
            item.root = rootWidget;
            item.border = Sprite(Child(root, "Border"), 100);
            item.icon = Sprite(Child(root, "Icon", {5, -3}), 80);
            item.statusContainer = Child(root, "Status");
            Object& plate = Child(root, "LabelContainer");
            // The plate and the label both hang under this container, so hiding it takes the text
            // and its background away together.
            item.labelContainer = plate;
            item.labelBackground = Sprite(Child(plate, "Plate"), 100);
            item.label = Label(plate, "Label");
          }};
}

// The menu close button, for the scene loader.
UICloseButton& BuildMenus(engine::World& world, engine::Scene& scene, float animTime) {
  // Panel depths set the stacking: background -100, level selector 10, intro 12, activity selector
  // 20, header 100, menu close button 110, loading screen 200, dialog 300, exit confirmation 400.
  // A new screen needs a place in this order.
  Object& root = world.CreateObject("UI Root", scene);
  root.AddComponent<engine::UIRoot>().manualHeight = 720;
  auto& menus = root.AddComponent<InterfaceManager>();
  Object& cameraObject = Child(root, "Camera");
  cameraObject.AddComponent<engine::Camera>().kind = engine::CameraKind::UI;
  cameraObject.AddComponent<engine::UICamera>();

  Object& background = Child(root, "Background");
  background.AddComponent<engine::UIPanel>().SetDepth(-100);
  menus.background = Sprite(background, 1280);

  Object& closeHolder = Child(root, "CloseButton");
  auto& closeWindow = closeHolder.AddComponent<UIAnimatedWindow>();
  closeWindow.animTime = animTime;
  // The close button is the one window here that starts visible.
  closeWindow.startsVisible = true;
  closeHolder.AddComponent<UIWindowPanelFadeEffect>();
  closeHolder.AddComponent<engine::UIPanel>().SetDepth(110);
  // The window and its panel are on the holder and the clickable part is this child.
  // MenusTest::CloseButton finds it by the name "Button", so the two must change together.
  Object& closeButton = Button(closeHolder, "Button", {580, 320});
  auto& close = closeButton.AddComponent<UICloseButton>();
  // The manager is given the holder's window, while the scene loader gets the UICloseButton
  // returned at the end.
  menus.closeButton = closeWindow;

  // As in the shell: the level selector's hide at start shows the intro.
  auto& intro = AddScreen<UIIntro>(root, "Intro", animTime, 12);
  // Plain blue here and plain green for the level selector, so the background's colour tells which
  // of them set it. The other screens turn changeBackground off.
  intro.backgroundColor = {0, 0, 1, 1};
  intro.startsSelected = true;
  intro.closeButton = closeHolder;
  intro.loadingIndicator = Sprite(Child(Child(intro.object(), "Loading"), "Indicator"), 64);
  // The content has a panel of its own, and the loading indicator is outside it, so the content
  // can fade while the indicator stays visible.
  Object& content = Child(intro.object(), "Content");
  intro.contentPanel = content.AddComponent<engine::UIPanel>();
  intro.button = Button(content, "ButtonStart", {});
  Button(content, "ButtonCredits", {-500, -300}).AddComponent<UIIntroButton>().type =
      UIIntroButton::Type::Credits;
  Button(content, "ButtonRequirements", {-380, -300}).AddComponent<UIIntroButton>().type =
      UIIntroButton::Type::Requirements;
  menus.intro = intro;

  auto& levels = AddScreen<UILevelSelector>(root, "LevelSelector", animTime, 10);
  levels.backgroundColor = {0, 1, 0, 1};
  Object& levelButtons = Child(levels.object(), "Levels");
  for (int level = 1; level <= 3; ++level) {
    // Spreads the three buttons around the middle: levels 1, 2 and 3 land at x = -200, 0 and 200.
    Object& button = Button(levelButtons, "Level" + std::to_string(level), {200.f * (level - 2), 0});
    auto& item = button.AddComponent<UILevelSelectorItem>();
    item.level = level;
    item.countLabel = Label(button, "Count", {0, -80});
  }
  Button(levels.object(), "ButtonHelp", {500, -300}).AddComponent<UILevelDialogButton>();
  menus.levelSelector = levels;

  auto& selector = AddScreen<UIActivitySelector>(root, "ActivitySelector", animTime, 20);
  selector.changeBackground = false;
  selector.sheepSprite = Sprite(Child(selector.object(), "Sheep"), 100);
  Object& tiles = Child(selector.object(), "Tiles");
  // The grid and the viewer share the Tiles object, and the viewer is bound to both the grid and
  // the prefab it makes its tiles from.
  auto& grid = tiles.AddComponent<engine::UIGrid>();
  grid.arrangement = engine::UIGrid::Arrangement::Vertical;
  grid.maxPerLine = 3;
  auto& viewer = tiles.AddComponent<UIActivityViewer>();
  viewer.itemTemplate = TilePrefab();
  viewer.grid = grid;
  selector.viewer = viewer;
  selector.emptyLabel = Label(selector.object(), "EmptyLabel");
  menus.activitySelector = selector;

  auto& header = AddScreen<UIHeader>(root, "Header", animTime, 100);
  header.changeBackground = false;
  // 360 is half of the root's height of 720, so Top sits on the upper edge and its children hang
  // below it at y = -40.
  Object& top = Child(header.object(), "Top", {0, 360});
  header.top = top.AddComponent<engine::UIWidget>();
  header.titleLabel = Label(top, "Title", {0, -40});
  Object& sheep = Child(top, "Sheep", {-450, -40});
  header.sheepSprite = Sprite(sheep, 80);
  // The sheep is both picture and button. It's put together by hand because Button would give it a
  // 100 by 100 size and a scale effect.
  auto& sheepCollider = sheep.AddComponent<engine::BoxCollider2D>();
  sheepCollider.size = {80, 80};
  header.sheepCollider = sheepCollider;
  sheep.AddComponent<UIReturnActivityButton>();
  Button(top, "ButtonLevels", {-580, -40}).AddComponent<UIReturnLevelButton>();
  Button(top, "ButtonHelp", {450, -40}).AddComponent<UIActivityDialogButton>();
  // At {580, -40} below the top edge, this lands on {580, 320}, the same place as the menu's own
  // close button. It's a second UICloseButton, separate from the one handed to the scene loader.
  Object& headerClose = Button(top, "CloseButton", {580, -40});
  headerClose.AddComponent<UICloseButton>();
  header.closeButton = headerClose;
  menus.header = header;

  auto& loading = AddScreen<UIActivityLoadingScreen>(root, "LoadingScreen", animTime, 200);
  loading.changeBackground = false;
  loading.sheepSprite = Sprite(Child(loading.object(), "Sheep"), 100);
  loading.label = Label(loading.object(), "Label");
  menus.activityLoadingScreen = loading;

  // The dialog's own object stays active while hidden, so its sound can start before its show.
  Object& dialogObject = Child(root, "MessageDialog");
  Object& dialogPanel = Child(dialogObject, "Panel");
  auto& dialogWindow = dialogObject.AddComponent<UIAnimatedWindow>();
  dialogWindow.animTime = animTime;
  // The window sits on the outer object but shows and hides only this panel, which is what keeps
  // the outer object and its audio source active.
  dialogWindow.target = dialogPanel;
  dialogObject.AddComponent<UIWindowPanelFadeEffect>();
  dialogPanel.AddComponent<engine::UIPanel>().SetDepth(300);
  dialogObject.AddComponent<engine::AudioSource>();
  auto& dialog = dialogObject.AddComponent<UIMessageDialog>();
  dialog.changeBackground = false;
  dialog.size = Range(200, 800);
  dialog.padding = 40;
  auto& body = dialogPanel.AddChild("Body").AddComponent<engine::UIWidget>();
  dialog.background = body;
  // Title, text, icon and close button hang from the top anchor, the icon grid and the action
  // button from the bottom one. Moving an anchor to fit the dialog's height carries its whole
  // group along.
  Object& dialogTop = Child(dialogPanel, "Top");
  dialog.topAnchor = dialogTop;
  auto& title = Label(dialogTop, "Title");
  title.SetFontSize(40);
  dialog.titleLabel = title;
  // The scroll area has its own clipping panel and holds only the text, so the title, icon and
  // close button stay put while the text scrolls.
  Object& scroll = Child(dialogTop, "Scroll");
  scroll.AddComponent<engine::UIPanel>().clipping = engine::UIPanel::Clipping::Clip;
  dialog.scrollView = scroll.AddComponent<engine::UIScrollView>();
  dialog.textLabel = Label(scroll, "Text");
  dialog.icon = Sprite(Child(dialogTop, "Icon"), 60);
  // Entry 0 is empty so that the index equals the category: index 2 is "categories/2".
  dialog.iconList = {"", "categories/1", "categories/2", "categories/3"};
  dialog.close = Button(dialogTop, "Close", {500, 0});
  Object& dialogBottom = Child(dialogPanel, "Bottom");
  dialog.bottomAnchor = dialogBottom;
  dialog.gridContainer = Child(dialogBottom, "Icons");
  // The widget taken here is the sprite that Button has just added.
  dialog.buttonWidget = Button(dialogBottom, "Button", {}).GetComponent<engine::UIWidget>();
  menus.messageDialog = dialog;

  auto& exit = AddScreen<UIExitConfirmation>(root, "ExitConfirmation", animTime, 400);
  exit.changeBackground = false;
  exit.yesButton = Button(exit.object(), "ButtonYes", {-100, 0});
  exit.noButton = Button(exit.object(), "ButtonNo", {100, 0});
  menus.exitConfirmation = exit;
  return close;
}

}  // namespace

MenusTest::MenusTest() = default;

// Clears a quit request that a test may have raised, for instance through the exit confirmation,
// so that it can't carry over into the next test.
MenusTest::~MenusTest() { engine::ClearQuitRequest(); }

// The files are written before the shell scene loads, because its Config loads by itself. With
// untilLoaded false the call returns right after the scene is loaded, so a test can watch the rest
// of the start-up.
void MenusTest::StartShell(bool untilLoaded) {
  fixture.Write(folders.Shipped());
  for (const auto& t : listed) {
    // An entry equal to the fixture's own activity is left to fixture.Write above, so its file
    // isn't replaced by a generated one.
    if (t == std::array<int, 3>{fixture.category, fixture.level, fixture.id}) continue;
    // Entries are category, level and id in that order, so {1, 2, 3} goes to
    // a_1_2_3/xmls/activity.xml.
    Put(folders.Shipped() + "/a_" + std::to_string(t[0]) + "_" + std::to_string(t[1]) + "_" +
            std::to_string(t[2]) + "/xmls/activity.xml",
        framework_test::ActivityXml(t[0], t[1], t[2], ActivityController::SceneIndexOf(t[0], t[1], t[2])));
  }
  Put(folders.Shipped() + "/xml/texts.xml", MenuTextsXml());
  Put(folders.Shipped() + "/config.xml", MenuConfigXml());
  // The scene functions capture the fixture and read its fields only when a scene is loaded.
  // animTime, listed, extraShell and setUpActivity must be set before that, and a later change
  // shows at the next load.
  world->RegisterScene(0, "Shell", [this](engine::World& w, engine::Scene& scene) {
    Object& shell = w.CreateObject("Shell", scene);
    auto& loader = shell.AddComponent<SceneLoader>();
    shell.AddComponent<ActivityController>().groups = framework_test::GroupsOf(listed);
    // The counting versions stand in for the real controllers; Report() and Settings() below
    // depend on exactly these types being here.
    shell.AddComponent<framework_test::CountingReportController>();
    shell.AddComponent<framework_test::CountingSettingsController>();
    auto& config = w.CreateObject("Config", scene).AddComponent<Config>();
    auto& locale = w.CreateObject("LocaleManager", scene).AddComponent<LocaleManager>();
    config.autoLoad = true;
    // The locale manager is handed to Config to be loaded on completion, so only Config is set to
    // load by itself.
    config.loadOnComplete = locale;
    loader.closeButtton = &BuildMenus(w, scene, animTime);
    // Runs last, when the controllers and all the menus exist, so a test's additions can refer to
    // them.
    if (extraShell) extraShell(w, scene);
  });
  world->RegisterScene(1, "Placeholder", [](engine::World&, engine::Scene&) {});
  world->RegisterScene(fixture.scene, "Activity", [this](engine::World& w, engine::Scene& scene) {
    Object& root = w.CreateObject("Activity", scene);
    // The two sources have different volumes, 0.8 and 0.6, so a test that mutes and restores them
    // can tell whether each got its own value back.
    root.AddChild("Music").AddComponent<engine::AudioSource>().SetVolume(0.8f);
    root.AddChild("Fx").AddChild("Click").AddComponent<engine::AudioSource>().SetVolume(0.6f);
    auto& activity = root.AddComponent<framework_test::TestActivity>();
    activity.category = fixture.category;
    activity.level = fixture.level;
    activity.id = fixture.id;
    // The list belongs to the fixture, so the events recorded by an activity can still be read
    // after its scene is gone.
    activity.events = &activityEvents;
    // Comes after the defaults above, so a test can override any of them.
    if (setUpActivity) setUpActivity(activity);
  });
  world->LoadSceneNow(0);
  if (!untilLoaded) return;
  // Waits for three separate things: the activity list, a chosen culture and the intro screen. The
  // assertion leaves only this function, so after a failure the calling test goes on unless it
  // checks for fatal failures.
  ASSERT_TRUE(RunUntil([this] {
    return Controller().Loaded() && LocaleManager::CurrentCulture().has_value() && Intro().Initialized();
  }));
}

bool MenusTest::RunUntil(const std::function<bool()>& done, int frames) {
  return world.RunUntil(done, frames);
}

// Holds the key for one frame and gives the release a frame of its own. Pressing and releasing
// before a single step would leave no frame with the key down.
void MenusTest::PressKey(engine::KeyCode key) {
  auto& input = world->Service<engine::Input>();
  input.InjectKey(key, true);
  world.Step();
  input.InjectKey(key, false);
  world.Step();
}

// Sends the click message straight to the object, past touch and collider, so it also reaches a
// button that's covered or has its collider off. A wrong path adds a failure but doesn't stop the
// test.
void MenusTest::Click(const std::string& path) {
  if (engine::Object* object = world->Find(path)) {
    engine::SendMessage(*object, "OnClick");
  } else {
    ADD_FAILURE() << "no active object " << path;
  }
}

// Dereferences the current manager without a check, so it can't be used before the shell scene is
// loaded.
InterfaceManager& MenusTest::Menus() { return *InterfaceManager::Current(); }

UICloseButton& MenusTest::CloseButton() {
  return *Menus().closeButton->object().Find("Button")->GetComponent<UICloseButton>();
}

ActivityController& MenusTest::Controller() { return *ActivityController::Instance(); }

framework_test::CountingSettingsController& MenusTest::Settings() {
  // The cast isn't checked at run time. It holds because the shell scene creates this type as its
  // settings controller.
  return *static_cast<framework_test::CountingSettingsController*>(
      Common::Logic::SettingsController::Instance());
}

framework_test::CountingReportController& MenusTest::Report() {
  return *static_cast<framework_test::CountingReportController*>(Common::Logic::ReportController::Instance());
}

framework_test::TestActivity* MenusTest::CurrentTestActivity() {
  // Null when no activity is running as well as when the current one is of another type, so tests
  // can use it to check that an activity has gone.
  return dynamic_cast<framework_test::TestActivity*>(Controller().CurrentActivity());
}

// Visible and at rest. While a window is animating, both Shown and Hidden are false, so one isn't
// the opposite of the other and a wait has to name the state it wants.
bool MenusTest::Shown(const UIBaseScreen& screen) {
  return screen.Window()->IsVisible() && !screen.Window()->IsAnimating();
}

bool MenusTest::Hidden(const UIBaseScreen& screen) {
  return !screen.Window()->IsVisible() && !screen.Window()->IsAnimating();
}

std::vector<UIActivityItem*> MenusTest::Tiles() { return Selector().viewer->GetUsedItems(); }

UIActivityItem* MenusTest::Tile(int category, int level, int id) {
  for (UIActivityItem* tile : Tiles()) {
    // Tiles without data are passed over, and the search ends in null when no used tile matches.
    if (tile->Data() != nullptr && tile->Data()->Is(category, level, id)) return tile;
  }
  return nullptr;
}

// Goes from the intro to a level's activity list through the same handlers the buttons use. It has
// to start with the intro open, and each step waits until the next screen is fully shown.
void MenusTest::OpenLevel(int level) {
  Intro().OnButtonClick();
  ASSERT_TRUE(RunUntil([this] { return Shown(Levels()); }));
  // Levels count from 1, so level 3 is item 2. A level outside the list makes at() throw instead
  // of reading past the end.
  Levels().OnItemSelected(*Levels().Items().at(static_cast<std::size_t>(level - 1)));
  // The selector's show, then every tile's pop-in.
  ASSERT_TRUE(RunUntil([this] { return Shown(Selector()); }));
  // The selector counts as shown while its tiles are still appearing, so this runs for the
  // viewer's whole time plus a 0.1 second margin.
  Run(Selector().viewer->TotalTime() + 0.1f);
}

}  // namespace menus_test
