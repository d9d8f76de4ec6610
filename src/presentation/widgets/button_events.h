#pragma once
/// Press-and-hold events of a control (the level's fire button): start on the finger's press, hold on
/// every frame while it stays down, finish on its release.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/ui_events.h"

namespace Presentation::Widgets {

class ButtonEvents : public Engine::Component,
                     public Engine::PointerDownHandler,
                     public Engine::PointerUpHandler {
 public:
  Engine::Event<> PressStart;
  Engine::Event<> PressHold;
  Engine::Event<> PressFinish;

  bool IsPressed() const { return isPressed; }

  void OnPointerDown(Engine::PointerEventData& data) override;
  void OnPointerUp(Engine::PointerEventData& data) override;
  void OnFrame() override;
  /// A control hidden under a held finger finishes its press: it never sees that finger's release.
  void OnDisable() override;

 private:
  bool isPressed = false;
};

}  // namespace Presentation::Widgets
