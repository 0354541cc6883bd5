#pragma once
// What the shared widget tests use: the UI test scene (a 1280x720 screen, 720 UI units tall, screen
// pixel (640 + x, 360 + y) at UI point (x, y)), an activity that only records its checks, clips made
// in memory, and the log of the world by level.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/log/log.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_widget.h"
#include "framework/logic/activity.h"
#include "tests/engine/ui/ui_scene.h"

namespace widget_test {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

// Validate is what the check button calls; loading never starts, as the activity waits inactive.
class CheckingActivity : public Common::Logic::Activity {
 public:
  std::vector<std::string>* events = nullptr;
  void DoReset() override {}
  void Validate() override {
    if (events != nullptr) events->push_back("Validate");
  }
  void OnActivityLoaded() override {}
  // Stands for the end of the loading chain.
  void SetLoaded(std::map<std::string, I18nString, std::less<>> loadedTexts) {
    texts = std::move(loadedTexts);
    loaded = true;
  }
};

inline std::shared_ptr<engine::AudioClip> Clip(float seconds, const std::string& name) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * 8000), 0.25f);
  return engine::AudioClip::FromSamples(samples, 1, 8000, name);
}

class WidgetScene : public ui_test::UIScene {
 protected:
  // An activity of that level on an inactive object.
  CheckingActivity& MakeActivity(int level, std::vector<std::string>* events = nullptr) {
    Object& o = world().CreateObject("Activity");
    o.SetActive(false);
    auto& activity = o.AddComponent<CheckingActivity>();
    activity.category = 1;
    activity.level = level;
    activity.id = 1;
    activity.events = events;
    return activity;
  }

  // An object under `parent` at (x, y) with a widget and a box collider of the given size.
  Object& Tappable(const std::string& name, Object& parent, Vec2 at, int width = 100, int height = 100) {
    Object& o = parent.AddChild(name);
    o.transform().SetLocalPosition({at.x, at.y, 0});
    o.AddComponent<engine::UIWidget>().SetDimensions(width, height);
    o.AddComponent<engine::BoxCollider2D>().size = {static_cast<float>(width), static_cast<float>(height)};
    return o;
  }

  std::vector<std::string> Logged(engine::log::Level level) {
    std::vector<std::string> out;
    for (const auto& entry : world_->log().Entries()) {
      if (entry.level == level) out.push_back(entry.message);
    }
    return out;
  }
  std::vector<std::string> Errors() { return Logged(engine::log::Level::Error); }
  std::vector<std::string> Infos() { return Logged(engine::log::Level::Info); }
  std::vector<std::string> Warnings() { return Logged(engine::log::Level::Warning); }

  // Whole frames of 1/60 s for `seconds`.
  void Run(float seconds) { world_->RunFor(seconds); }
};

}  // namespace widget_test
