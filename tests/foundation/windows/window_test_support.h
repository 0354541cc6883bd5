#pragma once
// What the window tests share: a world whose windows are built inside a build scope (so their
// settings are in place before their creation hooks), a log of window events and trigger messages
// in the order they happened, and a receiver of trigger messages.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/display/display.h"
#include "engine/display/null_display.h"
#include "engine/messages/message.h"
#include "engine/scene/object.h"
#include "engine/testing/world.h"
#include "foundation/windows/ui_animated_window.h"
#include "foundation/windows/ui_window.h"

namespace window_test {

using Lines = std::vector<std::string>;

// Answers the trigger messages "A", "B" and "C" by writing "<name>:<message>" to a shared log.
class Receiver : public engine::Behaviour {
 public:
  Lines* log = nullptr;

  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable table = engine::MessageTable::For<Receiver>({
        {"A", [](Receiver& r, const engine::MessageArg&) { r.Write("A"); }},
        {"B", [](Receiver& r, const engine::MessageArg&) { r.Write("B"); }},
        {"C", [](Receiver& r, const engine::MessageArg&) { r.Write("C"); }},
    });
    return table;
  }

 private:
  void Write(const char* message) {
    if (log != nullptr) log->push_back(object().name() + ":" + message);
  }
};

class WindowTest : public ::testing::Test {
 protected:
  WindowTest() { engine::Display::SetCurrent(&display); }
  ~WindowTest() override { engine::Display::SetCurrent(nullptr); }

  // Builds an object with components whose settings `build` gives before any creation hook runs.
  engine::Object& Build(const std::string& name, const std::function<void(engine::Object&)>& build,
                        engine::Object* parent = nullptr) {
    engine::World::BuildScope scope(world.world());
    engine::Object& o = parent != nullptr ? parent->AddChild(name) : world.CreateObject(name);
    build(o);
    return o;
  }

  // The state events of a window, written as "<window name>.<event>", in order.
  void Watch(UIWindow& window) {
    const std::string name = window.object().name();
    window.OnShowStarted.Connect([this, name](UIWindow&) { log.push_back(name + ".OnShowStarted"); });
    window.OnShow.Connect([this, name](UIWindow&) { log.push_back(name + ".OnShow"); });
    window.OnHideStarted.Connect([this, name](UIWindow&) { log.push_back(name + ".OnHideStarted"); });
    window.OnHide.Connect([this, name](UIWindow&) { log.push_back(name + ".OnHide"); });
  }

  // An object outside every window that receives trigger messages.
  Receiver& MakeReceiver(const std::string& name) {
    Receiver& r = world.CreateObject(name).AddComponent<Receiver>();
    r.log = &log;
    return r;
  }

  static UIWindow::WindowTrigger Trigger(Receiver& receiver, std::string function,
                                         UIWindow::TriggerType type) {
    UIWindow::WindowTrigger t;
    t.target = &receiver.object();
    t.functionName = std::move(function);
    t.trigger = type;
    return t;
  }

  int Count(const std::string& line) const {
    return static_cast<int>(std::count(log.begin(), log.end(), line));
  }

  // The log outlives the world: windows torn down in the middle of a change still report it.
  Lines log;
  engine::NullDisplay display{1280, 720};
  engine::testing::World world;
};

}  // namespace window_test
