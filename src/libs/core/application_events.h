#pragma once
/// Application pause, focus and quit as static events, raised on the main thread from a hidden persistent
/// component that receives the engine's callbacks. The component is made at the first use of an event.

#include "engine/core/event.h"
#include "libs/core/singleton.h"

namespace Ulvex {

class ApplicationEvents {
 public:
  /// True when the application goes to the background, false when it comes back.
  static Engine::Event<bool>& ApplicationPaused();
  /// True when the application gains focus.
  static Engine::Event<bool>& ApplicationFocused();
  static Engine::Event<>& ApplicationQuit();

  class ApplicationEventBroadcaster : public Singleton<ApplicationEventBroadcaster> {
   public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
  };

 private:
  struct Events {
    Engine::Event<bool> paused;
    Engine::Event<bool> focused;
    Engine::Event<> quit;
  };
  /// Makes the broadcaster on first use.
  static Events& Get();
  inline static Engine::AppStatic<Events> events;
  inline static Engine::AppStatic<bool> initialized{false};
};

}  // namespace Ulvex
