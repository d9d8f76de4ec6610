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
class DebugEnemySpawner;
class RuntimeEnemySpawner;
class SingleEnemySpawner;
class StartEnemySpawner;
class TargetEnemySpawner;

class EnemySpawnersController : public Engine::Component, public Presentation::Core::IGameController {
 public:
  /// The live zombie list changed.
  inline static Engine::AppStatic<Engine::Event<>> RefreshEnemyState;
  /// True once the start spawner has finished; runtime spawners wait for it.
  inline static Engine::AppStatic<bool> SpawnedStartEnemies{false};

  /// The runtime spawners below the controller, inactive ones included (set by the level).
  std::vector<Engine::Ref<RuntimeEnemySpawner>> runtimeSpawners;
  Engine::Ref<StartEnemySpawner> startEnemySpawner;
  Engine::Ref<SingleEnemySpawner> singleEnemySpawner;
  Engine::Ref<DebugEnemySpawner> debugEnemySpawner;
  Engine::Ref<TargetEnemySpawner> targetEnemySpawner;

  int maxEnemiesOnMap = 0;
  /// Live zombies, in the order they were added.
  const std::vector<Engine::Ref<BaseEnemy>>& AllEnemiesOnMap() const { return allEnemiesOnMap; }
  /// How many zombies are alive on the map.
  int SpawnedEnemies() const { return static_cast<int>(allEnemiesOnMap.size()); }
  /// Whether the map has room for one more.
  bool CanSpawnMax() const { return SpawnedEnemies() < maxEnemiesOnMap; }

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
  std::vector<Engine::Ref<BaseEnemy>> allEnemiesOnMap;
};

}  // namespace Presentation::Core::Enemies
