/*
 * Collects input events as they arrive and turns them into one consistent state per frame. Feed
 * only queues, after rewriting mouse events when the mouse plays a finger; OnInput clears the
 * per-frame state, applies the whole queue and then raises the events to listeners. Releases on
 * lost focus travel through the same queue, so listeners see them as ordinary events.
 */
#include "engine/input/input.h"

#include <memory>
#include <type_traits>

#include <glm/geometric.hpp>

namespace Engine {

Input& Input::Current() {
  Application& app = Application::Current();
  if (Input* found = app.FindSystem<Input>()) return *found;
  auto input = std::make_shared<Input>();
  // Taken before the pointer is moved away on the next line.
  Input& ref = *input;
  app.AddSystem(std::move(input));
  return ref;
}

void Input::Feed(InputEvent event) {
  if (auto* pointer = std::get_if<PointerEvent>(&event);
      pointer && mouseIsFinger && pointer->id == kMousePointerId) {
    // The mouse as a finger: only its left button touches, and it does not hover.
    if (pointer->phase == PointerPhase::Down || pointer->phase == PointerPhase::Up) {
      if (pointer->button != 1) return;
      // Tracked while feeding rather than while applying, so a press and a drag queued in the same
      // frame both get through.
      fingerMouseDown = pointer->phase == PointerPhase::Down;
    } else if (pointer->phase == PointerPhase::Move && !fingerMouseDown) {
      return;
    } else if (pointer->phase == PointerPhase::Cancel) {
      fingerMouseDown = false;
    }
    // With the new id, Apply treats the event as touch: it sets `touchInUse` and leaves the mouse
    // button sets alone.
    pointer->id = kMouseFingerId;
    pointer->button = 0;
  }
  queued.push_back(std::move(event));
}

bool Input::IsOtherPointerDown(int64_t id) const {
  // The mouse lives in the same map, so a held mouse button counts as another pointer.
  for (const auto& [other, pointer] : pointers)
    if (other != id && pointer.down) return true;
  return false;
}

glm::vec2 Input::MovementKeys() const {
  glm::vec2 axes{0};
  if (IsKeyHeld(Keys::D)) axes.x += 1;
  if (IsKeyHeld(Keys::A)) axes.x -= 1;
  if (IsKeyHeld(Keys::W)) axes.y += 1;
  if (IsKeyHeld(Keys::S)) axes.y -= 1;
  const float length = glm::length(axes);
  // W and D give (1, 1), scaled to about (0.71, 0.71). Opposite keys cancel to zero, which the
  // length test keeps away from the division.
  return length > 1 ? axes / length : axes;
}

void Input::ReleaseAll() {
  fingerMouseDown = false;
  // Nothing is released yet: the sets change only when OnInput applies these events.
  for (int scancode : std::set<int>(held)) queued.push_back(KeyEvent{.down = false, .scancode = scancode});
  for (auto& [id, pointer] : pointers)
    if (pointer.down)
      queued.push_back(PointerEvent{.phase = PointerPhase::Cancel, .id = id, .position = pointer.position});
}

void Input::Apply(const InputEvent& event) {
  std::visit(
      [this](const auto& e) {
        using T = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<T, PointerEvent>) {
          PointerState& p = pointers[e.id];
          p.id = e.id;
          p.position = e.position;
          const bool mouse = e.id == kMousePointerId;
          if (!mouse) {
            touchInUse = true;
            // The last device used wins. A mouse counts when it presses or really moves, so a
            // button release or an event without movement does not switch back from touch.
            keyboardInUse = false;
          } else if (e.phase == PointerPhase::Down || glm::length(e.delta) > 0) {
            keyboardInUse = true;
            touchInUse = false;
          }
          if (e.phase == PointerPhase::Down) {
            p.down = true;
            p.pressPosition = e.position;
            p.button = e.button;
            if (mouse) {
              mouseHeld.insert(e.button);
              mousePressed.insert(e.button);
            }
          } else if (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel) {
            if (mouse) {
              if (e.phase == PointerPhase::Cancel) mouseHeld.clear();
              mouseHeld.erase(e.button);
            }
            // The mouse stays down until its last button is up: with 1 and 3 held, releasing 3
            // leaves it down.
            p.down = mouse && !mouseHeld.empty();
            // A finger is forgotten when it lifts, while the mouse entry stays and keeps its
            // position. The erase comes last because `p` refers into the map.
            if (!mouse) pointers.erase(e.id);
          } else if (mouse && IsCursorCaptured()) {
            mouseDelta += e.delta;
          }
        } else if constexpr (std::is_same_v<T, KeyEvent>) {
          if (e.down) {
            // A key tapped within one frame is pressed but no longer held when the frame reads it.
            // Auto-repeat does not count as a new press.
            if (!e.repeat) pressed.insert(e.scancode);
            held.insert(e.scancode);
            keyboardInUse = true;
            touchInUse = false;
          } else {
            held.erase(e.scancode);
          }
        } else if constexpr (std::is_same_v<T, BackEvent>) {
          backPressed = true;
        } else if constexpr (std::is_same_v<T, WindowEvent>) {
          if (e.kind == WindowEventKind::FocusLost) {
            focused = false;
            ReleaseAll();
          } else if (e.kind == WindowEventKind::FocusGained) {
            focused = true;
          }
        }
      },
      event);
}

void Input::OnInput() {
  frameEvents.clear();
  pressed.clear();
  mousePressed.clear();
  backPressed = false;
  mouseDelta = {0, 0};
  // Events fed while handling these (ReleaseAll) are applied in the same frame.
  while (!queued.empty()) {
    std::vector<InputEvent> batch = std::move(queued);
    // Makes the moved-from vector surely empty before Apply can add to it.
    queued.clear();
    for (InputEvent& event : batch) {
      Apply(event);
      frameEvents.push_back(event);
    }
  }
  // All events are applied before the first listener runs, so listeners see the state at the end
  // of the batch. Whatever they feed waits for the next input stage.
  for (const InputEvent& event : std::vector<InputEvent>(frameEvents)) eventRaised.Invoke(event);
}

}  // namespace Engine
