#pragma once
/// The popups that close a piece of play, and the reward row they share with other screens.

#include "engine/core/node.h"
#include "screens/results/result_popups.h"

namespace Scenes {

/// The template name of the reward row (a currency icon over its amount).
inline constexpr const char* kRewardDisplayTemplate = "Windows/RewardDisplay";
/// Registers the reward row's template (again: the same one).
void RegisterRewardDisplay();

Presentation::Gameplay::MissionWinPopup& BuildMissionWinPopup(Engine::Node& parent);
Presentation::Gameplay::MissionLosePopup& BuildMissionLosePopup(Engine::Node& parent);
Presentation::Gameplay::OutOfFuelPopup& BuildOutOfFuelPopup(Engine::Node& parent);
Presentation::Gameplay::RewardsPopup& BuildRewardsPopup(Engine::Node& parent);

}  // namespace Scenes
