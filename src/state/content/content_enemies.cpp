/*
 * Turns the enemy tables into shared records and answers lookups on them. ContentEnemies holds one
 * record per enemy kind, and ContentEnemiesSpawn holds one per spawn row, whose kind ids are
 * resolved to those records through Find. ContentEnemies therefore has to be parsed before
 * ContentEnemiesSpawn. Lookups by level scan the rows in table order, and the per-goal getters
 * pick one of five columns through ForGoal.
 */
#include "state/content/content_enemies.h"

#include <stdexcept>

#include <fmt/core.h>

#include "state/content/content_table.h"

// A linear scan in table order, so a second row with the same id is never found. The result shares
// ownership and stays valid after the list is cleared.
std::shared_ptr<ContentEnemies::ParsedEnemy> ContentEnemies::Find(std::string_view id) const {
  for (const auto& enemy : enemies) {
    if (enemy->id == id) return enemy;
  }
  return nullptr;
}

void ContentEnemies::Parse() {
  const std::string file = "Enemies.txt";
  Content::ContentTable table(file, Get(file), 2);
  // Cleared only once the table is open: parsing again replaces the rows, and a throw while
  // opening the file leaves the old ones.
  enemies.clear();
  for (int i = 0; i < table.Count(); ++i) {
    Content::ContentRow row = table.Row(i);
    auto enemy = std::make_shared<ParsedEnemy>();
    enemy->id = row.Text("id");
    enemy->hp = row.Int("hp");
    enemy->enemyAttackType = row.Enum<Presentation::Core::Enemies::EnemyAttackType>("damage_type");
    enemy->damage = row.Int("damage");
    enemy->damageSpeed = row.Float("damage_speed");
    enemy->speed = row.Float("speed");
    enemy->patrolSpeed = row.Float("patrol_speed");
    enemy->attackRange = row.Int("attack_range");
    enemy->sightRange = row.Int("sight_range");
    enemy->patrolRange = row.Int("patrol_range");
    enemy->isBoss = row.Bool("is_boss");
    enemies.push_back(std::move(enemy));
  }
}

namespace Content::Enemies {

namespace {

// The tables keep one column per goal.
template <class T>
T ForGoal(Presentation::Core::Missions::MissionGoal goal, T find, T destroy, T kill, T hack, T bomb) {
  using Presentation::Core::Missions::MissionGoal;
  // The five values have the same type, so the compiler cannot notice swapped arguments; callers
  // must keep the order find, destroy, kill, hack, bomb. With 5, 6, 7, 8, 9 and the goal Kill the
  // result is 7. ComingSoon reaches the default and gives zero.
  switch (goal) {
    case MissionGoal::Find:
      return find;
    case MissionGoal::Destroy:
      return destroy;
    case MissionGoal::Kill:
      return kill;
    case MissionGoal::Hack:
      return hack;
    case MissionGoal::Bomb:
      return bomb;
    default:
      return T{};
  }
}

// Pairs two list columns by position. The ids set the length: "a;b" with the chances "50;30;20"
// keeps 50 and 30 and drops the 20.
ContentEnemiesSpawn::SpawnChances ReadChances(const ContentRow& row, std::string_view typeColumn,
                                              std::string_view chanceColumn) {
  ContentEnemiesSpawn::SpawnChances result;
  std::vector<std::string> ids = row.TextList(typeColumn);
  std::vector<int> chances = row.IntList(chanceColumn);
  const ContentEnemies& kinds = ContentEnemies::Instance();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // An unknown id pushes null instead of being skipped, which keeps later kinds lined up with
    // their chances.
    result.enemies.push_back(kinds.Find(ids[i]));
    // With three ids and two chances this is reached at i = 2.
    if (i >= chances.size()) {
      row.Fail(chanceColumn,
               fmt::format("{} kinds in \"{}\" but only {} chances", ids.size(), typeColumn, chances.size()));
    }
    result.chances.push_back(chances[i]);
  }
  return result;
}

}  // namespace

void ContentEnemiesSpawn::Parse() {
  const std::string file = "EnemiesSpawn.txt";
  ContentTable table(file, Get(file), 2);
  enemySpawns.clear();
  for (int i = 0; i < table.Count(); ++i) {
    ContentRow row = table.Row(i);
    auto start = std::make_shared<ParsedEnemySpawnStart>();
    start->findAmount = row.Int("find_amount");
    start->destroyAmount = row.Int("destroy_amount");
    start->killAmount = row.Int("kill_amount");
    start->hackAmount = row.Int("hack_amount");
    start->bombAmount = row.Int("bomb_amount");
    auto runtime = std::make_shared<ParsedEnemySpawnRuntime>();
    runtime->findSpawnFrequency = row.Float("find_sp");
    runtime->destroySpawnFrequency = row.Float("destroy_sp");
    runtime->killSpawnFrequency = row.Float("kill_sp");
    runtime->hackSpawnFrequency = row.Float("hack_sp");
    runtime->bombSpawnFrequency = row.Float("bomb_sp");
    auto spawn = std::make_shared<ParsedEnemySpawn>();
    spawn->enemyTypes.mainSpawnChances = ReadChances(row, "enemies_type_main", "enemies_chance_main");
    spawn->enemyTypes.sideSpawnChances = ReadChances(row, "enemies_type_side", "enemies_chance_side");
    spawn->enemyTypes.enemiesSideStartAmount = row.Int("zombie_amount_side");
    spawn->enemyTypes.enemiesSideSpawnRate = row.FloatList("zombie_sp_side");
    spawn->lvl = row.Int("lvl");
    spawn->enemyStartSpawnSettings = std::move(start);
    spawn->enemyRuntimeSpawnSettings = std::move(runtime);
    // Added only after the whole row is read, so a throw in a cell leaves no half-filled row in
    // the list.
    enemySpawns.push_back(std::move(spawn));
  }
}

// A row of the right level without start settings is passed over and the search goes on. The
// reference points into a record that the asset owns, so do not keep it across another Parse,
// which clears the rows.
const ContentEnemiesSpawn::ParsedEnemySpawnStart& ContentEnemiesSpawn::GetMainMissionSpawnContent(
    int mainMissionLvl) const {
  for (const auto& spawn : enemySpawns) {
    if (spawn->lvl == mainMissionLvl && spawn->enemyStartSpawnSettings)
      return *spawn->enemyStartSpawnSettings;
  }
  throw std::out_of_range(fmt::format("No enemy spawn row for level {}", mainMissionLvl));
}

const ContentEnemiesSpawn::ParsedEnemySpawnRuntime& ContentEnemiesSpawn::GetSideMissionSpawnContent(
    int sideMissionLvl) const {
  for (const auto& spawn : enemySpawns) {
    if (spawn->lvl == sideMissionLvl && spawn->enemyRuntimeSpawnSettings)
      return *spawn->enemyRuntimeSpawnSettings;
  }
  throw std::out_of_range(fmt::format("No enemy spawn row for level {}", sideMissionLvl));
}

int ContentEnemiesSpawn::ParsedEnemySpawnStart::AmountFor(
    Presentation::Core::Missions::MissionGoal goal) const {
  return ForGoal(goal, findAmount, destroyAmount, killAmount, hackAmount, bombAmount);
}

float ContentEnemiesSpawn::ParsedEnemySpawnRuntime::FrequencyFor(
    Presentation::Core::Missions::MissionGoal goal) const {
  return ForGoal(goal, findSpawnFrequency, destroySpawnFrequency, killSpawnFrequency, hackSpawnFrequency,
                 bombSpawnFrequency);
}

}  // namespace Content::Enemies
