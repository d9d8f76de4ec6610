// The real level with the real player: the character's aim ray holds a package, its body walks into the
// delivery place and the computer's sphere.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "gameplay/player/player_manager.h"
#include "missions_fixture.h"
#include "shooter/core/camera_look.h"
#include "state/content/content_constants.h"

namespace MissionTesting {
namespace {

// Runs the game from its real start instead of the small mission fixture. Start launches a mission
// and waits for the character, StandBy places and aims it beside an element, and from there only
// the passing of time drives the mission. Wins are the growth of the stage number since Start, so
// Start must come first.
class MissionsInTheTown : public ::testing::Test {
 public:
  void SetUp() override {
    game = std::make_unique<GameDriver>(
        GameDriver::Options{.setup = [](Engine::Application& app) { App::StartGame(app); }});
    ASSERT_TRUE(game->RunUntil(
        [] { return State::Core::Init::InitManager::Last() == State::Core::Init::InitPhase::Completed; },
        20));
  }

  void Start(Goal goal, int amount) {
    mission = std::make_shared<TestMission>(goal, amount);
    // A single spawn id removes the random draw, so each run begins at the same place.
    mission->content->playerSpawnPoints = {1};
    stageBefore = MissionPlay::Stage();
    MissionsManager::Instance()->StartMission(mission, 0);
    ASSERT_TRUE(game->RunUntil([] { return Cordon::Character::Instance->Get() != nullptr; }, 10));
    game->Wait(0.5);
  }
  Engine::Node& Element(const std::string& name) { return game->Get("Level/Missions/" + name); }

  /// Stands `distance` metres from the element and looks at a point `height` metres above its foot.
  void StandBy(Engine::Node& element, float distance, float height) {
    const glm::vec3 target = element.GetPosition();
    const glm::vec3 from = target + glm::vec3(distance, 0, 0);
    State::Player::PlayerManager::Instance()->TeleportPlayer(from);
    // Lets the teleport reach the character and its camera before the eye position is read below.
    game->Step(2);
    Cordon::Character* character = Cordon::Character::Instance->Get();
    auto* look = character->GetNode().GetComponent<Shooter::CameraLook>();
    ASSERT_NE(look, nullptr);
    const glm::vec3 eye = character->GetCameraWorld()->GetNode().GetPosition();
    const glm::vec3 aim = target + glm::vec3(0, height, 0) - eye;
    // Yaw 0 looks along +z. Standing at +x of the element, aim.x is negative and aim.z near 0,
    // which gives a yaw of about -90 degrees.
    const float yaw = glm::degrees(std::atan2(aim.x, aim.z));
    const float pitch = glm::degrees(std::atan2(aim.y, glm::length(glm::vec2(aim.x, aim.z))));
    // Turn takes stick input and not angles, so the remaining angle is divided by the degrees one
    // unit turns.
    look->Turn({(yaw - look->Yaw()) / look->degreesPerUnit, (pitch - look->Pitch()) / look->degreesPerUnit},
               1);
    game->Step();
  }
  int Wins() const { return MissionPlay::Stage() - stageBefore; }

  std::unique_ptr<GameDriver> game;
  std::shared_ptr<TestMission> mission;
  int stageBefore = 0;
};

TEST_F(MissionsInTheTown, ThePlayerPicksThePackageUpByAimingAtItAndDeliversItByWalkingIn) {
  Start(Goal::Find, 0);
  Engine::Node& package = Element("Package_1");
  ASSERT_TRUE(package.IsActiveInHierarchy());
  StandBy(package, 1.8f, 0.3f);
  game->Wait(ContentConstants::Instance().pickupTime + 0.3);
  EXPECT_FALSE(package.IsActiveInHierarchy());

  // One metre puts the body inside the delivery place; where it looks does not matter.
  StandBy(Element("DeployPackagePlace_1"), 1, 0);
  game->Wait(0.3);
  EXPECT_EQ(Wins(), 1);
}

TEST_F(MissionsInTheTown, ThePlayerHacksTheComputerByStandingInItsRing) {
  Start(Goal::Hack, 2);
  StandBy(Element("Computer_1"), 2.5f, 1);
  game->Wait(1);
  EXPECT_EQ(Wins(), 0);
  // 1 s was short of the 2 s hack; 2.3 s in all is past it.
  game->Wait(1.3);
  EXPECT_EQ(Wins(), 1);
}

}  // namespace
}  // namespace MissionTesting
