/*
 * Turns SDL events and injected input into a snapshot of touches, keys, text and pointer that
 * stays fixed for one frame. Feed translates an SDL event and hands it to the Inject functions,
 * which do no more than append to pending_. BeginFrame, hooked into the world's input phase,
 * clears what belonged to the last frame and replays the queue in arrival order through ApplyTouch
 * and ApplyKey. Queries therefore see an injected event after the next BeginFrame, not at once.
 * Key names and key codes are translated both ways by one shared table plus the alphabet.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/display/display.h"
#include "engine/log/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct NamedKey {
  std::string_view name;
  KeyCode key;
};

// Read in both directions, by KeyCodeFromName and KeyName, so one entry serves parsing and
// printing. Names match exactly, including case.
constexpr std::array<NamedKey, 10> kNamedKeys{{
    {"Escape", KeyCode::Escape},
    {"Return", KeyCode::Return},
    {"Space", KeyCode::Space},
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"Delete", KeyCode::Delete},
    {"Left", KeyCode::Left},
    {"Right", KeyCode::Right},
    {"Up", KeyCode::Up},
    {"Down", KeyCode::Down},
}};

// A letter's index here is its distance from KeyCode::A, so the enum must keep A to Z consecutive
// and in this order.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Works on keycodes, which follow the user's keyboard layout, not on physical key positions. Keys
// without a counterpart become None, which InjectKey drops silently.
KeyCode FromSdl(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // the back key of phones arrives as this
      return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_LEFT:
      return KeyCode::Left;
    case SDLK_RIGHT:
      return KeyCode::Right;
    case SDLK_UP:
      return KeyCode::Up;
    case SDLK_DOWN:
      return KeyCode::Down;
    default:
      break;
  }
  // SDL's letter keycodes are the consecutive lowercase ASCII codes: SDLK_d - SDLK_a is 3, which
  // gives KeyCode::A + 3, the key D.
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(key - SDLK_a));
  }
  return KeyCode::None;
}

// SDL reports window coordinates with y down; screen pixels have y up.
Vec2 FromWindow(float x, float y) {
  // With a height of 600, a window y of 100 becomes 500.
  const auto height = static_cast<float>(Display::Current().Height());
  return {x, height - y};
}

}  // namespace

KeyCode KeyCodeFromName(std::string_view name) {
  for (const auto& k : kNamedKeys) {
    if (k.name == name) return k.key;
  }
  if (name.size() == 1) {
    // Single letters match in either case, so "d" and "D" both find index 3. The cast to unsigned
    // char is needed because std::toupper is undefined for negative values.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (const auto at = kLetters.find(c); at != std::string_view::npos) {
      return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + static_cast<int>(at));
    }
  }
  return KeyCode::None;
}

// Inverse of KeyCodeFromName. The view points into static text, so it stays valid after the call;
// a key with no name gives "None", which KeyCodeFromName turns back into KeyCode::None.
std::string_view KeyName(KeyCode key) {
  for (const auto& k : kNamedKeys) {
    if (k.key == key) return k.name;
  }
  const int letter = static_cast<int>(key) - static_cast<int>(KeyCode::A);
  if (letter >= 0 && letter < static_cast<int>(kLetters.size())) {
    return kLetters.substr(static_cast<std::size_t>(letter), 1);
  }
  return "None";
}

Input::Input(World& world) : world_(&world) {
  // The hook captures this, so the object must stay at its address until the destructor removes
  // the hook.
  hook_ = world.AddHook(Phase::Input, kHookOrder, [this] { BeginFrame(); });
}

Input::~Input() {
  // Needs the world to be still alive when world_ is set.
  if (world_ != nullptr) world_->RemoveHook(hook_);
}

Input& Input::Current() {
  // Without a current world, callers still get a usable object: one idle instance shared by the
  // whole process.
  if (World* world = World::Current()) return world->Service<Input>();
  static Input idle;
  return idle;
}

// ---- feeding ----

void Input::InjectTouch(int fingerId, TouchPhase phase, Vec2 position) {
  Pending p{Pending::Kind::Touch, {fingerId, phase, position}};
  pending_.push_back(std::move(p));
}

void Input::InjectKey(KeyCode key, bool down) {
  if (key == KeyCode::None || key == KeyCode::kCount) return;
  Pending p{Pending::Kind::Key, {}};
  p.key = key;
  p.down = down;
  pending_.push_back(std::move(p));
}

bool Input::InjectKey(std::string_view name, bool down) {
  const KeyCode key = KeyCodeFromName(name);
  if (key == KeyCode::None) {
    log::Warning("Unknown key '" + std::string(name) + "'");
    return false;
  }
  InjectKey(key, down);
  return true;
}

void Input::InjectText(std::string_view text) {
  if (text.empty()) return;
  Pending p{Pending::Kind::Text, {}};
  // Copied because the text waits in the queue until the next BeginFrame, when the caller's buffer
  // may be gone.
  p.text = std::string(text);
  pending_.push_back(std::move(p));
}

void Input::InjectPointer(Vec2 position) {
  // Finger 0 and Moved are mere filler: for this kind BeginFrame reads nothing but the position,
  // so no touch is created.
  Pending p{Pending::Kind::Pointer, {0, TouchPhase::Moved, position}};
  pending_.push_back(std::move(p));
}

int Input::FingerIdFor(std::int64_t sdlFinger, bool create) {
  if (auto it = sdlFingers_.find(sdlFinger); it != sdlFingers_.end()) return it->second;
  // Negative so that Feed can tell it from a real id; ids handed out below start at 0.
  if (!create) return -2;
  // The smallest id no finger holds, so ids stay small and a lifted finger's id comes back.
  int id = 0;
  for (bool taken = true; taken; ++id) {
    taken =
        std::any_of(sdlFingers_.begin(), sdlFingers_.end(), [&](const auto& f) { return f.second == id; });
    if (!taken) break;
  }
  // Example: with ids 0 and 1 held, lifting the first finger frees 0, and the next new finger gets
  // 0 rather than 2.
  sdlFingers_[sdlFinger] = id;
  return id;
}

void Input::ReleaseFinger(std::int64_t sdlFinger) { sdlFingers_.erase(sdlFinger); }

void Input::Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events too; SDL's copies of them as mouse events are dropped.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      InjectTouch(kMouseTouchId, event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                  FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
      return;
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      const Vec2 at = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
        InjectTouch(kMouseTouchId, TouchPhase::Moved, at);
      } else {
        InjectPointer(at);
      }
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // The mirror case of the mouse filter above: SDL's finger events made from the mouse are
      // dropped, as the mouse cases already handle them.
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return;
      const auto& display = Display::Current();
      // SDL gives finger positions as fractions of the window, so they are scaled first: 0.5 on a
      // display 800 wide is x = 400.
      const Vec2 at = FromWindow(event.tfinger.x * static_cast<float>(display.Width()),
                                 event.tfinger.y * static_cast<float>(display.Height()));
      const std::int64_t finger = static_cast<std::int64_t>(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        InjectTouch(FingerIdFor(finger, true), TouchPhase::Began, at);
      } else {
        const int id = FingerIdFor(finger, false);
        if (id < 0) return;  // a finger that went down before we listened
        if (event.type == SDL_FINGERUP) {
          InjectTouch(id, TouchPhase::Ended, at);
          // The queued Ended already carries its id, so the id can be freed now. A new finger may
          // take it within the same frame; ApplyTouch then sees Ended followed by Began and
          // restarts the entry.
          ReleaseFinger(finger);
        } else {
          InjectTouch(id, TouchPhase::Moved, at);
        }
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is dropped, so holding a key queues a single press.
      if (event.key.repeat != 0) return;
      InjectKey(FromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      return;
    case SDL_TEXTINPUT:
      InjectText(event.text.text);
      return;
    default:
      return;
  }
}

// ---- the frame's snapshot ----

Touch* Input::MutableTouch(int fingerId) {
  for (auto& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

const Touch* Input::FindTouch(int fingerId) const {
  for (const auto& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

void Input::BeginFrame() {
  // Lifted touches stay in the list through the frame in which they ended, so it can still be read
  // there, and go at the start of the next.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  // A held finger counts as still until an event of this frame says otherwise; deltaPosition is
  // summed afresh each frame.
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  events_.clear();
  down_.clear();
  up_.clear();
  text_.clear();
  // These flags mark changes within one frame. primaryHeld_, held_ and pointer_ describe lasting
  // state and are left alone.
  primaryDown_ = primaryUp_ = false;

  // Events fed while the frame runs wait for the next one: take this frame's share first.
  std::vector<Pending> pending;
  pending.swap(pending_);
  for (const auto& p : pending) {
    switch (p.kind) {
      case Pending::Kind::Touch:
        ApplyTouch(p.touch);
        break;
      case Pending::Kind::Key:
        ApplyKey(p.key, p.down);
        break;
      case Pending::Kind::Text:
        text_ += p.text;
        break;
      case Pending::Kind::Pointer:
        pointer_ = p.touch.position;
        break;
    }
  }
}

void Input::ApplyTouch(const TouchEvent& e) {
  Touch* touch = MutableTouch(e.fingerId);
  // An entry that ended earlier in this frame is still listed but counts as up.
  const bool down =
      touch != nullptr && touch->phase != TouchPhase::Ended && touch->phase != TouchPhase::Canceled;
  TouchEvent event = e;
  switch (e.phase) {
    case TouchPhase::Began:
      if (down) {
        // A press of a finger that is already down: it moved there.
        event.phase = TouchPhase::Moved;
        break;
      }
      if (touch == nullptr) {
        touches_.push_back({e.fingerId, TouchPhase::Began, e.position, {}});
        touch = &touches_.back();
      } else {
        *touch = {e.fingerId, TouchPhase::Began, e.position, {}};
      }
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (!down) {
        // The mouse has a position even when not pressed, so its pointer still follows; a finger's
        // move is ignored entirely.
        if (e.fingerId == kMouseTouchId) pointer_ = e.position;
        return;  // a move of a finger that is not down
      }
      event.phase = TouchPhase::Moved;
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      // A lift without a press is dropped, so for each finger Began and Ended events alternate.
      if (!down) return;
      break;
  }

  if (event.phase == TouchPhase::Moved) {
    // A move to the same place leaves no event and keeps the phase.
    if (touch->position == e.position) return;
    touch->deltaPosition += e.position - touch->position;
    touch->position = e.position;
    // Began outlasts moves in the same frame. Began at (10, 10), then moves to (12, 10) and (15,
    // 10), leave phase Began, delta (5, 0) and two events: Began and one Moved at (15, 10).
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    // A move right after a move of the same finger only moves the end point.
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
      // Events of other fingers in between are skipped, so interleaved moves of two fingers still
      // merge into one event each.
      if (it->fingerId != e.fingerId) continue;
      if (it->phase == TouchPhase::Moved) {
        it->position = e.position;
        pointer_ = e.position;
        return;
      }
      break;
    }
  } else if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) {
    // The last stretch up to the lift counts towards this frame's delta.
    touch->deltaPosition += e.position - touch->position;
    touch->position = e.position;
    touch->phase = event.phase;
  }
  pointer_ = e.position;
  events_.push_back(event);

  // The primary pointer: the mouse, or the first finger down while no other pointer is.
  if (event.phase == TouchPhase::Began && !hasPrimary_) {
    hasPrimary_ = true;
    primaryFinger_ = e.fingerId;
    primaryHeld_ = true;
    primaryDown_ = true;
  } else if ((event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled) && hasPrimary_ &&
             primaryFinger_ == e.fingerId) {
    // A second finger still down does not inherit the role; the next Began, of whichever finger,
    // claims it.
    hasPrimary_ = false;
    primaryHeld_ = false;
    primaryUp_ = true;
  }
}

// Only real changes are recorded: a second press of a held key, or a release of one not held, does
// nothing. A press and release within one frame set both down_ and up_ while held_ ends without
// the key, so a quick tap is not lost.
void Input::ApplyKey(KeyCode key, bool down) {
  if (down) {
    if (held_.insert(key).second) down_.insert(key);
  } else {
    if (held_.erase(key) > 0) up_.insert(key);
  }
}

bool Input::GetKey(KeyCode key) const { return held_.contains(key); }
bool Input::GetKeyDown(KeyCode key) const { return down_.contains(key); }
bool Input::GetKeyUp(KeyCode key) const { return up_.contains(key); }

float Input::GetAxis(std::string_view name) const {
  // Each side counts once however many of its keys are held: Left with A gives -1, Left with D
  // gives 0.
  auto axis = [this](std::initializer_list<KeyCode> negative, std::initializer_list<KeyCode> positive) {
    float value = 0;
    if (std::any_of(negative.begin(), negative.end(), [this](KeyCode k) { return GetKey(k); })) value -= 1;
    if (std::any_of(positive.begin(), positive.end(), [this](KeyCode k) { return GetKey(k); })) value += 1;
    return value;
  };
  if (name == "Horizontal") return axis({KeyCode::Left, KeyCode::A}, {KeyCode::Right, KeyCode::D});
  if (name == "Vertical") return axis({KeyCode::Down, KeyCode::S}, {KeyCode::Up, KeyCode::W});
  // The set remembers names already reported, so an axis polled every frame logs one warning, not
  // one per call.
  if (unknownAxes_.insert(std::string(name)).second) {
    log::Warning("Unknown input axis '" + std::string(name) + "'");
  }
  return 0;
}

}  // namespace engine
