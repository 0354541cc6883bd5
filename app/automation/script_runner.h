#pragma once
// Runs an automation script against the real app, headless, one frame of 1/60 s at a time.
// Points in scripts are screen pixels as in a screenshot: origin top-left, y down.

#include <set>
#include <string>

#include "app/automation/script.h"

namespace engine {
class Object;
class RunLoop;
class World;
}  // namespace engine

namespace app {

class ScriptRunner {
 public:
  static constexpr float kFrameSeconds = 1.f / 60.f;

  ScriptRunner(engine::World& world, engine::RunLoop& loop, int screenHeight);

  // 0 when every command succeeded (or "quit" was reached), 1 on the first failure, which is
  // written to standard error naming the script's line.
  int Run(const ParsedScript& script, const std::string& scriptName);

 private:
  bool Execute(const ScriptCommand& c, std::string& error);
  bool Frames(int n);
  bool TouchPoint(const std::vector<std::string>& args, std::size_t& next, float& x, float& y,
                  std::string& error);
  bool Screenshot(const std::string& file, std::string& error);
  bool Dump(const std::string& file, std::string& error);
  // The words for touches held and led, keys held, what takes touches and what was heard.
  bool ExecuteHoldsAndChecks(const ScriptCommand& c, std::string& error);
  bool MoveHeldTouch(const std::vector<std::string>& args, std::string& error);
  bool DragTo(const std::string& from, const std::string& to, std::string& error);
  // Moves the finger from (x, y) by (dx, dy), one step a frame over `frames` frames.
  bool Glide(float x, float y, float dx, float dy, int frames);
  bool HoldKey(const std::string& name, bool down, std::string& error);
  bool ExpectTappable(const std::string& path, bool tappable, std::string& error);
  bool Heard(const std::string& file, std::string& error);
  // By path like World::Find, inactive objects too, so that a check can say it is hidden.
  engine::Object* FindEvenInactive(const std::string& path) const;

  engine::World& world_;
  engine::RunLoop& loop_;
  int screenHeight_;
  bool holding_ = false;
  float heldX_ = 0, heldY_ = 0;
  std::set<std::string> heldKeys_;  // by their canonical names
  bool quit_ = false;
};

}  // namespace app
