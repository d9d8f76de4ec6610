// What the menu and the loads cost: the main menu's frame drawn, the start-up from creating the application
// to the first menu frame drawn, and the main mission's load from the briefing's play to the first level
// frame drawn; and how much the program's memory grows from the 5th to the 50th mission of one run. The
// loads run on the wall clock, as the game's own loop does, on a returning player's data folder (the age
// answered, the tutorial done), so that they show what every start shows.
//
// For looking closer: CORDON_BENCH_TRACE=1 prints each frame of a load (its update and GPU wait, the
// start-up's phase) and the memory after each mission; CORDON_BENCH_MISSIONS=N plays N missions instead of
// 50; CORDON_BENCH_SMAPS=FILE saves the memory map at the menu; CORDON_BENCH_DATA=DIR keeps the returning
// player's folder there (tools/measure/mission-memory.sh starts the program on it).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench_support.h"
#include "engine/ui/controls.h"
#include "foundation/init/init_manager.h"
#include "gameplay/player/character.h"
#include "presentation/scenes/loader_display.h"
#include "presentation/scenes/scene_manager.h"
#include "presentation/windows/window_background.h"
#include "presentation/windows/window_manager.h"
#include "screens/age/age_tag_popup.h"
#include "state/missions/missions_manager.h"
#include "state/tutorial/tutorial_manager.h"

namespace {

using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;
using Clock = std::chrono::steady_clock;

/// False also while the window is not yet registered.
bool IsOpen(WindowType type) {
  try {
    return WindowManager::Instance()->IsOpen(type);
  } catch (const std::out_of_range&) {
    return false;
  }
}

bool Loading() {
  auto scenes = Presentation::Scenes::SceneManager::Instance();
  auto* display = scenes->GetLoaderDisplay();
  return display && display->GetNode().IsActiveInHierarchy();
}

bool MenuShown() {
  using State::Core::Init::InitManager;
  using State::Core::Init::InitPhase;
  return InitManager::Last() == InitPhase::Completed && IsOpen(WindowType::MainMenu) && !Loading();
}

bool LevelShown() {
  return Cordon::Character::Instance->Get() != nullptr && IsOpen(WindowType::GameHud) && !Loading();
}

void Require(bool reached, const char* what) {
  if (!reached) throw std::runtime_error(std::string("the benchmark never reached ") + what);
}

/// A data folder of its own, in which a first start has answered the age question and finished the
/// tutorial; removed with the object.
class ReturningPlayer {
 public:
  /// $CORDON_BENCH_DATA, when set, names the folder and keeps it, for the program to start on.
  ReturningPlayer()
      : dir(std::getenv("CORDON_BENCH_DATA") ? std::filesystem::path(std::getenv("CORDON_BENCH_DATA"))
                                             : std::filesystem::temp_directory_path() /
                                                   ("cordon-bench-menu-" + std::to_string(::getpid()))),
        keep(std::getenv("CORDON_BENCH_DATA") != nullptr) {
    std::filesystem::remove_all(dir);
    Bench::BenchApp bench(true, dir, true);
    using State::Core::Init::InitManager;
    using State::Core::Init::InitPhase;
    // A first start asks the player's age before it shows the menu.
    Require(bench.RunUntil(
                [] {
                  return InitManager::Last() == InitPhase::Completed && !Loading() &&
                         (IsOpen(WindowType::AgeTagPopup) || IsOpen(WindowType::MainMenu));
                },
                60 * 60),
            "the first start's menu");
    ReturningPlayer::Settle(bench);
    State::Tutorial::TutorialManager::Instance()->state->finished = true;
    if (IsOpen(WindowType::AgeTagPopup)) {
      auto& popup = static_cast<Presentation::Age::AgeTagPopup&>(
          WindowManager::Instance()->GetReferencedWindow(WindowType::AgeTagPopup));
      popup.ageSlider->SetValue(30);
      popup.ConfirmAge();
    }
    Settle(bench);
    Require(MenuShown(), "the menu after the age question");
  }
  ~ReturningPlayer() {
    if (!keep) std::filesystem::remove_all(dir);
  }
  const std::filesystem::path& Dir() const { return dir; }

  /// Runs until the windows stand still and the dimming has faded.
  static void Settle(Bench::BenchApp& bench) {
    bench.RunUntil([] { return false; }, 6);
    bench.RunUntil([] { return !WindowManager::Instance()->IsBusy(); }, 5 * 60);
    bench.RunUntil([] { return !WindowManager::Instance()->Background()->IsFading(); }, 5 * 60);
    bench.RunUntil([] { return false; }, 6);
  }

