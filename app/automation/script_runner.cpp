/*
 * Carries out a parsed script against the live world, one command after another, and stops at the
 * first that fails. Execute turns input commands into injected touches, keys or text and then runs
 * frames, so the app reacts before the next command; the expect checks and dump read the state
 * without running any. A held touch and held keys carry over between commands, so press comes
 * before move or release, and keydown before keyup. Scripts count Y from the top of the screen and
 * injected touches from the bottom, so Y is flipped on the way in.
 */
#include "app/automation/script_runner.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>

#include "app/automation/heard_record.h"
#include "engine/audio/audio.h"
#include "engine/display/platform.h"
#include "engine/image/image.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/text/numbers.h"
#include "engine/ui/ui_inspect.h"
#include "engine/window/run_loop.h"

namespace app {
namespace {
// Every touch is injected under this one id, so a script has a single finger to work with.
constexpr int kFinger = 0;
// The number of moves in a drag, each followed by a frame, so the app sees a path and not a jump.
constexpr int kDragFrames = 12;
// A held finger led by "move" gets there over a few frames, as a hand would.
constexpr int kMoveFrames = 6;

std::string FormatRect(const engine::Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "%.0f,%.0f %.0fx%.0f", r.x, r.y, r.width, r.height);
  return buf;
}

// The name a key goes by whichever way a script writes it ("a" and "A"); the name as written
// when it is no key at all.
std::string KeyId(const std::string& name) {
  const engine::KeyCode key = engine::KeyCodeFromName(name);
  return key == engine::KeyCode::None ? name : std::string(engine::KeyName(key));
}

std::string RefusalText(const engine::TapCheck& check) {
  switch (check.refusal) {
    case engine::TapRefusal::None:
      return "it takes touches";
    case engine::TapRefusal::Hidden:
      return "hidden";
    case engine::TapRefusal::NotOnScreen:
      return "not on screen";
    case engine::TapRefusal::AlphaZero:
      return "alpha 0";
    case engine::TapRefusal::ColliderOff:
      return "collider off";
    case engine::TapRefusal::Covered:
      return "covered by '" + (check.cover != nullptr ? check.cover->Path() : std::string("?")) + "'";
    case engine::TapRefusal::Missed:
      return "a touch at its centre reaches nothing (clipped, or outside its collider)";
  }
  // Reached only by a value outside the enum. The switch has no default, so compilers can warn
  // when a new refusal lacks its text.
  return "?";
}
}  // namespace

ScriptRunner::ScriptRunner(engine::World& world, engine::RunLoop& loop, int screenHeight)
    : world_(world), loop_(loop), screenHeight_(screenHeight) {}

// Returns the exit code: 0 when the commands run out or quit is reached, 1 when the script did not
// parse or a command failed. After a parse error nothing runs, not even the commands read before
// it.
int ScriptRunner::Run(const ParsedScript& script, const std::string& scriptName) {
  if (!script.error.empty()) {
    // The error names its script and line already.
    std::fprintf(stderr, "%s\n", script.error.c_str());
    return 1;
  }
  for (const auto& c : script.commands) {
    std::string error;
    if (!Execute(c, error)) {
      // A command of an included script is named by its own file and line.
      const std::string& file = c.file.empty() ? scriptName : c.file;
      std::fprintf(stderr, "%s:%d: %s: %s\n", file.c_str(), c.line, c.name.c_str(), error.c_str());
      return 1;
    }
    // The quit command ends the script as a success. The app closing by itself while a command
    // runs frames is a failure of that command instead.
    if (quit_) break;
  }
  return 0;
}

// False as soon as a frame reports that the app is over; the remaining frames are not run. With n
// at 0 nothing runs and the result is true.
bool ScriptRunner::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    if (!loop_.RunFrame(kFrameSeconds)) return false;
  }
  return true;
}

