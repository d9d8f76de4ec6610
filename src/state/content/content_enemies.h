#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/content/content_enums.h"
#include "state/content/content_scriptable.h"

/// The enemy kinds (zombies and the nest). Rows of "Enemies.txt".
class ContentEnemies : public Content::ContentScriptable<ContentEnemies> {
 public:
  static constexpr std::string_view SimpleName = "ContentEnemies";

  struct ParsedEnemy {
    /// Kind id; also the asset id of the enemy's template.
    std::string id;
    int hp = 0;
    Presentation::Core::Enemies::EnemyAttackType enemyAttackType{};
    int damage = 0;
    /// Seconds after an attack before the next one may start.
    float damageSpeed = 0;
    float speed = 0;
    float patrolSpeed = 0;
    int attackRange = 0;
    int sightRange = 0;
    int patrolRange = 0;
    bool isBoss = false;

    void Visit(Engine::RecordArchive& archive);
  };

  std::vector<std::shared_ptr<ParsedEnemy>> enemies;

  /// The first kind with that id, or null.
  std::shared_ptr<ParsedEnemy> Find(std::string_view id) const;

  void Parse() override;

  void Visit(Engine::RecordArchive& archive) override;
};

namespace Content::Enemies {

/// How many zombies a mission starts with, how often more come, and which kinds. One row per stage level of
/// "EnemiesSpawn.txt".
class ContentEnemiesSpawn : public ContentScriptable<ContentEnemiesSpawn> {
 public:
  static constexpr std::string_view SimpleName = "ContentEnemiesSpawn";

  /// Zombies placed when a main mission starts, by its goal.
  struct ParsedEnemySpawnStart {
    int findAmount = 0;
    int destroyAmount = 0;
    int killAmount = 0;
    int hackAmount = 0;
    int bombAmount = 0;

    /// The amount for a mission of that goal; 0 for any other.
    int AmountFor(Presentation::Core::Missions::MissionGoal goal) const;
    void Visit(Engine::RecordArchive& archive);
  };

  /// Seconds between runtime spawns of a main mission, by its goal.
  struct ParsedEnemySpawnRuntime {
    float findSpawnFrequency = 0;
    float destroySpawnFrequency = 0;
    float killSpawnFrequency = 0;
    float hackSpawnFrequency = 0;
    float bombSpawnFrequency = 0;

    /// The period for a mission of that goal; 0 for any other.
    float FrequencyFor(Presentation::Core::Missions::MissionGoal goal) const;
    void Visit(Engine::RecordArchive& archive);
  };

  /// Kinds with weights; entry i of one list belongs to entry i of the other. A kind id that names no enemy
  /// leaves a null entry.
  struct SpawnChances {
    std::vector<std::shared_ptr<ContentEnemies::ParsedEnemy>> enemies;
    std::vector<int> chances;

    void Visit(Engine::RecordArchive& archive);
  };

  struct ParsedEnemiesType {
    SpawnChances mainSpawnChances;
    SpawnChances sideSpawnChances;
    int enemiesSideStartAmount = 0;
    /// One period, or a minimum and a maximum to draw it from.
    std::vector<float> enemiesSideSpawnRate;

    void Visit(Engine::RecordArchive& archive);
  };

  struct ParsedEnemySpawn {
    std::shared_ptr<ParsedEnemySpawnStart> enemyStartSpawnSettings;
    std::shared_ptr<ParsedEnemySpawnRuntime> enemyRuntimeSpawnSettings;
    ParsedEnemiesType enemyTypes;
    int lvl = 0;

    void Visit(Engine::RecordArchive& archive);
  };

  std::vector<std::shared_ptr<ParsedEnemySpawn>> enemySpawns;

  /// The start amounts of the first row of that level; throws std::out_of_range when there is none.
  const ParsedEnemySpawnStart& GetMainMissionSpawnContent(int mainMissionLvl) const;
  /// The runtime periods of the first row of that level; throws std::out_of_range when there is none.
  const ParsedEnemySpawnRuntime& GetSideMissionSpawnContent(int sideMissionLvl) const;

  /// Resolves kind ids against `ContentEnemies` as it is loaded now.
  void Parse() override;

  void Visit(Engine::RecordArchive& archive) override;
};

}  // namespace Content::Enemies
