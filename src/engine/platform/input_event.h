#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include <glm/vec2.hpp>

namespace Engine {

/// The mouse is a pointer like any finger, always with this id; fingers get ids from 0 up.
inline constexpr std::int64_t kMousePointerId = -1;

enum class PointerPhase { Down, Move, Up, Cancel };

/// One pointer changing. Positions are in drawable pixels, origin at the top left, y down.
struct PointerEvent {
  PointerPhase phase = PointerPhase::Move;
  std::int64_t id = kMousePointerId;
  glm::vec2 position{0.0f};
  glm::vec2 delta{0.0f};
  /// Mouse button (1 left, 2 middle, 3 right) for Down/Up of the mouse; 0 for fingers and moves.
  int button = 0;
  /// Finger pressure from 0 to 1; 1 for the mouse.
  float pressure = 1.0f;
};

enum KeyModifier : std::uint32_t {
  KeyModifierNone = 0,
  KeyModifierShift = 1u << 0,
  KeyModifierControl = 1u << 1,
  KeyModifierAlt = 1u << 2,
  KeyModifierSuper = 1u << 3,
};

/// A key going down or up. `scancode` is the key's position (USB HID usage, so W A S D stay put on
/// any keyboard layout); `name` is what the layout prints on it ("W", "Escape", "Left Shift").
struct KeyEvent {
  bool down = true;
  bool repeat = false;
  int scancode = 0;
  std::string name;
  std::uint32_t modifiers = KeyModifierNone;
};

/// Committed text in UTF-8, as typed with the active layout and input method.
struct TextInputEvent {
  std::string text;
};

/// Scrolling; positive y scrolls up (away from the user), positive x right. `position` is the mouse's.
struct WheelEvent {
  glm::vec2 delta{0.0f};
  glm::vec2 position{0.0f};
};

/// The platform's back action: Escape on a keyboard, the back key on a phone. The key event comes too.
struct BackEvent {};

enum class WindowEventKind {
  CloseRequested,  ///< the user closed the window: a quit request
  Paused,          ///< minimised or sent to the background
  Resumed,         ///< restored
  FocusLost,
  FocusGained,
  Resized,  ///< the drawable size changed; see `width` and `height`
};

struct WindowEvent {
  WindowEventKind kind = WindowEventKind::Resized;
  /// Drawable size in pixels, for Resized.
  int width = 0;
  int height = 0;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextInputEvent, WheelEvent, BackEvent, WindowEvent>;

}  // namespace Engine
