#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/platform/input_event.h"

namespace Engine {

class Window;

/// A pointer that is down now (a finger), or the mouse.
struct TrackedPointer {
  std::int64_t id = kMousePointerId;
  glm::vec2 position{0.0f};
  /// Fingers are pressed while they exist; the mouse while any button is held.
  bool pressed = false;
};

/// Turns the platform's events into our plain `InputEvent`s, once a frame.
///
/// Fingers are tracked here from their events (the platform's own touch state stays empty when
/// events are injected or come from some drivers). Each finger gets the lowest free id from 0 up
/// and keeps it until it lifts; the mouse is one more pointer, with id `kMousePointerId`. Touch does
/// not fake mouse events and the mouse does not fake touches.
class EventPump {
 public:
  explicit EventPump(const Window& window);
  ~EventPump();
  EventPump(const EventPump&) = delete;
  EventPump& operator=(const EventPump&) = delete;

  /// Appends every event that came since the last call, oldest first.
  void Poll(std::vector<InputEvent>& out);
  std::vector<InputEvent> Poll();
  /// Sleeps until the platform has an event or `milliseconds` passed (for a game with nothing to draw);
  /// true when an event waits. The event is kept for `Poll`.
  bool WaitForEvent(int milliseconds);

  /// The fingers that are down, in id order, then the mouse.
  std::vector<TrackedPointer> Pointers() const;
  /// True once the user closed the window (or the system asked us to quit).
  bool QuitRequested() const { return quitRequested; }
  bool IsPaused() const { return paused; }
  bool HasFocus() const { return focused; }

  /// Text input raises on-screen keyboards on phones; turn it on only while a text field is edited.
  void SetTextInput(bool enabled);

 private:
  struct State;
  void Translate(const void* event, std::vector<InputEvent>& out);
  void CancelFingers(std::vector<InputEvent>& out);
  glm::vec2 FromWindowUnits(float x, float y) const;

  const Window& window;
  std::unique_ptr<State> state;
  bool quitRequested = false;
  bool paused = false;
  bool focused = true;
};

}  // namespace Engine
