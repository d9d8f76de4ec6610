#include "gameplay/core/game_controller.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/spawners/enemy_spawners_controller.h"
#include "screens/results/result_popups.h"

namespace Presentation::Gameplay {

void MissionLosePopup::OnOpen() {
  Window::OnOpen();
  acted = false;
}

void MissionLosePopup::BackToMenu() {
  if (acted) return;
  acted = true;
  Close();
  CloseHud();
  SwitchToMenuScene();
  MaybeShowInterstitial();
}

void MissionLosePopup::Retry() {
  if (acted) return;
  acted = true;
  Close();
  // The level root outlives nothing: it may be gone when the level was unloaded under the popup.
  if (auto& root = Presentation::Core::GameController::Instance.Get(); root && root->enemySpawnersController)
    root->enemySpawnersController->ReturnAllEnemiesToPool();
  State::Game::GameplayManager::RestartAction->Invoke();
  State::Game::GameplayManager::PauseAction->Invoke(false);
}

}  // namespace Presentation::Gameplay
