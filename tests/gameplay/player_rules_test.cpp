#include <gtest/gtest.h>

#include <memory>

#include <cmath>
#include <cstdlib>
#include <set>
#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/image.h"
#include "gameplay/core/controls_manager.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/player/character.h"
#include "gameplay/player/crosshair.h"
#include "gameplay/player/inventory.h"
#include "gameplay/player/movement.h"
#include "gameplay/player/player_spawner.h"
#include "gameplay/player/weapon.h"
#include "shooter/attachments/attachments.h"
#include "shooter/kit_fakes.h"
#include "state/weapons/weapon_base.h"

using Stat = ContentWeapons::WeaponStatType;

namespace {

// The scene is a reference taken from the application, so app must stay declared first. The asset
// folder is read from the CORDON_ASSETS environment variable.
struct Level {
  Engine::Application app{
      Engine::ApplicationOptions{.assetDir = std::getenv("CORDON_ASSETS"), .logToFile = false}};
  Engine::Scene& scene = app.GetWorld().CreateScene("Level1");
  Level() { app.GetWorld().SetActiveScene(scene); }
};

/// An owned weapon at level 0 whose upgrades set the given stats.
std::shared_ptr<State::Weapons::WeaponBase> Owned(std::vector<ContentWeapons::ParsedSingleStats> upgrades) {
  auto record = std::make_shared<State::Core::Save::WeaponState::Weapon>();
  record->bought = true;
  for (const auto& stat : upgrades)
    record->boughtUpgrades.push_back(std::make_shared<ContentWeapons::ParsedSingleStats>(stat));
  auto content = std::make_shared<ContentWeapons::ParsedWeapons>();
  // Each listed stat starts at 1, so a test names only those it cares about. An upgrade replaces
  // this base and is not added to it: a capacity upgrade of 12.9 loads as 12, where a sum of 13.9
  // would give 13.
  auto level = std::make_shared<ContentWeapons::ParsedWeaponLevel>();
  for (Stat type : {Stat::Range, Stat::Capacity, Stat::FireRate, Stat::Mobility, Stat::Damage})
    level->statsList.push_back({type, 1});
  content->weaponLevels.push_back(level);
  content->autoReload = true;
  return std::make_shared<State::Weapons::WeaponBase>(record, content);
}

/// A weapon with a magazine and a muzzle, bound to `owned`.
Cordon::Weapon& Gun(Engine::Scene& scene, std::shared_ptr<State::Weapons::WeaponBase> owned) {
  Engine::Node& node = scene.CreateRoot("Weapon");
  // The magazine is the only attachment and is in place before the manager and InitWeapon run. The
  // test that fires relies on there being no muzzle.
  node.CreateChild("Magazine").AddComponent<Shooter::Magazine>();
  node.AddComponent<Shooter::WeaponAttachmentManager>();
  auto& weapon = node.AddComponent<Cordon::Weapon>();
  weapon.InitWeapon(std::move(owned));
  return weapon;
}

}  // namespace

TEST(PlayerWeapon, LoadsItsStatsTruncatedExceptMobilityAndFillsTheMagazine) {
  Level level;
  Cordon::Weapon& gun = Gun(level.scene, Owned({{Stat::Capacity, 12.9f},
                                                {Stat::FireRate, 599.7f},
                                                {Stat::Damage, 24.99f},
                                                {Stat::Range, 35.5f},
                                                {Stat::Mobility, 0.85f}}));
  // The fractions are chosen to tell truncation from rounding: 599.7 must give 599 and 24.99 must
  // give 24. Mobility is a factor below 1, so truncating it would leave 0.
  gun.LoadContentParameters();
  EXPECT_EQ(gun.GetAmmunitionCurrent(), 12);
  EXPECT_EQ(gun.GetAmmunitionTotal(), 12);
  EXPECT_FLOAT_EQ(gun.GetRateOfFire(), 599);
  EXPECT_EQ(gun.GetWeaponDamage(), 24);
  EXPECT_EQ(gun.GetWeaponRange(), 35);
  EXPECT_FLOAT_EQ(gun.GetMobilityModifier(), 0.85f);
  EXPECT_TRUE(gun.GetAutomaticallyReloadOnEmpty()) << "from the content's auto reload";
}

TEST(PlayerWeapon, FillsByAmountsWithinTheMagazineAndFiresNothingWithoutAMuzzle) {
  Level level;
  Cordon::Weapon& gun = Gun(level.scene, Owned({{Stat::Capacity, 10}}));
  gun.LoadContentParameters();
  struct Case {
    int amount, expected;
  } cases[] = {{-3, 7}, {2, 9}, {5, 10}, {-20, 0}, {0, 10}};
  // The cases build on each other from a full magazine of 10: 3 out leaves 7, 2 in makes 9, 5 more
  // stops at 10, and 20 out stops at 0. An amount of 0 means a complete refill, back to 10.
  for (const Case& c : cases) {
    gun.FillAmmunition(c.amount);
    EXPECT_EQ(gun.GetAmmunitionCurrent(), c.expected) << "after " << c.amount;
  }
  gun.Fire(1);
  EXPECT_EQ(gun.GetAmmunitionCurrent(), 10) << "no muzzle, no round spent";
  EXPECT_FLOAT_EQ(gun.GetFieldOfViewMultiplierAim(), 1) << "no scope";
}

