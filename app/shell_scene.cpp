#include "app/shell_scene.h"

#include <vector>

#include "app/shell/shell_builders.h"
#include "app/shell/ui_factory.h"
#include "engine/files/paths.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"
#include "foundation/config/config.h"
#include "foundation/locale/locale_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "framework/interface/interface_manager.h"
#include "framework/interface/ui_activity_loading_screen.h"
#include "framework/interface/ui_activity_selector.h"
#include "framework/interface/ui_close_button.h"
#include "framework/interface/ui_exit_confirmation.h"
#include "framework/interface/ui_header.h"
#include "framework/interface/ui_intro.h"
#include "framework/interface/ui_level_selector.h"
#include "framework/interface/ui_message_dialog.h"
#include "framework/interface/ui_report.h"
#include "framework/interface/ui_settings.h"
#include "framework/interface/ui_settings_hold.h"
#include "framework/logic/activity_controller.h"
#include "framework/logic/report_controller.h"
#include "framework/logic/settings_controller.h"

namespace app {
namespace {

using Common::Logic::ActivityController;

// Eight categories of three levels of three activities, every one listed and offered. Opening one
// whose scene the app does not have yet is refused by the controller, so its tile simply stays shut.
std::vector<ActivityController::ActivityGroup> EveryActivity() {
  std::vector<ActivityController::ActivityGroup> groups;
  for (int category = 1; category <= 8; ++category) {
    ActivityController::ActivityGroup group{category, {}};
    for (int level = 1; level <= 3; ++level) {
      ActivityController::ActivityLevel activityLevel{level, true, {}};
      for (int id = 1; id <= 3; ++id) activityLevel.ids.push_back({id, true});
      group.levels.push_back(std::move(activityLevel));
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

engine::Object& BuildUIRoot(engine::World& world, engine::Scene& scene) {
  auto& root = world.CreateObject("UI Root", scene);
  root.layer = shell::kUiLayer;
  Common::Kit::KeepContentArea(root.AddComponent<engine::UIRoot>(), shell::kVirtualWidth,
                               shell::kVirtualHeight);

  engine::AddUICamera(shell::Node(root, "Background Camera"),
                      {.depth = shell::kBackgroundCameraDepth,
                       .clearFlags = engine::CameraClearFlags::SolidColor,
                       .backgroundColor = shell::colour::kIntro,
                       .cullingMask = engine::LayerMask(shell::kBackgroundLayer),
                       .eventReceiverMask = 0});
  engine::AddUICamera(shell::Node(root, "Camera"), {.depth = shell::kMenuCameraDepth,
                                                    .clearFlags = engine::CameraClearFlags::DepthOnly,
                                                    .cullingMask = engine::LayerMask(shell::kUiLayer),
                                                    .eventReceiverMask = engine::LayerMask(shell::kUiLayer)});
  return root;
}

}  // namespace

void BuildShellScene(engine::World& world, engine::Scene& scene) {
  auto& ui = world.Service<engine::UISystem>();
  ui.defaultFontPath = shell::FontPath(false);
  ui.defaultAtlas = ui.LoadAtlas(engine::Paths::Join(engine::Paths::ShippedDataFolder(), "atlas"));

  // The managers come first: their creation hooks run in this order, so the controller is there (and
  // its list on its way) before any menu asks for it.
  auto& controllerObject = world.CreateObject("ActivityController", scene);
  auto& sceneLoader = controllerObject.AddComponent<SceneLoader>();
  controllerObject.AddComponent<ActivityController>().groups = EveryActivity();
  world.CreateObject("ReportController", scene).AddComponent<Common::Logic::ReportController>();
  // The teacher's hold-to-open gesture arrives as presses on this object.
  auto& settingsObject = world.CreateObject("SettingsController", scene);
  settingsObject.layer = shell::kUiLayer;
  settingsObject.AddComponent<Common::Logic::SettingsController>();
  auto& config = world.CreateObject("Config", scene).AddComponent<Config>();
  auto& locale = world.CreateObject("LocaleManager", scene).AddComponent<LocaleManager>();
  config.autoLoad = true;
  config.loadOnComplete = locale;

  engine::Object& root = BuildUIRoot(world, scene);
  auto& menus = root.AddComponent<Common::Interface::InterfaceManager>();
  menus.background = shell::BuildBackground(root);
  const shell::CloseButtonParts close = shell::BuildCloseButton(root);
  menus.closeButton = close.window;
  sceneLoader.closeButtton = close.button;
  // Every screen starts hidden; the level selector's hide at start shows the intro. So the intro
  // comes before it (its own start-up hide is over by then) and the settings screen after it (its
  // hide at start finds the intro on its way in and leaves the level selector alone).
  menus.intro = shell::BuildIntro(root, *close.holder);
  menus.levelSelector = shell::BuildLevelSelector(root);
  menus.activitySelector = shell::BuildActivitySelector(root);
  menus.settings = shell::BuildSettings(root);
  menus.report = shell::BuildReport(root);
  menus.header = shell::BuildHeader(root, *root.GetComponent<engine::UIRoot>());
  shell::BuildScreenKeyboard(root);
  menus.activityLoadingScreen = shell::BuildLoadingScreen(root);
  menus.messageDialog = shell::BuildMessageDialog(root);
  menus.exitConfirmation = shell::BuildExitConfirmation(root);
  shell::BuildMenuSounds(root, config.object(), *menus.MessageDialog());
  shell::BuildSettingsButton(*menus.LevelSelector(), root);
  menus.loadingSettings = shell::BuildSettingsHold(root, settingsObject, *menus.MessageDialog());
}

}  // namespace app
