/*
 * Feeds pointer, key and back events to the current input stage and steps the given application by
 * 1/60 s after each pointer event, so a tap takes two frames. A key's press and release share one
 * frame.
 */
#pragma once
// Taps and drags through the real input stage and hit testing, a frame per step.

#include <glm/vec2.hpp>

#include "engine/core/application.h"
#include "engine/input/input.h"

class PointerDriver {
 public:
  explicit PointerDriver(Engine::Application& app, int64_t finger = 0) : app(app), finger(finger) {}

  void Down(glm::vec2 at) { Send(Engine::PointerPhase::Down, at); }
  void Move(glm::vec2 at) { Send(Engine::PointerPhase::Move, at); }
  void Up(glm::vec2 at) { Send(Engine::PointerPhase::Up, at); }

  void Tap(glm::vec2 at) {
    Down(at);
    Up(at);
  }
  // Eight steps make ten frames: the press, eight moves ending at the target, and the release.
  void Drag(glm::vec2 from, glm::vec2 to, int steps = 8) {
    Down(from);
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps));
    Up(to);
  }
  void Key(int scancode) {
    Engine::Input::Current().Feed(Engine::KeyEvent{.down = true, .scancode = scancode});
    Engine::Input::Current().Feed(Engine::KeyEvent{.down = false, .scancode = scancode});
    app.Step(1.0 / 60);
  }
  void Back() {
    Engine::Input::Current().Feed(Engine::BackEvent{});
    app.Step(1.0 / 60);
  }

 private:
  void Send(Engine::PointerPhase phase, glm::vec2 at) {
    Engine::PointerEvent event;
    event.phase = phase;
    event.id = finger;
    event.position = at;
    event.button = 1;
    Engine::Input::Current().Feed(event);
    app.Step(1.0 / 60);
  }
  // Held by reference, so the application must outlive the driver.
  Engine::Application& app;
  int64_t finger;
};
