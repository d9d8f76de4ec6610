#pragma once
// A level for mission tests: the real mission side (controllers, elements, marker) built over a small town of
// hand-placed markers, in the running game, with a mission of the test's own. The test plays the level root
// (it initialises and restarts the controllers) and the player: a capsule tagged "Player" that it walks into
// triggers, and the character's aim ray, whose per-frame selection calls it makes itself.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/game.h"
#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "foundation/init/init_manager.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/interactions/bomb_interaction.h"
#include "gameplay/interactions/computer_interaction.h"
#include "gameplay/interactions/deploy_package_place.h"
#include "gameplay/interactions/nest_interaction.h"
#include "gameplay/interactions/package_interaction.h"
#include "gameplay/missions/mission_elements_controller.h"
#include "gameplay/missions/mission_gameplay_controller.h"
#include "gameplay/missions/objective_marker.h"
#include "gameplay/player/character.h"
#include "scenes/level/level_scene.h"
#include "scenes/ui/vocabulary.h"
#include "state/content/content_enemies.h"
#include "state/missions/missions_manager.h"
#include "state/save/save_manager.h"
#include "support/game_driver.h"
#include "support/log_capture.h"

namespace MissionTesting {

using Goal = Presentation::Core::Missions::MissionGoal;
using Kind = Presentation::Gameplay::InteractionTypes;
using Presentation::Gameplay::MissionElementsController;
using Presentation::Gameplay::MissionGameplayController;
using Presentation::Gameplay::ObjectiveMarker;
using State::Game::GameplayManager;
using State::Stages::MissionsManager;
namespace Elements = Presentation::Gameplay::InteractionElements;

/// A mission as the missions manager hands it to the level: goal, amount and places of the test's choice.
class TestMission : public Presentation::Missions::Mission {
 public:
  TestMission(Goal goal, int goalAmount) {
    missionState = std::make_shared<Presentation::Missions::SingleMissionState>();
    missionState->goalAmount = goalAmount;
    missionState->missionGoals.missionGoal = goal;
    missionState->missionGoals.goalAmount = {goalAmount};
    missionState->missionRewards.prizeAmounts = {250};
    missionState->missionRewards.prizeItems = {State::Currency::CurrencyType::Soft};
    content = std::make_shared<ContentMissionsMain::ParsedMission>();
    content->interactionElements = std::make_shared<ContentInteractionElements::ParsedInteractionElements>();
    places().packagePlace = {1};
    places().deployPackagePlace = {1};
    places().nestPlace = {1};
    places().bombKitPlace = {1};
    places().bombPlace = {1};
    places().computerPlace = {1};
    places().exterminatePlace = {1};
  }
  ContentInteractionElements::ParsedInteractionElements& places() { return *content->interactionElements; }

  ContentMissionsMain::MissionRewards GetMissionRewards() const override {
    return missionState->missionRewards;
  }
  ContentMissionsMain::ParsedMissionGoals GetMissionGoals() const override {
    return missionState->missionGoals;
  }
  std::shared_ptr<ContentMissionsMain::ParsedMission> GetContent() const override { return content; }
  void LoadMissionFromState(int) override {}
  void CreateMission(int) override {}

