// What the level costs: one 60 Hz frame of zombies chasing a firing player (without drawing), and a
// street with 40 zombies in view drawn with the weapon and the HUD.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "app/game.h"
#include "bench_support.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_world.h"
#include "engine/render/render_system.h"
#include "foundation/init/init_manager.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/player/character.h"
#include "gameplay/spawners/enemy_spawners_controller.h"
#include "gameplay/spawners/single_enemy_spawner.h"
#include "state/missions/missions_manager.h"

namespace {

using Presentation::Core::Enemies::EnemySpawnersController;
using Presentation::Core::Enemies::SingleEnemySpawner;
using State::Game::GameplayManager;

// The process id in the name keeps benchmarks that run side by side apart. Removing the folder
// first means that files left under a reused id cannot carry an old save into the run. The folder
// is not created here.
std::filesystem::path FreshDataFolder() {
  auto dir = std::filesystem::temp_directory_path() / ("cordon-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  return dir;
}

/// The real game on a fresh data folder in its first mission, with `zombies` zombies placed in a ring
/// ahead of the player and chasing it. The player cannot die, so the fight lasts as long as measured.
class Fight {
 public:
  // Each step relies on the one before: the mission starts once the start-up has completed, and
  // the zombies are placed relative to a player that has spawned. God mode goes on before they are
  // placed, so the player also survives the warm-up frames.
  Fight(bool window, int zombies) : dataDir(FreshDataFolder()), bench(window, dataDir) {
    // BenchApp's game flag stays false, so the game starts here without the audio system and the
    // remote configuration that the flag would add.
    App::StartGame(bench.App());
    using State::Core::Init::InitManager;
    using State::Core::Init::InitPhase;
    Require(RunUntil([] { return InitManager::Last() == InitPhase::Completed; }), "the start-up");
    auto missions = State::Stages::MissionsManager::Instance();
    missions->StartMission(missions->MainMissionModel(), 0);
    Require(RunUntil([] { return Cordon::Character::Instance->Get() != nullptr; }), "the player's spawn");
    // A condition that never holds turns RunUntil into a plain wait, here half a second of game
    // time.
    RunUntil([] { return false; }, 30);
    GameplayManager::PlayerGodMode = true;
    Place(zombies);
    // Long enough for every zombie to have risen and started to chase.
    RunUntil([] { return false; }, 240);
  }
  ~Fight() { std::filesystem::remove_all(dataDir); }

  /// One frame with the trigger held.
  void Frame() {
    // The player is looked up again every frame, and a frame without one is still stepped.
    if (auto* player = Cordon::Character::Instance->Get()) {
      player->FireStart();
      player->FireHold();
    }
    bench.Frame();
  }

  int LiveZombies() const {
    auto* root = Presentation::Core::GameController::Instance->Get();
    return root && root->enemySpawnersController ? root->enemySpawnersController->SpawnedEnemies() : 0;
  }

 private:
  // Unlike BenchApp::RunUntil, this steps the application without waiting for the GPU. The default
  // limit of 3600 frames is one minute of game time.
  bool RunUntil(const std::function<bool()>& done, int frames = 60 * 60) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      bench.App().Step(1.0 / 60.0);
    }
    return done();
  }
  // Throwing ends the benchmark instead of letting it time a state that was never set up.
  static void Require(bool reached, const char* what) {
    if (!reached) throw std::runtime_error(std::string("the benchmark never reached ") + what);
  }

  void Place(int zombies) {
    auto* root = Presentation::Core::GameController::Instance->Get();
    Require(root && root->enemySpawnersController, "the level's spawners");
    EnemySpawnersController& controller = *root->enemySpawnersController;
    // Enemies the level has spawned by itself would add to the requested number, so they go back
    // first and the limit is set to exactly that number.
    controller.ReturnAllEnemiesToPool();
    controller.maxEnemiesOnMap = zombies;
    auto spawners = root->GetNode().GetComponentsInChildren<SingleEnemySpawner>(true);
    Require(!spawners.empty(), "a spawner to place zombies with");
    // One spawner creates all the zombies, wherever it stands, because each call names the kind
    // and the place. It is switched on first, as it may be inactive.
    SingleEnemySpawner& spawner = *spawners.front();
    spawner.GetNode().SetActive(true);
    Engine::NavMesh* mesh = Engine::NavigationWorld::CurrentMesh();
    Require(mesh != nullptr, "the navigation mesh");
    Engine::Node& player = Cordon::Character::Instance->Get()->GetNode();
    const glm::vec3 centre = player.GetPosition() + player.Forward() * 14.0f;
    static constexpr const char* kinds[] = {"zombie_1", "zombie_2", "zombie_7"};
    for (int i = 0; i < zombies; ++i) {
      // The angle spreads the zombies evenly and the radius cycles through 3, 5, 7 and 9. With 40
      // zombies, number 5 stands at 45 degrees and radius 5, and is a zombie_7.
      const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(zombies);
      const float radius = 3.0f + static_cast<float>(i % 4) * 2.0f;
      const glm::vec3 wanted = centre + glm::vec3(std::cos(angle), 0, std::sin(angle)) * radius;
      // The wanted point may lie off the walkable ground, so a point of the mesh near it is used.
      // When there is none the zombie goes to the centre, which keeps the number complete.
      auto hit = mesh->SamplePosition(wanted, 8.0f);
      spawner.CreateEnemy(kinds[i % 3], hit ? hit->position : centre);
    }
  }

  // Declared before bench because members are built in this order and bench is constructed with
  // this path.
  std::filesystem::path dataDir;
  Bench::BenchApp bench;
};

// The start-up and warm-up happen in Fight's constructor, outside the timed loop. The library may
// call this function several times to settle the number of iterations, and each call builds a new
// Fight.
void Simulate(benchmark::State& state) {
  Fight fight(false, static_cast<int>(state.range(0)));
  for (auto _ : state) fight.Frame();
  state.counters["zombies"] = fight.LiveZombies();
}

void DrawLevel(benchmark::State& state) {
  Fight fight(true, 40);
  for (auto _ : state) fight.Frame();
  state.counters["zombies"] = fight.LiveZombies();
  if (auto* render = Engine::RenderSystem::Current()) {
    // These two figures describe the last frame only, not an average over the run.
    state.counters["triangles"] = static_cast<double>(render->LastFrame().triangles);
    state.counters["draws"] = static_cast<double>(render->LastFrame().drawCalls);
  }
}

}  // namespace

BENCHMARK(Simulate)->Name("Simulate")->Arg(10)->Arg(40)->Arg(150)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawLevel)->Name("Draw/level")->Unit(benchmark::kMillisecond);
