/*
 * Answers the menus' questions about the shell by looking up the live manager at the moment of the
 * call. No pointer is kept here between calls, so callers must test each one they get. The
 * activity controller is guarded by Initialized(), the settings and report controllers are
 * searched for in the current world, and the yes/no questions take a missing manager as no.
 */
#include "framework/interface/shell_services.h"

#include "engine/scene/world.h"
#include "framework/interface/interface_manager.h"
#include "framework/logic/activity_controller.h"
#include "framework/logic/report_controller.h"
#include "framework/logic/settings_controller.h"

namespace Common::Interface {

using Common::Logic::ActivityController;

namespace {

// Searches the current world anew at each call; nullptr stands for no world as well as for no such
// object.
template <class T>
T* FindLive() {
  engine::World* world = engine::World::Current();
  return world != nullptr ? world->FindObjectOfType<T>() : nullptr;
}

}  // namespace

ActivityController* ShellServices::Controller() {
  // Instance() would make a controller, and with it a download of the whole list, when none is there.
  return ActivityController::Initialized() ? ActivityController::Instance() : nullptr;
}

Common::Logic::SettingsController* ShellServices::Settings() {
  return FindLive<Common::Logic::SettingsController>();
}

Common::Logic::ReportController* ShellServices::Report() {
  return FindLive<Common::Logic::ReportController>();
}

InterfaceManager* ShellServices::Menus() { return InterfaceManager::Current(); }

bool ShellServices::TeacherModeOn() {
  const auto* settings = Settings();
  return settings != nullptr && settings->TeacherModeOn();
}

bool ShellServices::LoadUnderWay() {
  const ActivityController* controller = Controller();
  if (controller == nullptr) return false;
  const auto phase = controller->GetPhase();
  return phase == ActivityController::Phase::Loading || phase == ActivityController::Phase::Unloading;
}

int ShellServices::CurrentLevel() { return ActivityController::CurrentLevel(); }

}  // namespace Common::Interface
