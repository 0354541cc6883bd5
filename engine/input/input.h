#pragma once
// Touches, mouse, keys and typed text as one snapshot per frame, taken at the start of the frame's
// input phase, so every reader in a frame sees the same presses, releases and edges.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"

union SDL_Event;

namespace engine {

class World;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse) as it stands this frame. Positions are screen pixels with the origin at
// the bottom left, y up.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 deltaPosition;  // moved since the last frame
};

// A change of one finger, in the order it happened during the frame: a tap shorter than a frame
// shows as Began then Ended. Runs of moves of one finger arrive as one move to their last point.
struct TouchEvent {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;  // Began, Moved, Ended or Canceled
  Vec2 position;
};

enum class KeyCode {
  None,
  Escape,
  Return,
  Space,
  Backspace,
  Tab,
  Delete,
  Left,
  Right,
  Up,
  Down,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  kCount
};

// "Escape", "Return", "Space", "Backspace", "Tab", "Delete", "Left", "Right", "Up", "Down", and the
// letters "A" to "Z" (either case); None for any other name.
KeyCode KeyCodeFromName(std::string_view name);
std::string_view KeyName(KeyCode key);

class Input {
 public:
  // The mouse is the touch with this id while its left button is held.
  static constexpr int kMouseTouchId = -1;
  // Phase::Input hooks of this order and above see this frame's snapshot.
  static constexpr int kHookOrder = -1000;

  explicit Input(World& world);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // The input of the running world; an idle input that never sees anything when no world runs.
  static Input& Current();

  // Feeding, between frames (the window's event pump, the automation runner, tests). Nothing fed
  // shows before the next frame's input phase. Positions are screen pixels, origin bottom left.
  void Feed(const SDL_Event& event);
  void InjectTouch(int fingerId, TouchPhase phase, Vec2 position);
  void InjectKey(KeyCode key, bool down);
  // False, with a warning, for a name KeyCodeFromName does not know.
  bool InjectKey(std::string_view name, bool down);
  void InjectText(std::string_view text);
  // The pointer position without a press (mouse hover).
  void InjectPointer(Vec2 position);

  // Touches.
  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* FindTouch(int fingerId) const;
  const std::vector<TouchEvent>& touchEvents() const { return events_; }
  // The last place the pointer or any finger was seen.
  Vec2 pointerPosition() const { return pointer_; }

  // Primary pointer (left mouse button or the first finger): held, pressed and released this frame.
  bool GetMouseButton() const { return primaryHeld_; }
  bool GetMouseButtonDown() const { return primaryDown_; }
  bool GetMouseButtonUp() const { return primaryUp_; }

  // Keys: held now, pressed this frame, released this frame. A key pressed and released within one
  // frame reads as both pressed and released, and not held.
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  bool anyKey() const { return !held_.empty(); }

  // "Horizontal" (Left/A = -1, Right/D = +1) and "Vertical" (Down/S = -1, Up/W = +1) from the keys
  // held, without smoothing; opposite keys cancel. Any other name reads 0 and warns once.
  float GetAxis(std::string_view name) const;

  // Text typed this frame, UTF-8.
  const std::string& inputString() const { return text_; }

 private:
  struct Pending {
    enum class Kind { Touch, Key, Text, Pointer } kind;
    TouchEvent touch;
    KeyCode key = KeyCode::None;
    bool down = false;
    std::string text;
  };

  Input() = default;  // the idle input of Current()
  void BeginFrame();
  void ApplyTouch(const TouchEvent& e);
  void ApplyKey(KeyCode key, bool down);
  Touch* MutableTouch(int fingerId);
  int FingerIdFor(std::int64_t sdlFinger, bool create);
  void ReleaseFinger(std::int64_t sdlFinger);

  World* world_ = nullptr;
  int hook_ = -1;
  std::vector<Pending> pending_;
  std::vector<Touch> touches_;
  std::vector<TouchEvent> events_;
  std::set<KeyCode> held_;
  std::set<KeyCode> down_;
  std::set<KeyCode> up_;
  std::string text_;
  Vec2 pointer_;
  bool primaryHeld_ = false;
  bool primaryDown_ = false;
  bool primaryUp_ = false;
  int primaryFinger_ = 0;
  bool hasPrimary_ = false;
  std::unordered_map<std::int64_t, int> sdlFingers_;  // SDL finger → our small finger id
  mutable std::set<std::string, std::less<>> unknownAxes_;
};

}  // namespace engine
