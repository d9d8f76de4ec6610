/*
 * Hands out static events and forwards the engine's callbacks into them; asking for one is enough
 * to create the component that receives those callbacks.
 */
#include "libs/core/application_events.h"

namespace Ulvex {

ApplicationEvents::Events& ApplicationEvents::Get() {
  if (!initialized.Get()) {
    // Set before the broadcaster is made, so a nested call during its creation does not ask for it
    // again.
    initialized = true;
    ApplicationEventBroadcaster::Instance();
  }
  return events.Get();
}

Engine::Event<bool>& ApplicationEvents::ApplicationPaused() {
  return Get().paused;
}

Engine::Event<bool>& ApplicationEvents::ApplicationFocused() {
  return Get().focused;
}

Engine::Event<>& ApplicationEvents::ApplicationQuit() {
  return Get().quit;
}

void ApplicationEvents::ApplicationEventBroadcaster::OnApplicationPause(bool paused) {
  events->paused.Invoke(paused);
}

void ApplicationEvents::ApplicationEventBroadcaster::OnApplicationFocus(bool focused) {
  events->focused.Invoke(focused);
}

void ApplicationEvents::ApplicationEventBroadcaster::OnApplicationQuit() {
  events->quit.Invoke();
}

}  // namespace Ulvex