TEST(PlayerInventory, EquipsOnlyIndexesItHolds) {
  Level level;
  Engine::Node& node = level.scene.CreateRoot("Inventory");
  auto& inventory = node.AddComponent<Cordon::Inventory>();
  // An inventory without weapons answers null for an index it lacks, and its next index stays 0
  // instead of stepping out of range.
  EXPECT_EQ(inventory.Equip(0), nullptr) << "nothing to equip";
  EXPECT_EQ(inventory.GetNextIndex(), 0);
}

TEST(PlayerSpawner, DrawsTheSpawnIdFromTheMissionsList) {
  Level level;
  using Presentation::Core::Player::PlayerSpawner;
  EXPECT_EQ(PlayerSpawner::GetSpawnId({}), 0);
  EXPECT_EQ(PlayerSpawner::GetSpawnId({3}), 3);
  std::set<int> seen;
  // With an even draw, missing one of three ids in 200 tries is practically impossible, so the
  // comparison is stable. It also fails on an id outside the list, such as 3.
  for (int i = 0; i < 200; ++i) seen.insert(PlayerSpawner::GetSpawnId({1, 2, 4}));
  EXPECT_EQ(seen, (std::set<int>{1, 2, 4}));
}

TEST(Controls, SprintToggleNeedsACharacterAndReloadSkipsTheChecks) {
  Level level;
  Engine::Node& canvas = level.scene.CreateRoot("Controls");
  auto& controls = canvas.AddComponent<Presentation::ControlsManager>();
  controls.SprintToggle(true);
  EXPECT_FALSE(controls.IsSprintOn()) << "outside a level nothing changes";
  controls.Reload();  // no character: nothing happens, nothing breaks

  Engine::Node& body = level.scene.CreateRoot("Player");
  // The character is added after the controls were used without one, so they must look it up at
  // each call and not keep the first answer.
  auto& character = body.AddComponent<Cordon::Character>();
  controls.SprintToggle(true);
  EXPECT_TRUE(controls.IsSprintOn());
  EXPECT_TRUE(character.IsHoldingButtonRun());
  EXPECT_TRUE(controls.IsAimDoubleTapOn);
  // Zoom is a toggle: this call starts aiming and the one made under the pause ends it.
  controls.Zoom();
  EXPECT_TRUE(character.IsHoldingButtonAim());
  State::Game::GameplayManager::IsPaused = true;
  controls.Zoom();
  EXPECT_FALSE(character.IsHoldingButtonAim()) << "the aim button works while paused";
  controls.FireStart();
  EXPECT_FALSE(character.IsHoldingButtonFire()) << "but the trigger does not";
  // The flag is static, so leaving it set would pause the tests that run later in the same
  // process.
  State::Game::GameplayManager::IsPaused = false;
}

TEST(Crosshair, ShowsTheRadialProgressOnlyWhileThereIsSome) {
  Level level;
  Engine::Node& node = level.scene.CreateRoot("Crosshair");
  // Kept inactive while the component gets its panel and image, so that its setup on activation
  // finds both fields filled.
  node.SetActive(false);
  auto& crosshair = node.AddComponent<Cordon::Crosshair>();
  Engine::Node& radial = node.CreateChild("Radial");
  crosshair.radialPanel = radial;
  crosshair.radialInteractionImage = radial.AddComponent<Engine::Image>();
  node.SetActive(true);
  EXPECT_FALSE(radial.IsActiveSelf()) << "hidden at creation";
  EXPECT_EQ(Cordon::Crosshair::Instance->Get(), &crosshair);
  // The fill is the time held over the time needed: 0.75 / 1.5 = 0.5.
  crosshair.UpdateRadialImage(0.75f, 1.5f);
  EXPECT_TRUE(radial.IsActiveSelf());
  EXPECT_FLOAT_EQ(crosshair.radialInteractionImage->fillAmount, 0.5f);
  crosshair.UpdateRadialImage(0, 1.5f);
  EXPECT_FALSE(radial.IsActiveSelf());
}