// Reads a touch position from args, starting at next, and moves next past the words it used: two
// for "X Y", one for a path. Callers compare next with the size of args to find missing or extra
// words. An object must be on screen and take touches now, while plain coordinates are not checked
// against anything.
bool ScriptRunner::TouchPoint(const std::vector<std::string>& args, std::size_t& next, float& x, float& y,
                              std::string& error) {
  // Either "X Y" in screenshot pixels, or the path of an object.
  if (args.size() >= next + 2) {
    auto px = engine::text::ParseFloat(args[next]);
    auto py = engine::text::ParseFloat(args[next + 1]);
    // Unless both words are numbers the first is taken as a path, which is how "drag PATH DX DY"
    // gets past this test.
    if (px && py) {
      x = *px;
      // On a screen 720 high, Y 20 in a screenshot becomes 700 here.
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
  if (const auto check = engine::CheckTap(*object); check.refusal != engine::TapRefusal::None) {
    error = "'" + path + "' does not take touches now: " + RefusalText(check);
    return false;
  }
  // The object's point is already in touch coordinates, so Y is not flipped.
  x = point->x;
  y = point->y;
  next += 1;
  return true;
}

// Runs one command; on false, error says why. Arguments are indexed without a size check because
// the parser has enforced each command's count.
bool ScriptRunner::Execute(const ScriptCommand& c, std::string& error) {
  auto& input = world_.Service<engine::Input>();
  const auto& a = c.args;
  // These names are handled in ExecuteHoldsAndChecks. A new command there must be listed here too,
  // and in the parser's table, or it ends as an unknown command.
  if (c.name == "move" || c.name == "drag-to" || c.name == "keydown" || c.name == "keyup" ||
      c.name == "expect-tappable" || c.name == "expect-untappable" || c.name == "heard")
    return ExecuteHoldsAndChecks(c, error);
  if (c.name == "wait") {
    auto seconds = engine::text::ParseFloat(a[0]);
    // The comma expression sets the error and returns false in one statement; the same form is
    // used throughout this class.
    if (!seconds || *seconds < 0) return error = "bad number of seconds", false;
    // Rounds to the nearest whole frame, so a very short wait may run none.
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
    // Began and Ended each get a frame of their own, so the app can see the finger down before it
    // lifts.
    input.InjectTouch(kFinger, engine::TouchPhase::Began, {x, y});
    if (!Frames(1)) return error = "the app quit", false;
    if (c.name == "press") {
      // The touch stays down after the command, and its position is kept for move and release.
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
    // Lifts the finger where it last was, which is why move must update the held position.
    input.InjectTouch(kFinger, engine::TouchPhase::Ended, {heldX_, heldY_});
    holding_ = false;
    return Frames(1) || (error = "the app quit", false);
  }
  if (c.name == "drag") {
    std::size_t next = 0;
    float x = 0, y = 0;
    if (!TouchPoint(a, next, x, y, error)) return false;
    // "drag X Y DX" also passes the parser with its three arguments; it is caught here, since X
    // and Y leave only one word.
    if (a.size() != next + 2) return error = "expected DX DY after the start", false;
    auto dx = engine::text::ParseFloat(a[next]);
    auto dy = engine::text::ParseFloat(a[next + 1]);
    if (!dx || !dy) return error = "bad DX or DY", false;
    input.InjectTouch(kFinger, engine::TouchPhase::Began, {x, y});
    if (!Frames(1)) return error = "the app quit", false;
    // DY is a distance downwards in the script, so its sign is turned around. With DY 50 the touch
    // ends 50 lower in Y than it began.
    if (!Glide(x, y, *dx, -*dy, kDragFrames)) return error = "the app quit", false;
    input.InjectTouch(kFinger, engine::TouchPhase::Ended, {x + *dx, y - *dy});
    return Frames(1) || (error = "the app quit", false);
  }
  if (c.name == "key") {
    // A key held by keydown would be let go by this key's release.
    if (heldKeys_.contains(KeyId(a[0]))) return error = "'" + a[0] + "' is held: let it go with keyup", false;
    // The press finds out whether the name is a key at all, so the release below need not check
    // again.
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
    // Find sees active objects only, so an object that exists but is switched off fails here.
    if (world_.Find(a[0]) == nullptr) return error = "no active object '" + a[0] + "'", false;
    return true;
  }
  if (c.name == "expect-text") {
    engine::Object* object = world_.Find(a[0]);
    if (object == nullptr) return error = "no active object '" + a[0] + "'", false;
    const auto info = engine::InspectUIObject(*object);
    if (!info.labelText) return error = "'" + a[0] + "' shows no text", false;
    // The whole text must match exactly, including case and spaces.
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
    // Only sets the flag; Run looks at it after this command and leaves the loop.
    quit_ = true;
    return true;
  }
  // The parser turns away names it does not know and replaces include by its commands, so this is
  // reached only by a name in its table with no branch here.
  error = "unknown command";
  return false;
}

bool ScriptRunner::Screenshot(const std::string& file, std::string& error) {
  // The capture is asked for first and filled by the frame run next. A screenshot therefore also
  // moves the app on by one frame.
  auto capture = world_.Service<engine::RenderSystem>().RequestScreenCapture();
  if (!Frames(1)) return error = "the app quit", false;
  if (!capture->done() || capture->image().Empty()) return error = "the frame could not be read", false;
  const auto png = engine::EncodePng(capture->image());
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!out) return error = "cannot write '" + file + "'", false;
  return true;
}

// Writes one entry per object, a parent before its children, through all scenes. Inactive objects
// are included with active=0, and only those with a widget get a rectangle and alpha.
bool ScriptRunner::Dump(const std::string& file, std::string& error) {
  std::ofstream out(file);
  // A std::function rather than a plain lambda, because it calls itself by name for the children.
  std::function<void(const engine::Object&)> write = [&](const engine::Object& o) {
    out << o.Path() << " active=" << (o.activeInHierarchy() ? 1 : 0);
    const auto info = engine::InspectUIObject(o);
    if (info.hasWidget) {
      out << " rect=" << FormatRect(info.screenRect)
          << " alpha=" << engine::text::FormatFloat(info.finalAlpha);
      if (info.labelText) out << " text=\"" << *info.labelText << "\"";
      if (info.spriteName) out << " sprite=\"" << *info.spriteName << "\"";
      if (info.textureName) out << " texture=\"" << *info.textureName << "\"";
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

namespace app {

bool ScriptRunner::ExecuteHoldsAndChecks(const ScriptCommand& c, std::string& error) {
  const auto& a = c.args;
  if (c.name == "move") return MoveHeldTouch(a, error);
  if (c.name == "drag-to") return DragTo(a[0], a[1], error);
  if (c.name == "keydown" || c.name == "keyup") return HoldKey(a[0], c.name == "keydown", error);
  if (c.name == "expect-tappable" || c.name == "expect-untappable")
    return ExpectTappable(a[0], c.name == "expect-tappable", error);
  if (c.name == "heard") return Heard(a[0], error);
  error = "unknown command";
  return false;
}

// Moves the finger in equal steps from x, y by dx, dy, with one frame per step. The caller has
// already put the touch down at the start and must lift it afterwards if it should end. A drag of
// 120 over 12 frames moves 10 a frame.
bool ScriptRunner::Glide(float x, float y, float dx, float dy, int frames) {
  auto& input = world_.Service<engine::Input>();
  // Counts from 1 because the touch is at the start already; at the last step t is exactly 1, so
  // the glide ends on the target.
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    input.InjectTouch(kFinger, engine::TouchPhase::Moved, {x + dx * t, y + dy * t});
    if (!Frames(1)) return false;
  }
  return true;
}

bool ScriptRunner::MoveHeldTouch(const std::vector<std::string>& args, std::string& error) {
  if (!holding_) return error = "no touch is held (press first)", false;
  auto px = engine::text::ParseFloat(args[0]);
  auto py = engine::text::ParseFloat(args[1]);
  if (!px || !py) return error = "bad X or Y", false;
  const float x = *px;
  const float y = static_cast<float>(screenHeight_) - *py;
  // The held position changes only after the glide, which needs the old one as its start.
  if (!Glide(heldX_, heldY_, x - heldX_, y - heldY_, kMoveFrames)) return error = "the app quit", false;
  heldX_ = x;
  heldY_ = y;
  return true;
}

bool ScriptRunner::DragTo(const std::string& from, const std::string& to, std::string& error) {
  std::size_t next = 0;
  float x0 = 0, y0 = 0;
  // With a single word TouchPoint cannot take it as coordinates, so the start is an object's path.
  if (!TouchPoint({from}, next, x0, y0, error)) return false;
  // The target need not take touches itself: what is dragged may lie over it by the end.
  engine::Object* target = world_.Find(to);
  if (target == nullptr) return error = "no active object '" + to + "'", false;
  // The end point is fixed before the finger goes down. A bad target thus fails without leaving a
  // touch behind, and a target that moves during the drag is not followed.
  const auto end = engine::TouchPointOf(*target);
  if (!end) return error = "'" + to + "' is not on screen", false;
  auto& input = world_.Service<engine::Input>();
  input.InjectTouch(kFinger, engine::TouchPhase::Began, {x0, y0});
  if (!Frames(1) || !Glide(x0, y0, end->x - x0, end->y - y0, kDragFrames))
    return error = "the app quit", false;
  input.InjectTouch(kFinger, engine::TouchPhase::Ended, *end);
  return Frames(1) || (error = "the app quit", false);
}

// Presses or lets go of a key across commands. heldKeys_ stores the name from KeyId, so "keydown
// a" can be ended by "keyup A", and a second keydown of the same key is refused.
bool ScriptRunner::HoldKey(const std::string& name, bool down, std::string& error) {
  const std::string key = KeyId(name);
  if (down && heldKeys_.contains(key)) return error = "'" + name + "' is held already", false;
  if (!down && !heldKeys_.contains(key)) return error = "'" + name + "' is not held (keydown first)", false;
  // An unknown name passes the keydown check above but is refused here, before it can enter
  // heldKeys_.
  if (!world_.Service<engine::Input>().InjectKey(name, down))
    return error = "unknown key '" + name + "'", false;
  if (down) {
    heldKeys_.insert(key);
  } else {
    heldKeys_.erase(key);
  }
  return Frames(1) || (error = "the app quit", false);
}

// Looks for an active object first, so that one wins over an inactive object with the same path.
// Otherwise it walks the scenes by name, skipping objects being destroyed, and returns null if no
// path fits.
engine::Object* ScriptRunner::FindEvenInactive(const std::string& path) const {
  if (engine::Object* active = world_.Find(path)) return active;
  std::vector<std::string_view> parts;
  // Splits at the slashes: "UI Root/Intro" gives parts from 0 to 7 and from 8 to 13, then start is
  // 14 and the loop ends. The test allows start to equal the size, so even an empty path gives one
  // part and parts[0] below exists. The views point into path, which outlives them.
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    parts.emplace_back(path.data() + start, slash - start);
    start = slash + 1;
  }
  // Finds the object for the parts from index on, below o. Siblings may share a name, so a child
  // whose subtree lacks the rest of the path does not end the search; the next one is tried.
  std::function<engine::Object*(engine::Object&, std::size_t)> descend = [&](engine::Object& o,
                                                                             std::size_t index) {
    if (index == parts.size()) return &o;
    for (int i = 0; i < o.childCount(); ++i) {
      engine::Object& child = o.child(i);
      if (child.destroying() || child.name() != parts[index]) continue;
      if (engine::Object* found = descend(child, index + 1)) return found;
    }
    // The cast gives every return the same type, which the lambda needs to deduce its result; a
    // bare nullptr would not match.
    return static_cast<engine::Object*>(nullptr);
  };
  for (int s = 0; s < world_.sceneCount(); ++s) {
    engine::Scene& scene = world_.scene(s);
    for (int r = 0; r < scene.rootCount(); ++r) {
      engine::Object& root = scene.root(r);
      if (root.destroying() || root.name() != parts[0]) continue;
      if (engine::Object* found = descend(root, 1)) return found;
    }
  }
  return nullptr;
}

bool ScriptRunner::ExpectTappable(const std::string& path, bool tappable, std::string& error) {
  // Searching inactive objects as well lets the error tell a wrong path from an object that is
  // merely hidden.
  const engine::Object* object = FindEvenInactive(path);
  if (object == nullptr) return error = "no object '" + path + "'", false;
  const engine::TapCheck check = engine::CheckTap(*object);
  // This holds for both checks: expect-untappable wants an object that is shown but refuses
  // touches, so a hidden one fails instead of passing by accident.
  if (!check.shown()) return error = "'" + path + "' is not shown: " + RefusalText(check), false;
  if (tappable && check.refusal != engine::TapRefusal::None)
    return error = "'" + path + "' does not take touches: " + RefusalText(check), false;
  if (!tappable && check.refusal == engine::TapRefusal::None)
    return error = "'" + path + "' takes touches", false;
  return true;
}

bool ScriptRunner::Heard(const std::string& file, std::string& error) {
  auto& audio = world_.Service<engine::Audio>();
  engine::NullAudioDevice* device = audio.nullDevice();
  // Events are recorded only by the null device, so without it there is nothing to write.
  if (device == nullptr) return error = "sound goes to a real device: nothing is recorded", false;
  const engine::Mixer& mixer = audio.mixer();
  // The time comes from the number of frames mixed, not from a clock. The cast keeps the division
  // from dropping the fraction.
  const double seconds = static_cast<double>(mixer.MixedFrames()) / engine::Mixer::kFrequency;
  const std::string record =
      FormatHeard(world_.clock().frameCount, seconds, device->Events(), mixer.Sounding());
  std::ofstream out(file);
  out << record;
  if (!out) return error = "cannot write '" + file + "'", false;
  // Cleared last, so the next record starts after this one, while an error above leaves the events
  // to be written again.
  device->Clear();
  return true;
}

}  // namespace app
