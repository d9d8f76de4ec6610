/*
 * Makes a named root node in the active scene, or in the persistent scene when none is active.
 */
#include "foundation/singletons/creation_helper.h"

namespace Utility::General {

Engine::Node& CreationHelper::NewRoot(const std::string& name) {
  Engine::World& world = Engine::Application::Current().GetWorld();
  Engine::Scene* scene = world.GetActiveScene();
  return (scene ? *scene : world.PersistentScene()).CreateRoot(name);
}

}  // namespace Utility::General
