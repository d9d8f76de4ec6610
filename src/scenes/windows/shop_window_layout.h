#pragma once

#include "engine/core/node.h"
#include "scenes/windows/window_maker.h"
#include "screens/shop/shop_window.h"

namespace Scenes {

/// The shop: tabs over a row of cards, each with a picture, an amount and a price or a countdown.
Screens::Shop::ShopWindow& BuildShopWindow(
    Engine::Node& parent,
    WindowMaker<Screens::Shop::ShopWindow> make = &MakeComponent<Screens::Shop::ShopWindow>);

}  // namespace Scenes
