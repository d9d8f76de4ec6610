#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/enemies/base_enemy.h"
#include "gameplay/feedback/damage_blend.h"
#include "gameplay/player/character.h"

#include "gameplay/spawners/enemy_spawners_controller.h"
#include "screens/hud_fixture.h"
#include "state/missions/missions_manager.h"

using namespace ScreenTesting;
using Presentation::Core::Enemies::BaseEnemy;
using Presentation::Core::Enemies::EnemySpawnersController;

namespace {

EnemySpawnersController* Spawners() {
  Engine::Ref<Presentation::Core::GameController> root = Presentation::Core::GameController::Instance.Get();
  return root ? root->enemySpawnersController.Get() : nullptr;
}

}  // namespace

// The real level: the town, its navigation mesh and the player. The mission's zombies rise far from the
// player; the debug spawner then sends a group down the street at the player.
TEST(EnemiesInTheTown, TheMissionsZombiesRiseFarAwayAndTheDebugGroupComesAtThePlayer) {
  RunningGame run({.window = true});
  Engine::RenderSystem::Install(run.game.App());
  RunningGame::FinishTutorial();
  auto missions = State::Stages::MissionsManager::Instance();
  missions->StartMission(missions->MainMissionModel(), 0);
  ASSERT_TRUE(run.game.RunUntil([&run] { return run.IsLoaded("Level1") && !run.IsLoaded("Menu"); }, 10));
  run.Settle();
  ASSERT_TRUE(run.game.RunUntil([] { return Cordon::Character::Instance.Get() && Spawners(); }, 5));
  EnemySpawnersController& spawners = *Spawners();
  ASSERT_TRUE(run.game.RunUntil([] { return EnemySpawnersController::SpawnedStartEnemies.Get(); }, 10));
  EXPECT_GT(spawners.SpawnedEnemies(), 0);
  glm::vec3 player = Cordon::Character::Instance.Get()->GetNode().GetPosition();
  for (const auto& enemy : spawners.AllEnemiesOnMap())
    EXPECT_GT(glm::distance(enemy->GetNode().GetPosition(), player), 100.0f);

  spawners.ReturnAllEnemiesToPool();
  spawners.DebugSpawn();
  run.game.Wait(5);
  State::Game::GameplayManager::PlayerGodMode = true;
  run.game.Wait(4);
  EXPECT_GE(spawners.SpawnedEnemies(), 5);
  int chasing = 0;
  for (const auto& enemy : spawners.AllEnemiesOnMap())
    chasing += enemy->enemyState != Presentation::Core::Enemies::EnemyState::Patrol;
  EXPECT_GT(chasing, 0) << "the group has seen the player";
  if (run.IsOpen(WindowType::AgeTagPopup)) run.Windows().CloseTop(WindowType::AgeTagPopup);
  run.Settle();
  // Two hits on the leading zombie: a yellow number for the body, a larger red one for the head.
  BaseEnemy& leader = *spawners.AllEnemiesOnMap().front();
  for (auto* box : leader.GetNode().GetComponentsInChildren<Presentation::Core::Enemies::HittableElement>()) {
    if (box->hittableType == Presentation::Core::Enemies::HittableType::Head) box->TakeDamage(10, true);
    if (box->hittableType == Presentation::Core::Enemies::HittableType::Hips) box->TakeDamage(7, false);
  }
  // And its blow: the corner on its side lights up.
  Engine::Ref<Cordon::DamageBlendController> blend = Cordon::DamageBlendController::Instance.Get();
  ASSERT_TRUE(blend);
  blend->SetBlend(leader.GetNode().GetPosition());
  run.game.Wait(0.25);
  EXPECT_TRUE(blend->topLeftElement->isActive || blend->topRightElement->isActive);
  run.Screenshot("zombies_in_town");
}
