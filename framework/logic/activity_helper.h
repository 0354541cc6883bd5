#pragma once
// A small component each activity scene carries so it can run on its own: in the shell it removes the
// scene's stand-alone helpers; alone, it makes sure the UI camera's object hears the scene.

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Object;
class UICamera;
class UISprite;
}  // namespace engine

namespace Common::Logic {

class Activity;

class ActivityHelper : public engine::Behaviour {
 public:
  static constexpr std::string_view kTypeName = "Common.Logic.ActivityHelper";
  std::string_view TypeName() const override { return kTypeName; }

  // Scene references.
  engine::Handle<Common::Logic::Activity> activity;
  engine::Handle<engine::Object> helpers;  // what the scene needs only when it runs on its own
  engine::Handle<engine::UISprite> backgroundHelper;
  engine::Handle<engine::UICamera> uiCamera;

  // The `activity` reference, else the activity on this object (kept in `activity`); none (warned)
  // when there is neither.
  Common::Logic::Activity* Activity();
  engine::UISprite* BackgroundHelper() const;

 protected:
  void Awake() override;
};

}  // namespace Common::Logic
