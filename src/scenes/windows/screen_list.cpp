#include "scenes/windows/screen_list.h"

#include "scenes/windows/debug_window_layout.h"
#include "scenes/windows/mission_map_layout.h"

namespace Scenes {

// One line per screen, in the order they register.
void BuildScreens(Engine::Node& root, Presentation::Scenes::SceneAnchor& anchor) {
  anchor.windowRegister.emplace_back(&BuildMissionSelect(root));
  anchor.windowRegister.emplace_back(&BuildMissionStartPopup(root));
  anchor.windowRegister.emplace_back(&BuildDebugWindow(root));
}

}  // namespace Scenes
