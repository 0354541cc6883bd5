/*
 * Prepares an activity scene at Awake for one of two settings, told apart by whether an
 * ActivityController exists: with one the stand-alone helpers are destroyed, without one the UI
 * camera's object is given an audio listener if it has none.
 */
#include "framework/logic/activity_helper.h"

#include "engine/audio/audio_listener.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_sprite.h"
#include "framework/logic/activity.h"
#include "framework/logic/activity_controller.h"

namespace Common::Logic {

Common::Logic::Activity* ActivityHelper::Activity() {
  if (Common::Logic::Activity* referenced = activity.Get()) return referenced;
  if (auto* own = object().GetComponent<Common::Logic::Activity>()) {
    activity = own;
    return own;
  }
  engine::log::Warning("It needs an activity component");
  return nullptr;
}

engine::UISprite* ActivityHelper::BackgroundHelper() const { return backgroundHelper.Get(); }

void ActivityHelper::Awake() {
  engine::UICamera* camera = uiCamera.Get();
  if (camera == nullptr) {
    engine::log::Error("ActivityHelper: there is no UI camera");
    return;
  }
  // Initialized() holds from the controller's creation, even before its list has loaded. The
  // return skips the listener step, which is for a scene running alone.
  if (ActivityController::Initialized()) {
    if (engine::Object* standAlone = helpers.Get()) world().Destroy(*standAlone);
    return;
  }
  if (camera->object().GetComponent<engine::AudioListener>() == nullptr) {
    camera->object().AddComponent<engine::AudioListener>();
  }
}

}  // namespace Common::Logic
