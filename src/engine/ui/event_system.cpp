/*
 * Requests the input stage, then the UI system, discarding both results.
 */
#include "engine/ui/event_system.h"

#include "engine/input/input.h"
#include "engine/ui/ui_system.h"

namespace Engine {

void EventSystem::OnCreate() {
  Input::Current();
  UiSystem::Current();
}

}  // namespace Engine
