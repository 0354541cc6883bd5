#include "app/automation/script_runner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

#include "engine/display/platform.h"
#include "engine/image/image.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/text/numbers.h"
#include "engine/ui/ui_inspect.h"
#include "engine/window/run_loop.h"

namespace app {
namespace {
constexpr int kFinger = 0;
constexpr int kDragFrames = 12;

std::string FormatRect(const engine::Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.0f,%.0f %.0fx%.0f", r.x, r.y, r.width, r.height);
  return buf;
}
}  // namespace

ScriptRunner::ScriptRunner(engine::World& world, engine::RunLoop& loop, int screenHeight)
    : world_(world), loop_(loop), screenHeight_(screenHeight) {}

int ScriptRunner::Run(const ParsedScript& script, const std::string& scriptName) {
  if (!script.error.empty()) {
    std::fprintf(stderr, "%s: %s\n", scriptName.c_str(), script.error.c_str());
    return 1;
  }
  for (const auto& c : script.commands) {
    std::string error;
    if (!Execute(c, error)) {
      std::fprintf(stderr, "%s:%d: %s: %s\n", scriptName.c_str(), c.line, c.name.c_str(), error.c_str());
      return 1;
    }
    if (quit_) break;
  }
  return 0;
}

bool ScriptRunner::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    if (!loop_.RunFrame(kFrameSeconds)) return false;
  }
  return true;
}

bool ScriptRunner::TouchPoint(const std::vector<std::string>& args, std::size_t& next, float& x, float& y,
                              std::string& error) {
  // Either "X Y" in screenshot pixels, or the path of an object.
  if (args.size() >= next + 2) {
    auto px = engine::text::ParseFloat(args[next]);
    auto py = engine::text::ParseFloat(args[next + 1]);
    if (px && py) {
      x = *px;
      y = static_cast<float>(screenHeight_) - *py;
      next += 2;
      return true;
    }
  }
  const std::string& path = args[next];
  engine::Object* object = world_.Find(path);
  if (object == nullptr) {
    error = "no active object '" + path + "'";
    return false;
  }
  auto point = engine::TouchPointOf(*object);
  if (!point) {
    error = "'" + path + "' is not on screen";
    return false;
  }
  if (!engine::IsTappable(*object)) {
    error = "'" + path + "' does not take touches now";
    return false;
  }
  x = point->x;
  y = point->y;
  next += 1;
  return true;
}

