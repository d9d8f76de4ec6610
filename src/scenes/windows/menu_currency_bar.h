#pragma once
/// The menu scene's currency bar: fuel with its refill timer, cash and gold, each opening the shop.

#include "engine/core/node.h"
#include "screens/menu/currency_display.h"

namespace Scenes {

/// Builds the bar's canvas under `root`; the bar stays hidden until the main menu shows it.
Presentation::Menu::MenuCurrencies& BuildMenuCurrencies(Engine::Node& root);

}  // namespace Scenes
