/*
 * Starts a real mission in a fresh game for each test and checks the player's side of it:
 * spawning, walking, looking, firing, reloading, dying and retrying. `Level` runs the game until a
 * character exists, and its helpers look up the current character and weapon at each call. Some
 * tests call the character or the joystick directly, while the two-thumb test goes through touches
 * on the HUD. The pause and god mode are static state of the gameplay manager, so the tests that
 * switch them on also switch them off again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/culling_group.h"
#include "engine/render/render_system.h"
#include "engine/ui/joystick.h"
#include "gameplay/core/controls_manager.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/enemies/hittable_element.h"
#include "gameplay/player/character.h"
#include "gameplay/player/inventory.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/player/weapon.h"
#include "presentation/widgets/button_events.h"
#include "presentation/windows/window_manager.h"
#include "screens/menu_game.h"
#include "shooter/core/camera_look.h"
#include "state/missions/missions_manager.h"
#include "state/weapons/weapon_manager.h"

using namespace MenuTesting;
using Cordon::Character;
using Presentation::Core::Enemies::HittableElement;
using Presentation::Core::Enemies::IBaseEnemy;
using State::Game::GameplayManager;

namespace {

/// Something to shoot: a head-sized box tagged "Enemy" that counts the damage it takes.
class Dummy : public Engine::Component, public IBaseEnemy {
 public:
  int damageTaken = 0;
  int headShots = 0;
  // What `CanAim` answers. A test clears it to play a dead enemy while the hit box stays in place.
  bool alive = true;
  // The interface asks for these behaviours; empty bodies keep the dummy standing where it was
  // put.
  void PatrollingState() override {}
  void SearchWalkPoint() override {}
  void ChasePlayerState() override {}
  void AttackPlayerState() override {}
  void Attack() override {}
  void ResetAttack() override {}
  // Damage is only added up and never clears `alive`, so the dummy can be shot for as long as a
  // test needs.
  void TakeDamage(int damage, bool isHeadShot) override {
    damageTaken += damage;
    headShots += isHeadShot ? 1 : 0;
  }
  bool CanAim() override { return alive; }
  void DestroyEnemy() override {}
};

/// The real game with a mission started from the mission manager, played until the player stands in it.
struct Level {
  std::unique_ptr<GameDriver> game;
  // `window` makes the game draw its frames; the screenshot test is the one that passes true.
  explicit Level(bool window = false) {
    GameDriver::Options options;
    options.window = window;
    // A new folder per level, so that no progress saved by one test reaches the next.
    options.app.dataDir = FreshDataFolder();
    options.setup = [](Engine::Application& app) {
      Engine::RenderSystem::Install(app);
      App::StartGame(app);
    };
    game = std::make_unique<GameDriver>(options);
    using State::Core::Init::InitManager;
    // A constructor cannot use `ASSERT_TRUE`, which returns from the function, so a failed start
    // is recorded and the code below still runs.
    EXPECT_TRUE(
        game->RunUntil([] { return InitManager::Last() == State::Core::Init::InitPhase::Completed; }, 30));
    auto missions = State::Stages::MissionsManager::Instance();
    missions->StartMission(missions->MainMissionModel(), 0);
    // The character appears some frames after `StartMission`, hence the polling for up to 30
    // seconds.
    EXPECT_TRUE(game->RunUntil([] { return Character::Instance->Get() != nullptr; }, 30));
    game->Wait(0.5);
  }
  // The pointer is not checked, so call this only while a character exists. Looking it up each
  // time also finds the character of a later spawn.
  Character& Player() { return *Character::Instance->Get(); }
  Cordon::Weapon& Gun() { return *Player().GetEquippedWeapon(); }
  /// A dummy straight ahead of the camera at `distance` metres.
  Dummy& PlaceDummy(float distance) {
    Engine::Node& camera = Player().GetCameraWorld()->GetNode();
    // The dummy hangs from the player's parent, not from the player, so it stays put when the
    // player walks or turns.
    Engine::Node& body = *Player().GetNode().GetParent();
    Engine::Node& root = body.CreateChild("Dummy");
    auto& dummy = root.AddComponent<Dummy>();
    Engine::Node& head = root.CreateChild("Head");
    // The head is inactive while its tag, layer, collider and parent are filled in, and becomes
    // active only when they are complete.
    head.SetActive(false);
    head.SetTag("Enemy");
    head.SetLayer(Engine::Layers::Enemy);
    // At distance 6 the box's centre lies six forward vectors from the camera, on the line of
    // sight. With sides of 0.4 it reaches 0.2 to either side of that line.
    head.SetPosition(camera.GetPosition() + camera.Forward() * distance);
    head.AddComponent<Engine::BoxCollider>().size = {0.4f, 0.4f, 0.4f};
    // The box sits on the child and `Dummy` on the root; this link connects a hit on one to the
    // damage counted by the other.
    head.AddComponent<HittableElement>().parent = root;
    head.SetActive(true);
    return dummy;
  }
};

}  // namespace

TEST(PlayerLevel, SpawnsAtTheMissionsSpawnPointAndStartsTheLevelInOrder) {
  Level level;
  Character& player = level.Player();
  auto missions = State::Stages::MissionsManager::Instance();
  auto row = missions->CurrentMission()->GetContent();
  // The row is dereferenced below for its spawn points, so a missing one must end the test here.
  ASSERT_TRUE(row);
  auto manager = State::Player::PlayerManager::Instance();
  EXPECT_TRUE(manager->IsPlayerSpawned());
  // The spawn point is one of the mission's, as the town marks it.
  Engine::Node* spawner = level.game->Find("PlayerSpawner");
  ASSERT_NE(spawner, nullptr);
  bool atMissionPoint = false;
  // An empty list means point 0. With ids 2 and 5 the loop looks for PlayerSpawnPoint_2 and
  // PlayerSpawnPoint_5, and one match within a centimetre is enough.
  for (int id : row->playerSpawnPoints.empty() ? std::vector<int>{0} : row->playerSpawnPoints)
    if (Engine::Node* point = spawner->Find("PlayerSpawnPoint_" + std::to_string(id)))
      atMissionPoint |= glm::length(point->GetPosition() - manager->spawnPosition) < 0.01f;
  EXPECT_TRUE(atMissionPoint);
  // Looser than the check above, since the body has been in the running level for half a second by
  // now.
  EXPECT_LT(glm::length(player.GetNode().GetPosition() - manager->spawnPosition), 0.5f);

  // The gameplay manager unpaused first, the level root then read the weapon's loaded range for the
  // health bars, and the character opened the HUD.
  EXPECT_FALSE(GameplayManager::IsPaused.Get());
  auto* root = Presentation::Core::GameController::Instance->Get();
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(root->cullingGroupProxy);
  // Index 0 is read next, so the size is asserted first.
  ASSERT_EQ(root->cullingGroupProxy->boundingDistances.size(), 1u);
  EXPECT_FLOAT_EQ(root->cullingGroupProxy->boundingDistances[0],
                  static_cast<float>(level.Gun().GetWeaponRange()));
  EXPECT_GT(level.Gun().GetWeaponRange(), 10) << "the content's range, not the template's";
  EXPECT_EQ(root->cullingGroupProxy->targetCamera.Get(), player.GetCameraWorld());
  EXPECT_TRUE(IsOpen(WindowType::GameHud));
  EXPECT_EQ(player.PlayerHealth, player.MaxHealth());
}

TEST(PlayerLevel, TheStickWalksTheBodyAndALookTurnsIt) {
  Level level;
  Character& player = level.Player();
  auto* controls = Presentation::ControlsManager::Instance->Get();
  ASSERT_NE(controls, nullptr);
  glm::vec3 start = player.GetNode().GetPosition();
  // Taken before the walk, as the dot product below needs the starting direction: 2 metres
  // straight ahead count as 2, and 2 metres sideways as 0.
  glm::vec3 forward = player.GetNode().Forward();
  // Stands in for a thumb pushed fully forward. The input is set back to zero after the second,
  // before the distance is measured.
  controls->movementDynamicJoystick->SetExternalInput({0, 1});
  level.game->Wait(1.0);
  controls->movementDynamicJoystick->SetExternalInput({0, 0});
  glm::vec3 moved = player.GetNode().GetPosition() - start;
  EXPECT_GT(glm::dot(moved, forward), 1.5f) << "about walking speed for a second";
  EXPECT_LT(std::abs(moved.y), 0.3f) << "the body stays on the ground";

  float yaw = player.cameraLook->Yaw();
  player.OnDeltaResponse({100, 0}, true);
  level.game->Wait(0.3);
  EXPECT_GT(player.cameraLook->Yaw(), yaw + 5) << "a swipe to the right turns the view right";
}

TEST(PlayerLevel, TheWeaponFiresByItselfAtAnEnemyInRangeAndNotWhilePaused) {
  Level level;
  Character& player = level.Player();
  Cordon::Weapon& gun = level.Gun();
  // Six metres is well inside the weapon's range, which the spawn test requires to be above 10.
  Dummy& near = level.PlaceDummy(6);
  int before = gun.GetAmmunitionCurrent();
  // With more than one round loaded, the shot can show as a lower count without emptying the
  // weapon.
  ASSERT_GT(before, 1);
  ASSERT_TRUE(level.game->RunUntil([&] { return near.damageTaken > 0; }, 3));
  EXPECT_LT(gun.GetAmmunitionCurrent(), before);
  EXPECT_GT(near.headShots, 0) << "the hit box is named Head";

  // A dead zombie is not aimed at.
  near.alive = false;
  // Lets a shot already under way finish, so that it cannot lower the count taken after the
  // refill.
  level.game->Wait(0.5);
  gun.FillAmmunition(0);
  int full = gun.GetAmmunitionCurrent();
  level.game->Wait(1.0);
  EXPECT_EQ(gun.GetAmmunitionCurrent(), full);

  // While paused nothing fires, even with the trigger held.
  near.alive = true;
  GameplayManager::PauseAction->Invoke(true);
  player.FireHold();
  level.game->Wait(1.0);
  EXPECT_EQ(gun.GetAmmunitionCurrent(), full);
  GameplayManager::PauseAction->Invoke(false);
  // The trigger was never released and the dummy can be aimed at again, so firing resumes once the
  // pause ends.
  EXPECT_TRUE(level.game->RunUntil([&] { return gun.GetAmmunitionCurrent() < full; }, 3));
}

TEST(PlayerLevel, EveryWeaponSpawnsFiresAndReloads) {
  Level level;
  auto weapons = State::Weapons::WeaponManager::Instance();
  auto manager = State::Player::PlayerManager::Instance();
  Engine::Node& parent = *level.Player().GetNode().GetParent();
  for (const auto& owned : weapons->Weapons()) {
    // Set before the spawn, because the spawned character is expected to hold the weapon with this
    // id.
    weapons->state->equippedWeaponId = owned->Id();
    manager->SpawnPlayer(manager->spawnPosition, parent);
    // A saved weapon other than the first is holstered and drawn again at the spawn.
    level.game->Wait(1.2);
    // Looked up after the spawn and not kept from the previous pass, which had its own spawn.
    Character& player = level.Player();
    Cordon::Weapon* gun = player.GetEquippedWeapon();
    ASSERT_NE(gun, nullptr) << "weapon " << owned->Id();
    EXPECT_EQ(gun->weapon, owned);
    EXPECT_TRUE(gun->GetNode().IsActiveInHierarchy());
    int full = gun->GetAmmunitionCurrent();
    ASSERT_GT(full, 0) << "weapon " << owned->Id();
    // Aimed at nothing, a press of the trigger fires once.
    for (int i = 0; i < 10 && gun->GetAmmunitionCurrent() == full; ++i) {
      // Pressed anew each frame, ten at most, and the loop ends at the first round spent. A weapon
      // that is not ready in the first frame thus gets more chances.
      player.FireStart();
      player.FireHold();
      level.game->Step();
    }
    player.FireFinish();
    EXPECT_LT(gun->GetAmmunitionCurrent(), full) << "weapon " << owned->Id();
    level.game->Wait(1.5);
    player.PlayReloadAnimation();
    // This would also hold at once if no reload had begun; the ammunition check below is what
    // proves that the magazine was refilled.
    EXPECT_TRUE(level.game->RunUntil([&] { return !player.IsReloading(); }, 6)) << "weapon " << owned->Id();
    EXPECT_EQ(gun->GetAmmunitionCurrent(), full) << "weapon " << owned->Id();
  }
}

TEST(PlayerLevel, DeathPausesTheLevelAndOpensTheLosePopup) {
  Level level;
  Character& player = level.Player();
  std::vector<float> heard;
  // A node of its own to subscribe with, apart from the level's nodes.
  Engine::Node& probe = level.game->Root("Probe", false);
  Character::TakeDamageAction->Subscribe(probe, [&](float health) { heard.push_back(health); });
  GameplayManager::PlayerGodMode = true;
  player.TakeDamage(30);
  EXPECT_TRUE(heard.empty()) << "god mode ignores damage entirely";
  GameplayManager::PlayerGodMode = false;
  // Zero and negative damage leave the health at 100 but are still announced, and a hit of 105
  // stops at 0 instead of -5. That gives the expected 100, 100, 0; the 30 taken in god mode is not
  // announced.
  player.TakeDamage(0);
  player.TakeDamage(-50);
  player.TakeDamage(player.MaxHealth() + 5);
  EXPECT_EQ(heard, (std::vector<float>{100, 100, 0}));
  EXPECT_TRUE(GameplayManager::IsPaused.Get());
  // The popup has to open although the level is already paused.
  EXPECT_TRUE(level.game->RunUntil([] { return IsOpen(WindowType::MissionLosePopup); }, 3));

  // The retry respawns the player with full health at the spawn point.
  GameplayManager::RestartAction->Invoke();
  // The restart does not stand in for this: the pause that death set is lifted by a separate call.
  GameplayManager::PauseAction->Invoke(false);
  EXPECT_EQ(player.PlayerHealth, player.MaxHealth());
  // The refill is announced through the same action as damage, so listeners hear of the new
  // health.
  EXPECT_EQ(heard.back(), static_cast<float>(player.MaxHealth()));
}

// The level as the player sees it: the town at dusk, the gun at the lower right, the sights lined up when
// aiming, and the controls under the thumbs.
TEST(PlayerLevel, LooksRightOnTheScreen) {
  Level level(true);
  Character& player = level.Player();
  level.game->Wait(1.0);
  Screenshot(*level.game, "level_start");
  Engine::Bitmap frame = level.game->Frame();
  ASSERT_GT(frame.width, 0);
  // A toggle: this call raises the sights and the same call further down lowers them, each
  // followed by time for the movement.
  player.ChangeAimingState();
  level.game->Wait(1.0);
  EXPECT_TRUE(player.IsAiming());
  Screenshot(*level.game, "level_aiming");
  player.ChangeAimingState();
  level.game->Wait(0.6);
  player.FireStart();
  player.FireHold();
  // Only two frames, to take the picture right after the trigger is pulled.
  level.game->Step(2);
  Screenshot(*level.game, "level_firing");
}

// Each control follows its own finger: the left thumb walks while the right one holds the trigger.
TEST(PlayerLevel, TwoThumbsWalkAndFireAtOnce) {
  Level level;
  GameDriver& game = *level.game;
  Engine::Node& stick = game.Get("Level/Canvas/Controls/MoveStick");
  Engine::Node& fire = game.Get("Level/Canvas/Controls/Buttons/Fire");
  glm::vec2 thumb = game.ScreenCentre(stick);
  // The HUD's opening dims the screen for a moment.
  game.Wait(1);
  game.Down(thumb, 0);
  game.Move(thumb + glm::vec2(0, -60), 0);
  game.Down(game.ScreenCentre(fire), 1);
  game.Step(3);
  auto* controls = Presentation::ControlsManager::Instance->Get();
  ASSERT_NE(controls, nullptr);
  EXPECT_GT(controls->movementDynamicJoystick->Vertical(), 0.3f) << "the stick still holds the left thumb";
  EXPECT_TRUE(fire.GetComponent<Presentation::Widgets::ButtonEvents>()->IsPressed());
  game.Up(game.ScreenCentre(fire), 1);
  // The finger is lifted where it was dragged to, not where it first landed.
  game.Up(thumb + glm::vec2(0, -60), 0);
  game.Step(2);
  EXPECT_FALSE(fire.GetComponent<Presentation::Widgets::ButtonEvents>()->IsPressed());
  // Letting go must bring the stick back to its centre, or the player would walk on.
  EXPECT_NEAR(controls->movementDynamicJoystick->Vertical(), 0, 1e-4f);

  // The other buttons take a tap.
  Character& player = level.Player();
  game.Tap("Level/Canvas/Controls/Buttons/Aim");
  // The finger is already up here, so a single tap is enough to keep the aim on.
  EXPECT_TRUE(player.IsHoldingButtonAim());
  level.Gun().FillAmmunition(-3);
  game.Tap("Level/Canvas/Controls/Buttons/Reload");
  EXPECT_TRUE(player.IsReloading());
}
