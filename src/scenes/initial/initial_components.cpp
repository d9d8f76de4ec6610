/*
 * Registers one template by name; its builder only adds an event system to the root it is given.
 */
#include "scenes/initial/initial_components.h"

#include "engine/core/scene.h"
#include "engine/ui/event_system.h"

namespace Scenes {

void RegisterInitialComponents() {
  Engine::World::RegisterTemplate("Components/Initials/EventSystem",
                                  [](Engine::Node& root) { root.AddComponent<Engine::EventSystem>(); });
}

}  // namespace Scenes
