/*
 * Follows single zombies through their life: rising, patrolling, chasing, attacking, being hit,
 * dying and returning to the pool. Most tests call Begin, put the player out of sight, spawn a
 * zombie and wait for Rise, since it cannot be aimed at before that; then they move the player or
 * hit a box and run time forward. Results are read from the zombie's state, its animator flags,
 * its agent, and the hit and kill counters of the fixture. The health bar is also tested alone,
 * without the yard.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "gameplay/enemies/enemies_fixture.h"
#include "gameplay/enemies/enemy_bar_display.h"
#include "gameplay/feedback/damage_popup.h"

using namespace EnemyTesting;

namespace {

// Adds lookups for hit boxes, animators and damage numbers to the yard fixture.
class Zombies : public EnemiesFixture {
 protected:
  // Finds a hit box by its node's name and throws when there is none, so a misspelt part fails
  // with its name instead of a null access.
  static HittableElement& Box(BaseEnemy& enemy, const std::string& part) {
    for (HittableElement* box : enemy.GetNode().GetComponentsInChildren<HittableElement>(true))
      if (box->GetNode().GetName() == part) return *box;
    throw std::runtime_error("no hit box " + part);
  }
  static Engine::Animator& AnimatorOf(BaseEnemy& enemy) { return *enemy.animator; }
  // Measures along the ground and ignores height: (0, 0, 0) to (3, 5, 4) gives 5.
  static float Distance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
  }
  /// The texts of the damage numbers now in the air.
  std::vector<std::string> Numbers() const {
    // Searches from the roots of the active scene, so numbers are found wherever they hang. The
    // order follows the scene tree, so a test expecting several sorts them first.
    std::vector<std::string> texts;
    for (Engine::Node* root : app->GetWorld().GetActiveScene()->GetRoots())
      for (auto* popup : root->GetComponentsInChildren<Cordon::DamagePopup>()) texts.push_back(popup->text);
    return texts;
  }
};

}  // namespace

TEST_F(Zombies, EveryKindRisesFromTheGroundBeforeItCanBeShotThenPatrols) {
  Begin();
  // The corner is about 82 m from the spawn point, which keeps the player from drawing the zombie
  // out of its patrol.
  PlacePlayer({38, 0, 38});
  for (const char* id : kZombieIds) {
    SCOPED_TRACE(id);
    BaseEnemy& zombie = Spawn(id, {-20, 0, -20});
    EXPECT_FALSE(zombie.CanAim()) << "rising";
    EXPECT_EQ(AnimatorOf(zombie).GetCurrentStateInfo().name, "Spawn");
    // The agent stays disabled during the rise and is expected on the mesh afterwards.
    EXPECT_FALSE(zombie.agent->IsEnabled());
    ASSERT_TRUE(Rise(zombie));
    EXPECT_TRUE(zombie.agent->IsOnNavMesh());
    EXPECT_EQ(zombie.health, static_cast<float>(zombie.contentEnemies->hp));
    Run(6);
    EXPECT_EQ(zombie.enemyState, EnemyState::Patrol);
    EXPECT_GT(Distance(zombie.GetNode().GetPosition(), {-20, 0, -20}), 0.5f)
        << "it walks to its patrol points";
    EXPECT_FLOAT_EQ(zombie.agent->speed, zombie.contentEnemies->patrolSpeed);
    // Clears the map before the next kind is spawned; the empty-map check after the loop relies on
    // it.
    zombie.DestroyEnemy();
  }
  EXPECT_TRUE(controller->AllEnemiesOnMap().empty());
}

// The player starts 12 m away, inside the sight of 18 but beyond the reach of 2, so the zombie has
// to pass through the chase before it can attack.
TEST_F(Zombies, ChaseThePlayerAndHitOncePerCooldownWhileInReach) {
  Begin();
  PlacePlayer({0, 0, 12});
  BaseEnemy& zombie = Spawn("zombie_7", {0, 0, 0});  // sight 18, reach 2, damage 10 every 1.5 s
  ASSERT_TRUE(Rise(zombie));
  ASSERT_TRUE(RunUntil([&] { return zombie.enemyState == EnemyState::Chasing; }, 1));
  Run(0.1);
  EXPECT_TRUE(AnimatorOf(zombie).GetBool("IsChasing"));
  EXPECT_FLOAT_EQ(zombie.agent->speed, zombie.contentEnemies->speed);
  // Taken before the chase, so the difference of 10 can be put down to the first blow.
  int healthBefore = character->PlayerHealth;
  ASSERT_TRUE(RunUntil([&] { return zombie.enemyState == EnemyState::Attack; }, 15))
      << "it reaches the player";
  EXPECT_EQ(playerHits, 1) << "the first blow lands at once";
  EXPECT_EQ(character->PlayerHealth, healthBefore - 10);
  Run(0.1);
  EXPECT_TRUE(AnimatorOf(zombie).GetBool("IsAttack"));
  EXPECT_TRUE(zombie.agent->isStopped) << "it stands to attack";
  // With the 0.1 s above this makes 1.4 s since the first blow, just short of the 1.5 s cool-down;
  // the next 0.3 s carries it to 1.7 s and the second blow.
  Run(1.3);
  EXPECT_EQ(playerHits, 1) << "cooling down";
  Run(0.3);
  EXPECT_EQ(playerHits, 2);

  // Out of reach but in sight: back to the chase.
  PlacePlayer(zombie.GetNode().GetPosition() + glm::vec3(0, 0, 8));
  // Eight metres is past the reach of 2 but within the sight of 18, so the attack ends without the
  // zombie losing the player.
  ASSERT_TRUE(RunUntil([&] { return zombie.enemyState == EnemyState::Chasing; }, 1));
  Run(0.1);
  EXPECT_FALSE(AnimatorOf(zombie).GetBool("IsAttack"));
  EXPECT_TRUE(AnimatorOf(zombie).GetBool("IsChasing"));
  EXPECT_FALSE(zombie.agent->isStopped);
}

// One metre is already within reach, so the zombie goes from patrol to attack with no approach.
// The animator flags therefore do not mirror enemyState: the state is Attack while IsChasing is
// the flag that is set.
TEST_F(Zombies, APlayerRightBesideAPatrolGetsHitAtOnceWithOnlyTheChaseFlag) {
  Begin();
  PlacePlayer({38, 0, 38});
  BaseEnemy& zombie = Spawn("zombie_7", {0, 0, 0});
  ASSERT_TRUE(Rise(zombie));
  PlacePlayer(zombie.GetNode().GetPosition() + glm::vec3(1, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return playerHits == 1; }, 0.2));
  EXPECT_EQ(zombie.enemyState, EnemyState::Attack);
  Run(0.1);
  EXPECT_TRUE(AnimatorOf(zombie).GetBool("IsChasing"));
  EXPECT_FALSE(AnimatorOf(zombie).GetBool("IsAttack"));
}

TEST_F(Zombies, WithAttacksSwitchedOffTheyKeepPatrollingBesideThePlayer) {
  Begin();
  PlacePlayer({38, 0, 38});
  BaseEnemy& zombie = Spawn("zombie_7", {0, 0, 0});
  ASSERT_TRUE(Rise(zombie));
  // Switched off after the rise and before the player steps in, so no attack can slip in first.
  GameplayManager::EnemyAttack = false;
  PlacePlayer(zombie.GetNode().GetPosition() + glm::vec3(1, 0, 0));
  // Two seconds is ten times what the same approach needs for a hit when attacks are on.
  Run(2);
  EXPECT_EQ(zombie.enemyState, EnemyState::Patrol);
  EXPECT_EQ(playerHits, 0);
}

TEST_F(Zombies, ShootersAndThrowersSendSomethingAndTheBlowLandsWithTheAttack) {
  Begin();
  for (const char* id : {"zombie_3", "zombie_4"}) {
    SCOPED_TRACE(id);
    PlacePlayer({38, 0, 38});
    BaseEnemy& zombie = Spawn(id, {0, 0, 0});
    ASSERT_TRUE(Rise(zombie));
    // The hit counter runs on across both kinds, so each pass compares with its own starting
    // value.
    int hitsBefore = playerHits;
    // The projectile is a scene root of its own, so it is detected by counting roots before the
    // attack and after it.
    size_t rootsBefore = app->GetWorld().GetActiveScene()->GetRoots().size();
    PlacePlayer(zombie.GetNode().GetPosition() + glm::vec3(0, 0, 6));
    // The hit is counted while the projectile is still in the scene, so damage does not wait for
    // it to arrive.
    ASSERT_TRUE(RunUntil([&] { return playerHits == hitsBefore + 1; }, 0.5));
    EXPECT_EQ(app->GetWorld().GetActiveScene()->GetRoots().size(), rootsBefore + 1) << "the projectile";
    // Removing the zombie prevents further shots, which would keep the root count above its
    // starting value.
    zombie.DestroyEnemy();
    Run(3.5);
    EXPECT_EQ(app->GetWorld().GetActiveScene()->GetRoots().size(), rootsBefore)
        << "it is gone after its flight";
  }
}

TEST_F(Zombies, HeadHitsAreMultipliedBodyHitsTruncatedAndEachShowsANumber) {
  Begin(10, 2.5f);
  PlacePlayer({38, 0, 38});
  BaseEnemy& zombie = Spawn("zombie_1", {0, 0, 0});  // 130 health
  ASSERT_TRUE(Rise(zombie));
  HittableElement& head = Box(zombie, "Head");
  HittableElement& hips = Box(zombie, "Hips");
  EXPECT_EQ(head.hittableType, HittableType::Head);
  EXPECT_FLOAT_EQ(head.damageModifier, 2.5f);
  EXPECT_FLOAT_EQ(Box(zombie, "UpperLeg_R").damageModifier, 1.0f);
  EXPECT_TRUE(head.CanAim());

  // 10 x 2.5 = 25, so 130 falls to 105.
  head.TakeDamage(10, true);
  EXPECT_FLOAT_EQ(zombie.health, 105);
  // 10.9 is cut to 10, not rounded to 11, so 105 falls to 95.
  hips.TakeDamage(10.9f, false);
  EXPECT_FLOAT_EQ(zombie.health, 95);
  std::vector<std::string> numbers = Numbers();
  // The two popups may be found in either order.
  std::sort(numbers.begin(), numbers.end());
  EXPECT_EQ(numbers, (std::vector<std::string>{"10", "25"}));
  EXPECT_NEAR(zombie.enemyBarDisplay->Fraction(), 95.0f / 130.0f, 1e-5f);

  // The hit stuns: it stands for its wait time and flinches.
  EXPECT_TRUE(AnimatorOf(zombie).GetBool("IsHit"));
  EXPECT_EQ(AnimatorOf(zombie).GetCurrentStateInfo().name, "Hit");
  EXPECT_FLOAT_EQ(zombie.agent->speed, 0);
  // Outlasts the stun, after which the patrol speed must be restored from the zombie's content.
  Run(1.1);
  EXPECT_FALSE(AnimatorOf(zombie).GetBool("IsHit"));
  EXPECT_FLOAT_EQ(zombie.agent->speed, zombie.contentEnemies->patrolSpeed);

  GameplayManager::EnemyGodMode = true;
  // Without god mode this would be 50 x 2.5 = 125, more than the 95 left.
  head.TakeDamage(50, true);
  EXPECT_FLOAT_EQ(zombie.health, 95) << "god mode";
}

// Death goes in steps: the kill is reported at once, the body lies still, it dissolves, and then
// the node is switched off and returned to the pool. The steps after the report run with the game
// paused, so they must not depend on game time that a pause stops.
TEST_F(Zombies, AKilledMeleeZombieCountsOnceDissolvesEvenWhilePausedAndGoesBackToItsPool) {
  Begin();
  PlacePlayer({38, 0, 38});
  BaseEnemy& zombie = Spawn("zombie_7", {0, 0, 0});
  ASSERT_TRUE(Rise(zombie));
  // Kept along with its idle count so that the zombie's return can be measured as exactly one more
  // idle object.
  auto pool = zombie.poolObject;
  size_t idle = pool->IdleCount();
  // Takes the full 100 health, so the zombie dies at exactly zero; the later head hit would push
  // it below.
  Box(zombie, "Hips").TakeDamage(100, false);
  EXPECT_FALSE(zombie.CanAim());
  EXPECT_TRUE(AnimatorOf(zombie).GetBool("IsDied"));
  EXPECT_EQ(killsReported, 1);
  Box(zombie, "Head").TakeDamage(10, true);
  EXPECT_EQ(killsReported, 1) << "a second death in one life counts nothing";
  EXPECT_FLOAT_EQ(zombie.enemyBarDisplay->Fraction(), 0) << "the bar never shows less than empty";

  Pause(true);
  Run(2.4);
  EXPECT_FLOAT_EQ(zombie.dissolveAmount, 0) << "it lies a while first";
  // Dissolving starts after the 2.4 s wait, and the node must still be active halfway through so
  // that the effect can be seen.
  ASSERT_TRUE(RunUntil([&] { return zombie.dissolveAmount > 0.5f; }, 1.2));
  EXPECT_TRUE(zombie.GetNode().IsActiveInHierarchy());
  ASSERT_TRUE(RunUntil([&] { return !zombie.GetNode().IsActiveInHierarchy(); }, 1));
  EXPECT_EQ(pool->IdleCount(), idle + 1);
  EXPECT_TRUE(controller->AllEnemiesOnMap().empty());
  Pause(false);
}

TEST_F(Zombies, ShootersDoNotCountKills) {
  Begin();
  PlacePlayer({38, 0, 38});
  BaseEnemy& zombie = Spawn("zombie_3", {0, 0, 0});
  ASSERT_TRUE(Rise(zombie));
  // The same kind of lethal body hit raises the counter for zombie_7, but a zombie_3 leaves it
  // alone.
  Box(zombie, "Hips").TakeDamage(500, false);
  EXPECT_EQ(killsReported, 0);
}

TEST_F(Zombies, AZombieFromThePoolStartsWithNothingOfItsLastLife) {
  Begin();
  PlacePlayer({38, 0, 38});
  BaseEnemy& first = Spawn("zombie_7", {0, 0, 0});
  ASSERT_TRUE(Rise(first));
  // It attacks (cooling down), is stunned by a hit, and then goes back to the pool as a restart does.
  PlacePlayer(first.GetNode().GetPosition() + glm::vec3(1, 0, 0));
  // Waits until the cool-down is running, so there is something that could leak into the next
  // life.
  ASSERT_TRUE(RunUntil([&] { return first.alreadyAttacked; }, 0.5));
  Box(first, "Hips").TakeDamage(10, false);
  controller->ReturnAllEnemiesToPool();
  EXPECT_TRUE(controller->AllEnemiesOnMap().empty());

  PlacePlayer({38, 0, 38});
  BaseEnemy& again = Spawn("zombie_7", {-10, 0, 0});
  // Compares addresses. Both references name one object, so from here on first shows the new life
  // as well.
  EXPECT_EQ(&again, &first) << "the same zombie, reused";
  EXPECT_FALSE(again.alreadyAttacked);
  EXPECT_FALSE(again.CanAim());
  EXPECT_FALSE(again.isKilled);
  EXPECT_EQ(again.health, 100);
  EXPECT_EQ(AnimatorOf(again).GetCurrentStateInfo().name, "Spawn");
  ASSERT_TRUE(Rise(again));
  EXPECT_FLOAT_EQ(again.enemyBarDisplay->Fraction(), 1);
  EXPECT_FLOAT_EQ(again.agent->speed, again.contentEnemies->patrolSpeed) << "no stun carried over";
  PlacePlayer(again.GetNode().GetPosition() + glm::vec3(1, 0, 0));
  int hits = playerHits;
  // The window of 0.2 s is far shorter than the 1.5 s cool-down, so a leftover timer would make
  // this fail.
  ASSERT_TRUE(RunUntil([&] { return playerHits == hits + 1; }, 0.2)) << "no cool-down carried over";
}

// The cool-down runs on through a pause, while sensing, movement and the animator stand still.
TEST_F(Zombies, PauseStopsSensingAndMovingButNotTheCooldown) {
  Begin();
  PlacePlayer({38, 0, 38});
  BaseEnemy& zombie = Spawn("zombie_7", {0, 0, 0});
  ASSERT_TRUE(Rise(zombie));
  PlacePlayer(zombie.GetNode().GetPosition() + glm::vec3(1, 0, 0));
  ASSERT_TRUE(RunUntil([&] { return playerHits == 1; }, 0.2));
  Pause(true);
  EXPECT_FLOAT_EQ(AnimatorOf(zombie).speed, 0);
  // Longer than the 1.5 s cool-down, with the player still in reach, so just the pause can hold
  // back a second blow.
  Run(1.6);
  EXPECT_FALSE(zombie.alreadyAttacked) << "the cool-down ended on time";
  EXPECT_EQ(playerHits, 1) << "no attack while paused";
  // The position is taken during the pause; moving the player away must not set the zombie
  // walking.
  glm::vec3 standing = zombie.GetNode().GetPosition();
  PlacePlayer({30, 0, 30});
  Run(1);
  EXPECT_LT(glm::distance(zombie.GetNode().GetPosition(), standing), 0.05f);
  Pause(false);
  EXPECT_FLOAT_EQ(AnimatorOf(zombie).speed, 1);
}

TEST(EnemyBar, ShowsTheHealthLeftAndNeverLessThanEmpty) {
  Engine::Application app(Engine::ApplicationOptions{.logToFile = false});
  Engine::Node& node = app.GetWorld().CreateScene("Bar").CreateRoot("Bar");
  auto& bar = node.AddComponent<EnemyBarDisplay>();
  Engine::Node& mask = node.CreateChild("Mask");
  bar.maskTransform = Engine::Ref<Engine::Node>(mask);
  // 80 is the full health against which later values are measured: 60 gives 60 / 80 = 0.75, and
  // -40 is held at 0 so the mask does not flip to a negative scale.
  bar.Init(80);
  EXPECT_FALSE(bar.canDisplay());
  EXPECT_EQ(mask.GetLocalScale(), glm::vec3(1));
  const std::pair<float, float> cases[] = {{60, 0.75f}, {80, 1}, {0, 0}, {-40, 0}};
  for (auto [health, fraction] : cases) {
    bar.RefreshHealthBar(health);
    EXPECT_FLOAT_EQ(mask.GetLocalScale().x, fraction) << health;
  }
  // The last value was -40, so the bar becomes displayable through being refreshed, not through
  // having health left.
  EXPECT_TRUE(bar.canDisplay());
}

// The pools outlive the level, while the controller and the damage numbers belong to it. Unloading
// with zombies still out must leave the pool usable by a second yard.
TEST_F(Zombies, LeavingTheLevelWithLiveZombiesLeavesThePoolsAndTheFeedbackUsable) {
  Begin();
  PlacePlayer({38, 0, 38});
  for (int i = 0; i < 3; ++i) Spawn("zombie_7", {-10.0f + 5 * i, 0, 0});
  // Waits for the last one spawned; the others were spawned just before it.
  ASSERT_TRUE(Rise(*controller->AllEnemiesOnMap().back()));
  Box(*controller->AllEnemiesOnMap().front(), "Head").TakeDamage(10, true);  // a number in the level
  // Held across the unload so that the new zombie's pool can be compared with it.
  auto pool = controller->AllEnemiesOnMap().front()->poolObject;

  // The win's way out: the level goes with its zombies still on the map.
  app->GetWorld().UnloadScene("Yard");
  // Gives the unload a few frames to take effect before the controller's instance is checked.
  app->RunFrames(3, kStep);
  EXPECT_FALSE(Presentation::Core::GameController::Instance.Get());

  BuildYard();
  PlacePlayer({38, 0, 38});
  BaseEnemy& zombie = Spawn("zombie_7", {0, 0, 0});
  EXPECT_EQ(zombie.poolObject, pool);
  ASSERT_TRUE(Rise(zombie));
  Box(zombie, "Head").TakeDamage(10, true);
  // A single entry also shows that the number from the first yard went with its scene.
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"25"})) << "the damage numbers come from assets made anew";
}
