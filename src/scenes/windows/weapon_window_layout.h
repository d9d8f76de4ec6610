#pragma once

#include "engine/core/node.h"
#include "scenes/windows/window_maker.h"
#include "screens/workshop/weapon_window.h"

namespace Scenes {

/// The workshop: tier tabs and the weapon list at the left, the weapon large in the middle over its
/// upgrades, the stat bars and the actions at the right, the building resources on top.
Screens::Workshop::WeaponWindow& BuildWeaponWindow(
    Engine::Node& parent,
    WindowMaker<Screens::Workshop::WeaponWindow> make = &MakeComponent<Screens::Workshop::WeaponWindow>);

}  // namespace Scenes
