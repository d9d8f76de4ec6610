#pragma once
/// The debug window's spawner: it moves the player to a fixed spot and sends zombies at it.

#include <glm/glm.hpp>

#include "engine/core/node.h"
#include "gameplay/spawners/enemy_spawner_base.h"

namespace Presentation::Core::Enemies {

class DebugEnemySpawner : public EnemySpawnerBase {
 public:
  Engine::Ref<Engine::Node> spawnTransform;
  glm::vec3 playerSpawnPos{0};

  void StartSpawn();

  bool CheckSpawnLimit() override { return true; }
  void DoSpawnEnemy(const std::string& enemyId) override;
  /// Hidden until the debug window shows it.
  void OnFirstFrame() override;
  std::string TypeName() const override { return "DebugEnemySpawner"; }

 private:
  bool spawnRequested = false;
};

}  // namespace Presentation::Core::Enemies
