#pragma once
/// The state of the player's input for the running frame: pointers (fingers and the mouse alike), keys by
/// position, typed text and the back key. The platform layer (or a test) feeds events; the frame loop's input
/// stage publishes them to the UI and to gameplay.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/platform/input_event.h"

namespace Engine {

struct PointerState {
  int64_t id = kMousePointerId;
  glm::vec2 position{0};
  glm::vec2 pressPosition{0};
  bool down = false;
  int button = 0;
};

/// Scancodes (USB HID usage ids) of the keys the game names.
namespace Keys {
inline constexpr int A = 4, D = 7, E = 8, F = 9, Q = 20, R = 21, S = 22, V = 25, W = 26, G = 10;
inline constexpr int Return = 40, Escape = 41, Backspace = 42, Tab = 43, Space = 44;
inline constexpr int Right = 79, Left = 80, Down = 81, Up = 82;
inline constexpr int LeftShift = 225, RightShift = 229, LeftControl = 224;
inline constexpr int AcBack = 270;  // the Android back key
}  // namespace Keys

class Input : public System {
 public:
  /// The input of the running application (added on first use).
  static Input& Current();

  /// Queues an event for the next input stage. Main thread.
  void Feed(InputEvent event);

  // --- this frame
  const std::vector<InputEvent>& FrameEvents() const { return frameEvents; }
  bool WasBackPressed() const { return backPressed; }
  bool IsKeyHeld(int scancode) const { return held.count(scancode) > 0; }
  bool WasKeyPressed(int scancode) const { return pressed.count(scancode) > 0; }
  const std::map<int64_t, PointerState>& Pointers() const { return pointers; }
  /// Whether a keyboard or mouse was used more recently than a touch screen.
  bool KeyboardInUse() const { return keyboardInUse; }
  bool TouchInUse() const { return touchInUse; }
  /// The mouse's movement this frame while it is captured for looking, in pixels; zero otherwise.
  glm::vec2 MouseDelta() const { return mouseDelta; }
  /// Mouse buttons (1 left, 2 middle, 3 right), whether captured or not; never in finger mode.
  bool IsMouseButtonHeld(int button) const { return mouseHeld.count(button) > 0; }
  bool WasMouseButtonPressed(int button) const { return mousePressed.count(button) > 0; }
  /// W A S D by position as a stick: x right, y forward, each -1..1 (diagonals are not longer than 1).
  glm::vec2 MovementKeys() const;

  /// Asks for the mouse to be hidden and held in the window for looking (the game asks while it is
  /// played, and lets go while paused). The window follows at the next input stage; the capture is
  /// released by itself while the window has no focus and comes back with the focus.
  void SetCursorCaptured(bool captured) { captureWanted = captured; }
  bool CursorCaptureWanted() const { return captureWanted; }
  /// Whether the mouse is captured now: asked for, the window focused, and the mouse not a finger.
  bool IsCursorCaptured() const { return captureWanted && focused && !mouseIsFinger; }
  /// The mouse acts as one more finger (a touch screen on a desktop): its left button presses, it is
  /// never captured, and it does not count as a keyboard.
  void SetMouseIsFinger(bool value) { mouseIsFinger = value; }
  bool MouseIsFinger() const { return mouseIsFinger; }
  /// The pointer id the mouse has while it acts as a finger.
  static constexpr std::int64_t kMouseFingerId = 1000;

  /// With multi-touch off, a finger that goes down while another is held presses nothing, except on a
  /// canvas whose controls each follow their own finger (`Canvas::fingerPerControl`). On by default.
  void SetMultiTouchEnabled(bool enabled) { multiTouch = enabled; }
  bool MultiTouchEnabled() const { return multiTouch; }
  /// Whether a pointer other than `id` is held down now.
  bool IsOtherPointerDown(int64_t id) const;

  /// Releases whatever is held (focus lost): keys go up and pointers are cancelled.
  void ReleaseAll();

  /// Raised in the input stage for each event, in order, after the state above was updated.
  Event<const InputEvent&> eventRaised;

  void OnInput() override;
  int Order() const override { return -100; }

 private:
  void Apply(const InputEvent& event);

  std::vector<InputEvent> queued;
  std::vector<InputEvent> frameEvents;
  std::map<int64_t, PointerState> pointers;
  std::set<int> held;
  std::set<int> pressed;
  std::set<int> mouseHeld;
  std::set<int> mousePressed;
  glm::vec2 mouseDelta{0};
  bool backPressed = false;
  bool captureWanted = false;
  bool focused = true;
  bool mouseIsFinger = false;
  bool multiTouch = true;
  bool fingerMouseDown = false;  // the mouse as a finger is pressed
  bool keyboardInUse = false;
  bool touchInUse = false;
};

}  // namespace Engine
