/*
 * Announces each new anchor to the scene manager, which registers its windows.
 */
#include "presentation/scenes/scene_anchor.h"

#include "presentation/scenes/scene_manager.h"

namespace Presentation::Scenes {

void SceneAnchor::OnCreate() {
  SceneManager::Instance()->Register(*this);
}

}  // namespace Presentation::Scenes