namespace {

/// A body on a floor with the player's movement, fed by a stand-in character's stick.
struct Walker {
  Level level;
  Engine::Node& body = level.scene.CreateRoot("Player");
  Cordon::Movement* movement = nullptr;
  Shooter::FakeCharacter* character = nullptr;
  Walker() {
    Engine::Node& floor = level.scene.CreateRoot("Floor");
    // The box is 1 high and centred at -0.5, so its top lies at y = 0, where the body stands.
    floor.SetPosition({0, -0.5f, 0});
    floor.SetLayer(Engine::Layers::Ground);
    floor.AddComponent<Engine::BoxCollider>().size = {200, 1, 200};
    body.SetLayer(Engine::Layers::Player);
    body.AddComponent<Engine::CharacterController>();
    movement = &body.AddComponent<Cordon::Movement>();
    character = &body.AddComponent<Shooter::FakeCharacter>();
    // Movement reads its stick from the registered character, so this has to happen before the
    // first step in Settle.
    Shooter::ServiceLocator::GameMode().SetPlayerCharacter(character);
    movement->acceleration = 10;
    movement->deceleration = 10;
    Settle();
  }
  // Twenty steps, a third of a second, let the body find the floor, so tests begin grounded.
  void Settle() {
    for (int i = 0; i < 20; ++i) movement->Step(1.0f / 60);
  }
  // Steps only the movement, not the whole application, at 60 steps a second: 0.1 s makes 6 steps.
  // Velocity and stick carry over to the next call, and only horizontal speed is returned, so
  // falling does not count.
  float SpeedAfter(float seconds, glm::vec2 stick) {
    character->movement = stick;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) movement->Step(1.0f / 60);
    return glm::length(glm::vec2(movement->GetVelocity().x, movement->GetVelocity().z));
  }
};

}  // namespace

TEST(PlayerMovement, AcceleratesToItsSpeedAndSlowsToRestAtTheirRates) {
  Walker walker;
  ASSERT_TRUE(walker.movement->IsGrounded());
  float early = walker.SpeedAfter(0.1f, {0, 1});
  float settled = walker.SpeedAfter(2, {0, 1});
  // Each step closes 10/60 of the gap to the full speed of 4. After 6 steps (5/6)^6, about 0.33,
  // of the gap is left, so the speed is near 2.66.
  EXPECT_NEAR(early, 4 * (1 - std::pow(1 - 10.0f / 60, 6)), 0.05f) << "the acceleration's blend";
  EXPECT_NEAR(settled, 4, 0.02f);
  EXPECT_GT(walker.body.GetPosition().z, 5);
  EXPECT_LT(walker.SpeedAfter(1, {0, 0}), 0.01f) << "released, it comes to rest";

  struct Case {
    const char* what;
    glm::vec2 stick;
    bool running, aiming;
    float speed;
  } cases[] = {
      {"backward", {0, -1}, false, false, 4 * 0.5f},    {"sideways", {1, 0}, false, false, 4},
      {"running", {0, 1}, true, false, 6.8f},           {"aiming", {0, 1}, false, true, 3.2f},
      {"diagonal, no faster", {1, 1}, false, false, 4},
  };
  // Makes the backward speed 4 * 0.5 = 2. The diagonal stick has a length of about 1.41 and would
  // reach 5.66 if it were not limited to 1.
  walker.movement->walkingMultiplierBackwards = 0.5f;
  for (const Case& c : cases) {
    walker.character->running = c.running;
    walker.character->aiming = c.aiming;
    // Two seconds are 120 steps, enough to lose what remains of the previous case's speed.
    EXPECT_NEAR(walker.SpeedAfter(2, c.stick), c.speed, 0.05f) << c.what;
  }
}

TEST(PlayerMovement, APauseStopsTheBodyAtOnceAndAJumpLeavesTheGround) {
  Walker walker;
  walker.SpeedAfter(1, {0, 1});
  State::Game::GameplayManager::PauseAction->Invoke(true);
  // Read without a step in between, so the pause itself must clear the velocity.
  EXPECT_EQ(walker.movement->GetVelocity(), glm::vec3(0));
  State::Game::GameplayManager::PauseAction->Invoke(false);
  walker.movement->jumpForce = 1;
  walker.movement->jumpGravity = 18;
  walker.movement->gravity = 24;
  walker.movement->Jump();
  EXPECT_TRUE(walker.movement->IsJumping());
  // After 12 steps the body is still in the air; the 1.5 s that follow are long enough to land.
  walker.SpeedAfter(0.2f, {0, 0});
  EXPECT_GT(walker.body.GetPosition().y, 0.5f);
  walker.SpeedAfter(1.5f, {0, 0});
  EXPECT_TRUE(walker.movement->IsGrounded());
  EXPECT_FALSE(walker.movement->IsJumping()) << "the landing ends the jump";
  EXPECT_NEAR(walker.body.GetPosition().y, 0, 0.1f);
}

TEST(PlayerMovement, PushesALooseBodyItWalksInto) {
  Walker walker;
  Engine::Node& crate = walker.level.scene.CreateRoot("Crate");
  crate.SetPosition({0, 0.3f, 1.2f});
  crate.AddComponent<Engine::BoxCollider>().size = {0.6f, 0.6f, 0.6f};
  auto& body = crate.AddComponent<Engine::Rigidbody>();
  body.mass = 2;
  // Runs whole frames here, because the crate moves only when the physics world is stepped too.
  // The first ten let it come to rest before its start is measured.
  walker.level.app.RunFrames(10);
  float start = crate.GetPosition().z;
  walker.character->movement = {0, 1};
  walker.level.app.RunFrames(90);
  EXPECT_GT(crate.GetPosition().z, start + 0.2f);
}