bool ScriptRunner::Execute(const ScriptCommand& c, std::string& error) {
  auto& input = world_.Service<engine::Input>();
  const auto& a = c.args;
  if (c.name == "wait") {
    auto seconds = engine::text::ParseFloat(a[0]);
    if (!seconds || *seconds < 0) return error = "bad number of seconds", false;
    return Frames(static_cast<int>(std::lround(*seconds / kFrameSeconds))) || (error = "the app quit", false);
  }
  if (c.name == "frames") {
    auto n = engine::text::ParseInt(a[0]);
    if (!n || *n < 0) return error = "bad number of frames", false;
    return Frames(*n) || (error = "the app quit", false);
  }
  if (c.name == "tap" || c.name == "press") {
    std::size_t next = 0;
    float x = 0, y = 0;
    if (!TouchPoint(a, next, x, y, error)) return false;
    if (next != a.size()) return error = "unexpected arguments", false;
    input.InjectTouch(kFinger, engine::TouchPhase::Began, {x, y});
    if (!Frames(1)) return error = "the app quit", false;
    if (c.name == "press") {
      holding_ = true;
      heldX_ = x;
      heldY_ = y;
      return true;
    }
    input.InjectTouch(kFinger, engine::TouchPhase::Ended, {x, y});
    return Frames(1) || (error = "the app quit", false);
  }
  if (c.name == "release") {
    if (!holding_) return error = "no touch is held", false;
    input.InjectTouch(kFinger, engine::TouchPhase::Ended, {heldX_, heldY_});
    holding_ = false;
    return Frames(1) || (error = "the app quit", false);
  }
  if (c.name == "drag") {
    std::size_t next = 0;
    float x = 0, y = 0;
    if (!TouchPoint(a, next, x, y, error)) return false;
    if (a.size() != next + 2) return error = "expected DX DY after the start", false;
    auto dx = engine::text::ParseFloat(a[next]);
    auto dy = engine::text::ParseFloat(a[next + 1]);
    if (!dx || !dy) return error = "bad DX or DY", false;
    input.InjectTouch(kFinger, engine::TouchPhase::Began, {x, y});
    if (!Frames(1)) return error = "the app quit", false;
    for (int i = 1; i <= kDragFrames; ++i) {
      const float t = static_cast<float>(i) / kDragFrames;
      input.InjectTouch(kFinger, engine::TouchPhase::Moved, {x + *dx * t, y - *dy * t});
      if (!Frames(1)) return error = "the app quit", false;
    }
    input.InjectTouch(kFinger, engine::TouchPhase::Ended, {x + *dx, y - *dy});
    return Frames(1) || (error = "the app quit", false);
  }
  if (c.name == "key") {
    if (!input.InjectKey(a[0], true)) return error = "unknown key '" + a[0] + "'", false;
    if (!Frames(1)) return error = "the app quit", false;
    input.InjectKey(a[0], false);
    return Frames(1) || (error = "the app quit", false);
  }
  if (c.name == "text") {
    input.InjectText(a[0]);
    return Frames(1) || (error = "the app quit", false);
  }
  if (c.name == "screenshot") return Screenshot(a[0], error);
  if (c.name == "dump") return Dump(a[0], error);
  if (c.name == "expect") {
    if (world_.Find(a[0]) == nullptr) return error = "no active object '" + a[0] + "'", false;
    return true;
  }
  if (c.name == "expect-text") {
    engine::Object* object = world_.Find(a[0]);
    if (object == nullptr) return error = "no active object '" + a[0] + "'", false;
    const auto info = engine::InspectUIObject(*object);
    if (!info.labelText) return error = "'" + a[0] + "' shows no text", false;
    if (*info.labelText != a[1])
      return error = "'" + a[0] + "' shows \"" + *info.labelText + "\", not \"" + a[1] + "\"", false;
    return true;
  }
  if (c.name == "seed") {
    // What the next steps draw then depends on this number alone, not on how much was drawn before.
    auto seed = engine::text::ParseUInt(a[0]);
    if (!seed) return error = "bad seed", false;
    engine::random::Seed(*seed);
    return true;
  }
  if (c.name == "quit") {
    quit_ = true;
    return true;
  }
  error = "unknown command";
  return false;
}

bool ScriptRunner::Screenshot(const std::string& file, std::string& error) {
  auto capture = world_.Service<engine::RenderSystem>().RequestScreenCapture();
  if (!Frames(1)) return error = "the app quit", false;
  if (!capture->done() || capture->image().Empty()) return error = "the frame could not be read", false;
  const auto png = engine::EncodePng(capture->image());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) return error = "cannot write '" + file + "'", false;
  return true;
}

bool ScriptRunner::Dump(const std::string& file, std::string& error) {
  std::ofstream out(file);
  std::function<void(const engine::Object&)> write = [&](const engine::Object& o) {
    out << o.Path() << " active=" << (o.activeInHierarchy() ? 1 : 0);
    const auto info = engine::InspectUIObject(o);
    if (info.hasWidget) {
      out << " rect=" << FormatRect(info.screenRect)
          << " alpha=" << engine::text::FormatFloat(info.finalAlpha);
      if (info.labelText) out << " text=\"" << *info.labelText << "\"";
      if (info.spriteName) out << " sprite=\"" << *info.spriteName << "\"";
    }
    out << "\n";
    for (int i = 0; i < o.childCount(); ++i) write(o.child(i));
  };
  for (int s = 0; s < world_.sceneCount(); ++s) {
    const engine::Scene& scene = world_.scene(s);
    for (int r = 0; r < scene.rootCount(); ++r) write(scene.root(r));
  }
  if (!out) return error = "cannot write '" + file + "'", false;
  return true;
}

}  // namespace app
