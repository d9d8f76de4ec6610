/*
 * Subscribes in the link step; each player spawn then raises an unpause, which clears `IsPaused`.
 */
#include "gameplay/core/gameplay_manager.h"

#include "gameplay/player/player_manager.h"

namespace State::Game {

void GameplayManager::Link() {
  PauseAction->Subscribe(*this, &GameplayManager::OnPauseAction);
  State::Player::PlayerManager::PlayerSpawned->Subscribe(*this, &GameplayManager::OnPlayerSpawn);
}

}  // namespace State::Game
