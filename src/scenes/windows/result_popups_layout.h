#pragma once
/// The popups that close a piece of play, and the reward row they share with other screens.

#include "engine/core/node.h"
#include "scenes/windows/window_maker.h"
#include "screens/results/result_popups.h"

namespace Scenes {

/// The template name of the reward row (a currency icon over its amount).
inline constexpr const char* kRewardDisplayTemplate = "Windows/RewardDisplay";
/// Registers the reward row's template (again: the same one).
void RegisterRewardDisplay();

Presentation::Gameplay::MissionWinPopup& BuildMissionWinPopup(
    Engine::Node& parent, WindowMaker<Presentation::Gameplay::MissionWinPopup> make =
                              &MakeComponent<Presentation::Gameplay::MissionWinPopup>);
Presentation::Gameplay::MissionLosePopup& BuildMissionLosePopup(Engine::Node& parent);
Presentation::Gameplay::OutOfFuelPopup& BuildOutOfFuelPopup(Engine::Node& parent);
Presentation::Gameplay::RewardsPopup& BuildRewardsPopup(
    Engine::Node& parent, WindowMaker<Presentation::Gameplay::RewardsPopup> make =
                              &MakeComponent<Presentation::Gameplay::RewardsPopup>);

}  // namespace Scenes
