/*
 * Sets up and restarts the level in answer to two events, which it listens to only while enabled.
 * A player spawn leads to `InitControllers`, which first fits the culling group to the player's
 * camera and weapon and then initialises the controllers; a restart leads to `RestartControllers`.
 * Absent references are skipped one by one, so a level may lack some of them.
 */
#include "gameplay/core/game_controller.h"

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/culling_group.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/missions/mission_elements_controller.h"
#include "gameplay/missions/mission_gameplay_controller.h"
#include "gameplay/player/character.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/player/weapon.h"
#include "gameplay/spawners/enemy_spawners_controller.h"

namespace Presentation::Core {

using State::Game::GameplayManager;

void GameController::OnCreate() {
  Instance = Engine::Ref<GameController>(this);
}

void GameController::OnEnable() {
  State::Player::PlayerManager::PlayerSpawned->Subscribe(*this, [this] { InitControllers(); });
  GameplayManager::RestartAction->Subscribe(*this, [this] { RestartControllers(); });
}

void GameController::OnDisable() {
  State::Player::PlayerManager::PlayerSpawned->UnsubscribeOwner(*this);
  GameplayManager::RestartAction->UnsubscribeOwner(*this);
}

namespace {
Engine::Task<> RaiseAfterFrame() {
  auto wait = Engine::NextFrame(Engine::TaskPoint::EndOfFrame);
  co_await wait;
  if (!GameController::OnControllersInit->Empty()) GameController::OnControllersInit->Invoke();
}
}  // namespace

void GameController::InitControllers() {
  Cordon::Character* character = Cordon::Character::Instance->Get();
  Engine::Camera* camera = character ? character->GetCameraWorld() : nullptr;
  if (cullingGroupProxy && camera) {
    cullingGroupProxy->targetCamera = camera;
    // Distances are measured from the camera's node, not from the character's.
    cullingGroupProxy->distanceReferencePoint = camera->GetNode();
  }
  Cordon::Weapon* weapon = character ? character->GetEquippedWeapon() : nullptr;
  // Must come before the range is read below, since the range is taken from the weapon after its
  // parameters are loaded.
  if (weapon) weapon->LoadContentParameters();
  if (cullingGroupProxy && weapon)
    cullingGroupProxy->boundingDistances = {static_cast<float>(weapon->GetWeaponRange())};
  if (missionElementsController) missionElementsController->Init();
  if (missionGameplayController) missionGameplayController->Init();
  if (enemySpawnersController) enemySpawnersController->Init();
  StartRoutine(&RaiseAfterFrame);
}

void GameController::RestartControllers() {
  // Mission elements are initialised again on a restart, while the other two controllers have
  // their `Restart` called.
  if (missionElementsController) missionElementsController->Init();
  if (missionGameplayController) missionGameplayController->Restart();
  if (enemySpawnersController) enemySpawnersController->Restart();
  // Raised last, so interaction elements reset after the controllers have restarted.
  if (!GameplayManager::RestartInteraction->Empty()) GameplayManager::RestartInteraction->Invoke();
}

}  // namespace Presentation::Core
