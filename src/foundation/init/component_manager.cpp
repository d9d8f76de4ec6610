/*
 * Places the event system template under this component's own node, once per call of Init.
 */
#include "foundation/init/component_manager.h"

#include <string>

namespace State::Initial {

void ComponentManager::Init() {
  Engine::World& world = Engine::Application::Current().GetWorld();
  world.Instantiate(Engine::World::FindTemplate(std::string(InitialComponentsPath) + EventSystem),
                    &GetNode());
}

}  // namespace State::Initial
