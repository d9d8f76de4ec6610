#include "engine/input/input.h"

#include <memory>
#include <type_traits>

namespace Engine {

Input& Input::Current() {
  Application& app = Application::Current();
  if (Input* found = app.FindSystem<Input>()) return *found;
  auto input = std::make_shared<Input>();
  Input& ref = *input;
  app.AddSystem(std::move(input));
  return ref;
}

void Input::Feed(InputEvent event) {
  queued.push_back(std::move(event));
}

void Input::ReleaseAll() {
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
          if (e.id != kMousePointerId) {
            touchInUse = true;
            keyboardInUse = false;
          }
          if (e.phase == PointerPhase::Down) {
            p.down = true;
            p.pressPosition = e.position;
            p.button = e.button;
          } else if (e.phase == PointerPhase::Up || e.phase == PointerPhase::Cancel) {
            p.down = false;
            if (e.id != kMousePointerId) pointers.erase(e.id);
          } else if (e.id == kMousePointerId) {
            mouseDelta += e.delta;
          }
        } else if constexpr (std::is_same_v<T, KeyEvent>) {
          if (e.down) {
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
          if (e.kind == WindowEventKind::FocusLost) ReleaseAll();
        }
      },
      event);
}

void Input::OnInput() {
  frameEvents.clear();
  pressed.clear();
  backPressed = false;
  mouseDelta = {0, 0};
  // Events fed while handling these (ReleaseAll) are applied in the same frame.
  while (!queued.empty()) {
    std::vector<InputEvent> batch = std::move(queued);
    queued.clear();
    for (InputEvent& event : batch) {
      Apply(event);
      frameEvents.push_back(event);
    }
  }
  for (const InputEvent& event : std::vector<InputEvent>(frameEvents)) eventRaised.Invoke(event);
}

}  // namespace Engine
