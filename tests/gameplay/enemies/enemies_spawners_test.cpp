/*
 * Drives the enemy spawners over simulated time in a small yard and counts who is on the map. A
 * test sets the live cap through Begin, shortens the spawn distance with Near, edits mission or
 * spawn rows if it needs to, and then calls the controller's Init. Init does not finish the start
 * spawn at once, so tests poll SpawnedStartEnemies before counting. Rows are edited before Init so
 * that the spawners see the changes.
 */
#include <gtest/gtest.h>

#include <set>

#include "gameplay/enemies/enemies_fixture.h"
#include "gameplay/interactions/interaction_element.h"
#include "gameplay/missions/mission_elements_controller.h"
#include "gameplay/player/player_manager.h"
#include "state/content/content_enemies.h"

using namespace EnemyTesting;
using Content::Enemies::ContentEnemiesSpawn;

namespace {

// Helpers that read the controller's live list anew on each call, so a result holds just for the
// moment it is taken.
class Spawners : public EnemiesFixture {
 protected:
  /// The yard is small: random spawn points need only be 20 m from the player.
  void Near() {
    controller->startEnemySpawner->DistanceToSpawnLimit = 20;
    controller->singleEnemySpawner->DistanceToSpawnLimit = 20;
  }
  // Gives a reference into the mission's own content, so an assignment through it changes what the
  // controller reads at Init.
  ContentMissionsMain::ParsedMissionMain& MainRow() { return *Stages().MainMissionModel()->content; }
  // Takes the first row of the given level and throws if there is none, so a wrong level fails the
  // test with a message. The row is part of the shared content instance, not a copy.
  static ContentEnemiesSpawn::ParsedEnemySpawn& SpawnRow(int level) {
    for (auto& row : ContentEnemiesSpawn::Instance().enemySpawns)
      if (row->lvl == level) return *row;
    throw std::runtime_error("no spawn row");
  }
  int Live() const { return controller->SpawnedEnemies(); }
  // A set folds duplicates: seven zombies drawn from two kinds give at most two ids.
  std::set<std::string> Kinds() const {
    std::set<std::string> kinds;
    for (const auto& enemy : controller->AllEnemiesOnMap()) kinds.insert(enemy->contentEnemies->id);
    return kinds;
  }
  // With no zombies on the map this returns the starting 1e9, which passes any minimum-distance
  // check, so callers check the live count first.
  float NearestToPlayer() const {
    float nearest = 1e9f;
    for (const auto& enemy : controller->AllEnemiesOnMap())
      nearest = std::min(nearest,
                         glm::distance(enemy->GetNode().GetPosition(), character->GetNode().GetPosition()));
    return nearest;
  }
};

}  // namespace

TEST_F(Spawners, TheStartSpawnPlacesTheMissionsZombiesFarFromThePlayer) {
  Begin(10);
  Near();
  controller->Init();
  // Stage 1 of a Kill mission starts with 7, drawn from zombie_7 and zombie_1.
  ASSERT_TRUE(RunUntil([&] { return EnemySpawnersController::SpawnedStartEnemies.Get(); }, 5));
  EXPECT_EQ(Live(), 7);
  EXPECT_GT(NearestToPlayer(), 20);
  for (const std::string& kind : Kinds()) EXPECT_TRUE(kind == "zombie_7" || kind == "zombie_1") << kind;
  // A zombie that is still rising need not be on the mesh yet; one whose IsEnemySpawned is set
  // must be.
  for (const auto& enemy : controller->AllEnemiesOnMap())
    EXPECT_TRUE(enemy->agent->IsOnNavMesh() || !enemy->IsEnemySpawned);
}

// The cap of 5 is below the mission's 7, so the start spawn has to report itself finished with two
// zombies unplaced.
TEST_F(Spawners, TheLiveCapEndsTheStartSpawn) {
  Begin(5);
  Near();
  controller->Init();
  ASSERT_TRUE(RunUntil([&] { return EnemySpawnersController::SpawnedStartEnemies.Get(); }, 5));
  EXPECT_EQ(Live(), 5);
  // A further second shows that nothing is still queued behind the finished flag.
  Run(1);
  EXPECT_EQ(Live(), 5);
}

TEST_F(Spawners, AStartSpawnBegunWhilePausedWaitsForTheUnpauseAndALaterPauseEndsItEarly) {
  Begin(10);
  Near();
  Pause(true);
  controller->Init();  // as a retry does: the restart comes before the unpause
  Run(1);
  EXPECT_EQ(Live(), 0);
  EXPECT_FALSE(EnemySpawnersController::SpawnedStartEnemies.Get());
  Pause(false);
  ASSERT_TRUE(RunUntil([&] { return EnemySpawnersController::SpawnedStartEnemies.Get(); }, 5));
  EXPECT_EQ(Live(), 7);

  controller->ReturnAllEnemiesToPool();
  controller->Init();
  // Two frames let the spawn begin but not complete, so the pause falls in the middle of it.
  app->RunFrames(2, kStep);
  Pause(true);
  app->RunFrames(2, kStep);
  EXPECT_TRUE(EnemySpawnersController::SpawnedStartEnemies.Get()) << "a pause ends it: it counts as finished";
  // The number placed depends on the frame timing, so it is recorded and compared with itself a
  // second later instead of with a fixed count.
  int placed = Live();
  EXPECT_LT(placed, 7);
  Run(1);
  EXPECT_EQ(Live(), placed);
  Pause(false);
}