  std::shared_ptr<ContentMissionsMain::ParsedMission> content;
};

/// Where the town's markers stand (metres); the player starts at the origin, looking along +z.
struct MarkerPlace {
  const char* name;
  glm::vec3 position;
};
inline const MarkerPlace kMarkers[] = {
    {"Package_1", {0, 0, 6}},
    {"Package_2", {12, 0, 6}},
    {"DeployPackagePlace_1", {0, 0, 30}},
    {"Nest_1", {-20, 0, 10}},
    {"BombKit_1", {5, 0, -10}},
    {"Bomb_1", {-5, 0, -10}},
    {"Computer_1", {20, 0, 20}},
    {"ExterminatePlace_1", {-20, 0, -20}},
};

inline void BuildTestLevel(Engine::Scene& scene) {
  Engine::Node& root = scene.CreateRoot("Level");
  root.AddComponent<Presentation::Core::GameController>();
  Engine::Node& town = root.CreateChild("Town");
  for (const MarkerPlace& marker : kMarkers) town.CreateChild(marker.name).SetPosition(marker.position);
  Engine::Node& canvas = Scenes::Ui::ScreenCanvas(root, "Canvas", 0);
  Scenes::Level::LevelParts parts{root, town, canvas};
  Scenes::Level::BuildMissionSide(parts);
}

class MissionPlay : public ::testing::Test {
 public:
  void SetUp() override {
    game = std::make_unique<GameDriver>(GameDriver::Options{.setup = [](Engine::Application& app) {
      App::StartGame(app);
      Engine::World::RegisterScene("Level1", &BuildTestLevel);
    }});
    using State::Core::Init::InitManager;
    ASSERT_TRUE(
        game->RunUntil([] { return InitManager::Last() == State::Core::Init::InitPhase::Completed; }, 20));
    // The gameplay manager keeps the pause flag once the start-up links it; until then the test does.
    if (GameplayManager::PauseAction->Empty())
      GameplayManager::PauseAction->Subscribe([](bool paused) { GameplayManager::IsPaused = paused; });
    GameplayManager::PauseAction->Subscribe([this](bool paused) { pauses += paused ? 1 : 0; });
    MissionGameplayController::ChangeTaskAction->Subscribe([this](int progress, int max, Kind kind) {
      changes.push_back({progress, max, kind});
    });
  }
  void TearDown() override {
    game.reset();
    Scenes::Level::RegisterLevelScene();
  }

  /// Starts the mission and initialises the level as its root does once the player has spawned.
  void Start(std::shared_ptr<TestMission> test) {
    mission = std::move(test);
    stageBefore = Stage();
    MissionsManager::Instance()->StartMission(mission, 0);
    ASSERT_TRUE(game->RunUntil([this] { return game->Find("Level/Missions") != nullptr; }, 5));
    player = &game->Get("Level").CreateChild("TestPlayer");
    player->SetTag("Player");
    player->SetLayer(Engine::Layers::Player);
    player->AddComponent<Engine::CapsuleCollider>();
    GameplayManager::PauseAction->Invoke(false);
    Elements().Init();
    Tasks().Init();
    game->Step();
    Presentation::Core::GameController::OnControllersInit->Invoke();
  }
  void Start(Goal goal, int goalAmount = 0) { Start(std::make_shared<TestMission>(goal, goalAmount)); }

  /// The lose popup's retry, as the level root answers it.
  void Restart() {
    Elements().Init();
    Tasks().Restart();
    GameplayManager::RestartInteraction->Invoke();
    GameplayManager::PauseAction->Invoke(false);
  }

  MissionElementsController& Elements() {
    return game->Component<MissionElementsController>("Level/Missions");
  }
  MissionGameplayController& Tasks() { return game->Component<MissionGameplayController>("Level/Missions"); }
  template <class T>
  T& Element(const char* name) {
    Engine::Node* node = game->Find(std::string("Level/Missions/") + name, true);
    if (!node || !node->GetComponent<T>()) throw std::runtime_error(std::string("no element ") + name);
    return *node->GetComponent<T>();
  }

  /// The aim ray rests on the element for `seconds`, one selection a frame.
  void Hold(Elements::Base::TimeInteraction& element, double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) {
      element.OnSelect();
      game->Step();
    }
  }
  void WalkTo(glm::vec3 position) {
    player->SetPosition(position);
    game->Wait(0.1);
  }
  /// Missions won so far: each win moves the main stage on.
  int Wins() const { return Stage() - stageBefore; }
  static int Stage() {
    return State::Core::Save::SaveManager::Instance()->state->missionsState->currentStageLevel;
  }
  bool Active(const char* name) const {
    Engine::Node* node = game->Find(std::string("Level/Missions/") + name, true);
    return node && node->IsActiveInHierarchy();
  }

  struct Change {
    int progress;
    int max;
    Kind kind;
    bool operator==(const Change&) const = default;
  };

  std::unique_ptr<GameDriver> game;
  std::shared_ptr<TestMission> mission;
  Engine::Node* player = nullptr;
  int stageBefore = 0;
  int pauses = 0;
  std::vector<Change> changes;
};

}  // namespace MissionTesting
