#pragma once
// The one fixture of the activity tests: a fresh shipped data folder that borrows the repository's
// shared data (the shell's atlas, fonts, sounds and texts) with the activity's own folder as shipped,
// copied for the test to change, or written by it; the activity's scene started alone or from a small
// shell in a culture; objects found and tapped by path; the activity's component; what was heard and
// what was logged.
//
//   class NotebooksTest : public activity_test::ActivityTest {
//    protected:
//     NotebooksTest() : ActivityTest(a_2_1_1::kActivity, a_2_1_1::BuildScene) {}
//   };

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/display/null_display.h"
#include "engine/log/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/testing/world.h"
#include "framework/datamodel/activity_id.h"
#include "framework/logic/activity.h"
#include "tests/engine/files/temp_data_folders.h"

namespace activity_test {

class ActivityTest : public ::testing::Test {
 protected:
  ActivityTest(Common::DataModel::ActivityId activity, engine::World::SceneBuilder build);
  ~ActivityTest() override;

  // The activity's folder ("a_C_L_A"): the repository's as shipped, read only; a copy of it the test may
  // change with Put; or nothing until the test writes every file with Put.
  void UseShippedActivity();
  void CopyShippedActivity();
  // A file of the activity's folder, by path relative to it ("xmls/config.xml").
  void Put(const std::string& relative, std::string_view content);
  // A file of the repository's own folder of the activity, by path relative to it.
  std::string ShippedFile(const std::string& relative) const;
  std::string ActivityFolder() const;

  // The scene on its own. With a culture, the app's texts run first and make it current; without, the
  // activity takes the default culture of its own texts.
  void StartAlone(std::string_view culture = {});
  // A shell (activity controller, report and settings, the app's texts in `culture`) opens the activity
  // as the activity selector does, with its level chosen; until the activity is current.
  void StartInShell(std::string_view culture = "es");
  bool RunUntil(const std::function<bool()>& done, int frames = 1500) { return world.RunUntil(done, frames); }
  // Until the activity's loading chain has ended (the start of the activity).
  bool RunUntilLoaded(int frames = 1500);

  // The activity's component, or none (a failure).
  template <class T = Common::Logic::Activity>
  T& Activity() {
    T* activity = world->FindObjectOfType<T>();
    if (activity == nullptr) ADD_FAILURE() << "no " << identity.Name() << " in the world";
    return *activity;
  }
  // An object by its path from a scene root, or none (a failure naming the path).
  engine::Object* Find(const std::string& path);
  // The toolkit's click on the object at `path`, delivered at once (no frame runs).
  void Tap(const std::string& path);

  // One-shots started (clip names), and one-shots stopped, since the last call.
  std::vector<std::string> TakeStarted();
  std::vector<std::string> TakeStopped();

  // The screens every activity fits, in pixels: 4:3, 16:10, 16:9, 19.5:9 and 21:9.
  struct ScreenShape {
    int width, height;
  };
  static constexpr std::array<ScreenShape, 5> kScreenShapes{
      {{1024, 768}, {1280, 800}, {1280, 720}, {2340, 1080}, {2560, 1080}}};
  // Resizes the screen; the next frame lays the scene out for it.
  void SetScreen(ScreenShape shape) { display.SetResolution(shape.width, shape.height); }
  // Empty when the object's widget lies whole on the screen and a touch at its centre reaches it;
  // else what is wrong, naming the object.
  std::string WholeAndTappable(const engine::Object& object);

  std::vector<std::string> Errors() { return world.log().Messages(engine::log::Level::Error); }
  std::vector<std::string> Warnings() { return world.log().Messages(engine::log::Level::Warning); }

  const Common::DataModel::ActivityId identity;
  engine::test::TempDataFolders folders;
  engine::NullDisplay display;
  engine::testing::World world;

 private:
  engine::World::SceneBuilder build_;
  std::size_t startedFrom_ = 0;
  std::size_t stoppedFrom_ = 0;
};

}  // namespace activity_test
