#pragma once
/// The debug window's one-at-a-time spawner: a zombie at a random point far from the player.

#include "gameplay/spawners/enemy_spawner_base.h"

namespace Presentation::Core::Enemies {

class SingleEnemySpawner : public EnemySpawnerBase {
 public:
  /// Random points tried for one zombie before giving up on it.
  static constexpr int MaxTries = 50;
  RandomPointSpawn spawn;

  void Spawn() { SpawnSingleEnemy(); }

  bool CheckSpawnLimit() override { return true; }
  void DoSpawnEnemy(const std::string& enemyId) override;
  void OnFirstFrame() override;
  std::string TypeName() const override { return "SingleEnemySpawner"; }
};

}  // namespace Presentation::Core::Enemies
