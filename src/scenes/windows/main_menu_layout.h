#pragma once
/// The main menu's layout: Play large at the lower right with the workshop and the shop beside it.

#include "engine/core/node.h"
#include "scenes/windows/window_maker.h"
#include "screens/menu/main_menu_window.h"

namespace Scenes {

Presentation::Menu::MainMenuWindow& BuildMainMenu(Engine::Node& parent,
                                                  WindowMaker<Presentation::Menu::MainMenuWindow> make =
                                                      &MakeComponent<Presentation::Menu::MainMenuWindow>);

}  // namespace Scenes
