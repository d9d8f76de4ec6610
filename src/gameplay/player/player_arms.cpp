/*
 * Answers the arms' hold query directly from the gameplay manager's pause flag.
 */
#include "gameplay/player/player_arms.h"

#include "gameplay/core/gameplay_manager.h"

namespace Cordon {

bool PlayerArms::IsHeld() const {
  return State::Game::GameplayManager::IsPaused.Get();
}

}  // namespace Cordon