// The count runs 7 after the start, 7 + 2 = 9 after one period, 9 again at the cap, 8 after one is
// destroyed, and 9 once the next period refills it.
TEST_F(Spawners, RuntimeSpawnersListedByTheMissionFillGapsEachPeriodUpToTheCap) {
  Begin(9);
  Near();
  // Id 2 is the spawner at index 1; id 9 falls back to index 0, so two spawners run and index 2
  // stays inactive.
  MainRow().zombieRuntimeSpawners = {2, 9};
  controller->Init();
  // Spawner 9 is not in the level: the first one serves in its place.
  EXPECT_TRUE(log.Contains("No runtime enemy spawner with id: 9"));
  EXPECT_TRUE(controller->runtimeSpawners[0]->GetNode().IsActiveSelf());
  EXPECT_TRUE(controller->runtimeSpawners[1]->GetNode().IsActiveSelf());
  EXPECT_FALSE(controller->runtimeSpawners[2]->GetNode().IsActiveSelf());
  ASSERT_TRUE(RunUntil([&] { return EnemySpawnersController::SpawnedStartEnemies.Get(); }, 5));
  ASSERT_EQ(Live(), 7);
  // Stage 1's Kill period is 9.4 s: one zombie from each spawner, at its spot.
  Run(9.5);
  EXPECT_EQ(Live(), 9);
  int atSpot = 0;
  for (const auto& enemy : controller->AllEnemiesOnMap())
    atSpot += glm::distance(enemy->GetNode().GetPosition(),
                            controller->runtimeSpawners[1]->GetNode().GetPosition()) < 1;
  EXPECT_EQ(atSpot, 1);
  Run(9.5);
  EXPECT_EQ(Live(), 9) << "capped";
  controller->AllEnemiesOnMap().front()->DestroyEnemy();
  Run(9.5);
  EXPECT_EQ(Live(), 9) << "the gap is filled";
}

TEST_F(Spawners, ARuntimePeriodOfZeroKeepsTheListedSpawnersSilent) {
  Begin(10);
  Near();
  // The row must change before Init. Twenty seconds would otherwise hold two of the usual 9.4 s
  // periods.
  SpawnRow(1).enemyRuntimeSpawnSettings->killSpawnFrequency = 0;
  MainRow().zombieRuntimeSpawners = {1, 2};
  controller->Init();
  ASSERT_TRUE(RunUntil([&] { return EnemySpawnersController::SpawnedStartEnemies.Get(); }, 5));
  Run(20);
  EXPECT_EQ(Live(), 7);
}

TEST_F(Spawners, ASideMissionDrawsEachRuntimePeriodWithinItsRange) {
  Begin();
  RuntimeEnemySpawner& spawner = *controller->runtimeSpawners.front();
  spawner.missionType = Presentation::Core::Missions::MissionType::Side;
  // More than one distinct value among twenty draws shows that the delay is drawn again on each
  // call, not fixed once.
  std::set<float> periods;
  for (int i = 0; i < 20; ++i) {
    float period = spawner.SpawnDelay();
    EXPECT_TRUE(period >= 15.4f && period <= 19.4f) << period;  // stage 1: "15.4;19.4"
    periods.insert(period);
  }
  EXPECT_GT(periods.size(), 1u);
}

// The two bosses appear although the cap is 0, so the boss group is not held to the cap that
// silences the other spawners.
TEST_F(Spawners, WithACapOfZeroOnlyTheBossGroupAppearsAtTheFirstMissionElement) {
  Begin(0);
  Near();
  MainRow().bossId = "zombie_5";
  MainRow().bossAmount = 2;
  MainRow().zombieRuntimeSpawners = {1};
  Engine::Node& root = levelRoot->GetNode();
  auto& elements = root.AddComponent<Presentation::Gameplay::MissionElementsController>();
  Engine::Node& place = root.CreateChild("Nest_1");
  place.SetPosition({-10, 0, -5});
  // The first entry in this list is where the bosses are expected, so the place is positioned away
  // from the origin to make the check meaningful.
  elements.usedInteractionElements.emplace_back(
      place.AddComponent<Presentation::Gameplay::InteractionElements::Base::InteractionElement>());
  levelRoot->missionElementsController =
      Engine::Ref<Presentation::Gameplay::MissionElementsController>(elements);

  controller->Init();
  EXPECT_EQ(Live(), 2);
  EXPECT_EQ(Kinds(), (std::set<std::string>{"zombie_5"}));
  for (const auto& enemy : controller->AllEnemiesOnMap())
    EXPECT_LT(glm::distance(enemy->GetNode().GetPosition(), glm::vec3(-10, 0, -5)), 0.5f);
  // Twelve seconds is longer than the 9.4 s runtime period, so a runtime spawner that ignored the
  // cap would show up here.
  Run(12);
  EXPECT_EQ(Live(), 2) << "neither the start nor the runtime spawners add any";
}

TEST_F(Spawners, TheDebugWindowsSpawnersSendZombiesOfTheDefaultKind) {
  Begin(10);
  Near();
  State::Player::PlayerManager::Instance()->spawnedPlayer = Engine::Ref<Cordon::Character>(character);
  controller->SpawnSingleEnemyOnRandomPos(3);
  EXPECT_EQ(Live(), 3);
  EXPECT_GT(NearestToPlayer(), 20);
  // Clears the three zombies so that the next count holds just those from the debug spawner.
  controller->ReturnAllEnemiesToPool();

  controller->DebugSpawn();
  EXPECT_EQ(glm::distance(character->GetNode().GetPosition(), controller->debugEnemySpawner->playerSpawnPos),
            0.0f)
      << "the player is taken to the debug spot";
  // The first zombie comes at once and the others after one and two seconds, which makes three
  // within 2.5 s.
  Run(2.5);
  EXPECT_EQ(Live(), 3) << "one a second";
  EXPECT_EQ(Kinds(), (std::set<std::string>{"zombie_7"}));
}
