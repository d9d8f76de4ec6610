#pragma once
/// The notification through which game events open the shop's special offers: a category ("resource",
/// "weapon", "weapon_up") and a value. The weapons raise ("weapon_up", weapon id) when one is unlocked; the
/// shop subscribes. Handlers run in subscription order.

#include <string>

#include "engine/core/application.h"
#include "engine/core/event.h"

namespace State::Shop {

inline Engine::AppStatic<Engine::Event<const std::string&, int>> OffersTrigger;

}  // namespace State::Shop
