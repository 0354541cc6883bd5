/*
 * Gives the UI tests a small live world and the means to build, touch and observe widgets in it.
 * The fixture's constructor makes the display current, then creates the world, the root and the
 * camera, so derived fixtures can add objects in their own constructors. Tests build on that with
 * Panel and Box; touches are given in world units, turned into screen pixels, injected into the
 * input service and followed by a frame that handles them. What the boxes hear ends up, in order,
 * in one log owned by the fixture.
 */
#pragma once
// A UI on a 1280x720 null display for the UI tests: a root 720 units tall (one unit a pixel) with
// its UI camera at the root's origin, so screen pixel (640 + x, 360 + y) is world point (x, y).
// Components that record the messages they get, and touch helpers that step the world.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/input/input.h"
#include "engine/physics/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/testing/world.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_widget.h"

namespace ui_test {

// A TrueType font of the machine: DejaVu Sans where it is installed, otherwise any; empty without one.
inline std::string FindFont() {
  namespace fs = std::filesystem;
  // The first .ttf met, kept as a fallback while both folders are searched for the preferred font.
  // Directory order is unspecified, so the fallback can differ between machines.
  std::string any;
  // The error_code overloads report a missing or unreadable folder here instead of throwing out of
  // the test's set-up.
  std::error_code error;
  for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    if (!fs::is_directory(folder, error)) continue;
    for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error),
         end;
         it != end; it.increment(error)) {
      if (error) break;
      if (it->path().filename() == "DejaVuSans.ttf") return it->path().string();
      if (any.empty() && it->path().extension() == ".ttf") any = it->path().string();
    }
  }
  return any;
}

using engine::Object;
using engine::Vec2;
using engine::Vec3;

// Writes "<object>:<message>" lines into a shared log.
class Recorder : public engine::Cloneable<Recorder> {
 public:
  // Not owned. While it is null, messages are received but not written down.
  std::vector<std::string>* log = nullptr;

  const engine::MessageTable& Messages() const override {
    // Built on first use and shared by all recorders. The names are what senders address, so each
    // must match the message's name exactly.
    static const auto table =
        engine::MessageTable::For<Recorder>({{"OnPress", &Recorder::OnPress},
                                             {"OnClick", &Recorder::OnClick},
                                             {"OnDoubleClick", &Recorder::OnDoubleClick},
                                             {"OnDragStart", &Recorder::OnDragStart},
                                             {"OnDrag", &Recorder::OnDrag}});
    return table;
  }

 private:
  void Write(const std::string& what) {
    if (log != nullptr) log->push_back(object().name() + ":" + what);
  }
  void OnPress(bool pressed) { Write(pressed ? "OnPress(true)" : "OnPress(false)"); }
  void OnClick() { Write("OnClick"); }
  void OnDoubleClick() { Write("OnDoubleClick"); }
  void OnDragStart() { Write("OnDragStart"); }
  void OnDrag(Vec2 delta) {
    // The casts cut fractions off towards zero, so a delta of (-20.7, 3.2) is logged as
    // OnDrag(-20,3).
    Write("OnDrag(" + std::to_string(static_cast<int>(delta.x)) + "," +
          std::to_string(static_cast<int>(delta.y)) + ")");
  }
};

class UIScene : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  UIScene() {
    engine::Display::SetCurrent(&display_);
    world_ = std::make_unique<engine::testing::World>();
    root_ = &world_->CreateObject("UI Root");
    uiRoot_ = &root_->AddComponent<engine::UIRoot>();
    // As many units as the display has pixels in height; Screen depends on this ratio of one to
    // one.
    uiRoot_->manualHeight = kHeight;
    cameraObject_ = &root_->AddChild("Camera");
    uiCamera_ = &cameraObject_->AddComponent<engine::UICamera>();
  }
  // The world must go while the display is still current. Members are destroyed after this body
  // has run, so leaving world_ to its own destructor would tear the world down with no current
  // display.
  ~UIScene() override {
    world_.reset();
    engine::Display::SetCurrent(nullptr);
  }

  engine::World& world() { return world_->world(); }
  engine::UISystem& ui() { return world().Service<engine::UISystem>(); }
  engine::Input& input() { return world().Service<engine::Input>(); }
  // The constructor adds just a UICamera to this object; the engine::Camera fetched here comes
  // along with it.
  engine::Camera& camera() { return *cameraObject_->GetComponent<engine::Camera>(); }
  void Step(int frames = 1) { world_->RunFrames(frames); }

  // A plain widget at local (x, y) with a collider of its size and a recorder.
  Object& Box(const std::string& name, Object& parent, Vec2 at, int width, int height, int depth = 0) {
    Object& o = parent.AddChild(name);
    o.transform().SetLocalPosition({at.x, at.y, 0});
    auto& w = o.AddComponent<engine::UIWidget>();
    w.SetDimensions(width, height);
    w.SetDepth(depth);
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    // Set once from the given size. Resizing the widget later leaves the collider as it is.
    box.size = {static_cast<float>(width), static_cast<float>(height)};
    o.AddComponent<Recorder>().log = &log_;
    return o;
  }
  Object& Panel(const std::string& name, Object& parent, int depth) {
    Object& o = parent.AddChild(name);
    o.AddComponent<engine::UIPanel>().SetDepth(depth);
    return o;
  }

  // World (100, 50) becomes pixel (740, 410), with y counted upwards. This holds while the root
  // keeps its height, position and scale; a test that changes those cannot use it or the touch
  // helpers.
  static Vec2 Screen(Vec2 world) { return {kWidth / 2.f + world.x, kHeight / 2.f + world.y}; }

  void Press(Vec2 world, int finger = 0) {
    input().InjectTouch(finger, engine::TouchPhase::Began, Screen(world));
    Step();
  }
  // Takes the finger's new position, not a distance: Move({-20, 0}) then Move({-120, 0}) travels
  // 100 units in the second step.
  void Move(Vec2 world, int finger = 0) {
    input().InjectTouch(finger, engine::TouchPhase::Moved, Screen(world));
    Step();
  }
  void Release(Vec2 world, int finger = 0) {
    input().InjectTouch(finger, engine::TouchPhase::Ended, Screen(world));
    Step();
  }
  // Press and release fall in separate frames, so a tap advances the world by two.
  void Tap(Vec2 world, int finger = 0) {
    Press(world, finger);
    Release(world, finger);
  }

  engine::NullDisplay display_{kWidth, kHeight};
  std::unique_ptr<engine::testing::World> world_;
  // The object and component pointers are borrowed from the world and dangle once it is reset.
  Object* root_ = nullptr;
  engine::UIRoot* uiRoot_ = nullptr;
  Object* cameraObject_ = nullptr;
  engine::UICamera* uiCamera_ = nullptr;
  // Recorders hold a pointer to this. It is declared after world_ and so destroyed before it,
  // which is harmless because the destructor body has already reset the world.
  std::vector<std::string> log_;
};

}  // namespace ui_test
