/*
 * Turns pointer events into press events; isPressed carries the press between frames, so OnFrame
 * can repeat PressHold and OnDisable can end an open press.
 */
#include "presentation/widgets/button_events.h"

namespace Presentation::Widgets {

void ButtonEvents::OnPointerDown(Engine::PointerEventData&) {
  PressStart.Invoke();
  isPressed = true;
}

void ButtonEvents::OnPointerUp(Engine::PointerEventData&) {
  PressFinish.Invoke();
  isPressed = false;
}

void ButtonEvents::OnFrame() {
  if (isPressed) PressHold.Invoke();
}

void ButtonEvents::OnDisable() {
  if (!isPressed) return;
  isPressed = false;
  PressFinish.Invoke();
}

}  // namespace Presentation::Widgets
