#include "scenes/scene_registry.h"

#include "scenes/flow/startup_scenes.h"
#include "scenes/initial/initial_components.h"

namespace Scenes {

void RegisterAll() {
  RegisterInitialComponents();
  RegisterStartupScenes();
}

}  // namespace Scenes
