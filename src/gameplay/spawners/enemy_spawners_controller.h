#pragma once
/// The level's zombie spawners and its live zombies.

#include <vector>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "gameplay/core/game_controller.h"

namespace Presentation::Core::Enemies {

class BaseEnemy;

class EnemySpawnersController : public Engine::Component, public Presentation::Core::IGameController {
 public:
  /// The live zombie list changed.
  inline static Engine::AppStatic<Engine::Event<>> RefreshEnemyState;

  int maxEnemiesOnMap = 0;
  /// Live zombies, in the order they were added.
  const std::vector<Engine::Ref<BaseEnemy>>& SpawnedEnemies() const { return spawnedEnemies; }

  void Init() override;
  void Restart() override;
  void AddEnemy(BaseEnemy& enemy);
  void RemoveEnemy(BaseEnemy& enemy);
  /// Every live zombie back to its pool, from the last to the first.
  void ReturnAllEnemiesToPool();
  /// Debug.
  void DebugSpawn();
  void SpawnSingleEnemyOnRandomPos(int amount);

  std::string TypeName() const override { return "EnemySpawnersController"; }

 private:
  std::vector<Engine::Ref<BaseEnemy>> spawnedEnemies;
};

}  // namespace Presentation::Core::Enemies
