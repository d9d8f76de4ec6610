#include "scenes/scene_registry.h"

#include "scenes/initial/initial_components.h"

namespace Scenes {

void RegisterAll() {
  RegisterInitialComponents();
}

}  // namespace Scenes