 private:
  std::filesystem::path dir;
  bool keep = false;
};

/// Runs the application on the wall clock until `done` holds after a drawn frame, waiting for the GPU at
/// every frame; false after `limit` seconds.
bool RunOnWallClock(Bench::BenchApp& bench, const std::function<bool()>& done, double limit = 60) {
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  while (std::chrono::duration<double>(Clock::now() - start).count() < limit) {
    const Clock::time_point now = Clock::now();
    bench.App().Step(std::chrono::duration<double>(now - last).count());
    last = now;
    const Clock::time_point stepped = Clock::now();
    bench.Finish();
    if (std::getenv("CORDON_BENCH_TRACE")) {
      static int lastPhase = -1;
      const int phase = static_cast<int>(State::Core::Init::InitManager::Last());
      std::fprintf(stderr, "%7.1f ms step %.1f finish %.1f phase %d%s loading %d menu %d\n",
                   std::chrono::duration<double, std::milli>(Clock::now() - start).count(),
                   std::chrono::duration<double, std::milli>(stepped - now).count(),
                   std::chrono::duration<double, std::milli>(Clock::now() - stepped).count(), phase,
                   phase != lastPhase ? "*" : " ", Loading() ? 1 : 0, IsOpen(WindowType::MainMenu) ? 1 : 0);
      lastPhase = phase;
    }
    if (done()) return true;
  }
  return false;
}

void DrawMenu(benchmark::State& state) {
  ReturningPlayer player;
  Bench::BenchApp bench(true, player.Dir(), true);
  Require(bench.RunUntil(MenuShown, 60 * 60), "the menu");
  ReturningPlayer::Settle(bench);
  Require(!IsOpen(WindowType::AgeTagPopup), "a menu without the age question");
  for (int warm = 0; warm < 10; ++warm) bench.Frame();
  for (auto _ : state) bench.Frame();
}

void LoadMenu(benchmark::State& state) {
  ReturningPlayer player;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    auto bench = std::make_unique<Bench::BenchApp>(true, player.Dir(), true);
    Require(RunOnWallClock(*bench, MenuShown), "the menu");
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

void LoadLevel(benchmark::State& state) {
  ReturningPlayer player;
  Bench::BenchApp bench(true, player.Dir(), true);
  Require(bench.RunUntil(MenuShown, 60 * 60), "the menu");
  ReturningPlayer::Settle(bench);
  auto missions = State::Stages::MissionsManager::Instance();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    missions->StartMission(missions->MainMissionModel(), 0);
    Require(RunOnWallClock(bench, LevelShown), "the level");
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    // Back to the menu the way the mission's settings lead there, outside the time.
    Require(bench.RunUntil([] { return !WindowManager::Instance()->IsBusy(); }, 10 * 60), "a still HUD");
    Bench::LeaveMission();
    Require(bench.RunUntil(MenuShown, 60 * 60), "the menu after the mission");
    ReturningPlayer::Settle(bench);
  }
}

/// A line of /proc/self/status ("VmRSS", "VmHWM") in megabytes.
double StatusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
  return 0;
}

/// Fifty missions of one run, each loaded from the menu and left for it as a player does after a few
/// seconds of play; the resident memory after the 5th and the 50th, in megabytes, and the peak.
void MissionsMemory(benchmark::State& state) {
  ReturningPlayer player;
  Bench::BenchApp bench(true, player.Dir(), true);
  Require(bench.RunUntil(MenuShown, 60 * 60), "the menu");
  ReturningPlayer::Settle(bench);
  auto missions = State::Stages::MissionsManager::Instance();
  double afterFifth = 0;
  double afterLast = 0;
  double inLevel = 0;
  const double atMenu = StatusMegabytes("VmRSS");
  if (const char* smaps = std::getenv("CORDON_BENCH_SMAPS")) {
    std::ifstream from("/proc/self/smaps");
    std::ofstream(smaps) << from.rdbuf();
  }
  const char* count = std::getenv("CORDON_BENCH_MISSIONS");  // fewer, to look at the first ones
  const int missionCount = count ? std::atoi(count) : 50;
  for (auto _ : state) {
    for (int mission = 1; mission <= missionCount; ++mission) {
      missions->StartMission(missions->MainMissionModel(), 0);
      Require(bench.RunUntil(LevelShown, 60 * 60), "the level");
      // Zombies rise and come, the weapon fires.
      for (int frame = 0; frame < 3 * 60; ++frame) {
        if (auto* character = Cordon::Character::Instance->Get()) {
          character->FireStart();
          character->FireHold();
        }
        bench.Frame();
      }
      if (auto* character = Cordon::Character::Instance->Get()) character->FireFinish();
      inLevel = std::max(inLevel, StatusMegabytes("VmRSS"));
      if (std::getenv("CORDON_BENCH_TRACE"))
        std::fprintf(stderr, "mission %d: %.1f MB in the level\n", mission, StatusMegabytes("VmRSS"));
      Require(bench.RunUntil([] { return !WindowManager::Instance()->IsBusy(); }, 10 * 60), "a still HUD");
      Bench::LeaveMission();
      Require(bench.RunUntil(MenuShown, 60 * 60), "the menu after the mission");
      ReturningPlayer::Settle(bench);
      if (mission == 5) afterFifth = StatusMegabytes("VmRSS");
      if (std::getenv("CORDON_BENCH_TRACE"))
        std::fprintf(stderr, "mission %d: %.1f MB back at the menu\n", mission, StatusMegabytes("VmRSS"));
    }
    afterLast = StatusMegabytes("VmRSS");
  }
  state.counters["menu_MB"] = atMenu;
  state.counters["level_MB"] = inLevel;
  state.counters["rss5_MB"] = afterFifth;
  state.counters["rss50_MB"] = afterLast;
  state.counters["growth_MB"] = afterLast - afterFifth;
  state.counters["peak_MB"] = StatusMegabytes("VmHWM");
}

}  // namespace

BENCHMARK(DrawMenu)->Name("Draw/menu")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadMenu)->Name("Load/menu")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(LoadLevel)->Name("Load/level")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(MissionsMemory)->Name("Memory/missions")->Unit(benchmark::kSecond)->Iterations(1);
