#pragma once
// Runs an automation script against the real app, headless, one frame of 1/60 s at a time.
// Points in scripts are screen pixels as in a screenshot: origin top-left, y down.

#include <string>

#include "app/automation/script.h"

namespace engine {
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

  engine::World& world_;
  engine::RunLoop& loop_;
  int screenHeight_;
  bool holding_ = false;
  float heldX_ = 0, heldY_ = 0;
  bool quit_ = false;
};

}  // namespace app
