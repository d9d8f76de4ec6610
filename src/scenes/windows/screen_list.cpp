#include "scenes/windows/screen_list.h"

namespace Scenes {

// One line per screen, in the order they register.
void BuildScreens(Engine::Node& /*root*/, Presentation::Scenes::SceneAnchor& /*anchor*/) {}

}  // namespace Scenes
