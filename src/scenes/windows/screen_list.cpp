#include "scenes/windows/screen_list.h"

#include "scenes/windows/shop_window_layout.h"
#include "scenes/windows/weapon_window_layout.h"

namespace Scenes {

// One line per screen, in the order they register.
void BuildScreens(Engine::Node& root, Presentation::Scenes::SceneAnchor& anchor) {
  anchor.windowRegister.emplace_back(&BuildWeaponWindow(root));
  anchor.windowRegister.emplace_back(&BuildShopWindow(root));
}

}  // namespace Scenes
