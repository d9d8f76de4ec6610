/*
 * Hands each new overlay to the scene manager, which deactivates and reparents it.
 */
#include "presentation/scenes/loader_display.h"

#include "presentation/scenes/scene_manager.h"

namespace Presentation::Scenes {

void LoaderDisplay::OnCreate() {
  SceneManager::Instance()->Register(*this);
}

}  // namespace Presentation::Scenes
