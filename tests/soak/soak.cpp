// The soak run: the real game on a fixed clock, played by a seeded monkey that taps the screen and the
// buttons it sees, drags, presses keys, waits, sends the game to the background, resizes the window and moves
// the wall clock on by hours. After every action it checks that nothing went wrong; every few thousand frames
// it checks that the player can still get back to the main menu, by pressing back and the close, back and
// menu buttons on the screen, as a player would.
//
//     cordon_soak --seeds 1-8 --frames 250000      # 8 runs of 250 000 frames each
//     cordon_soak --seeds 17 --frames 20000         # repeats one run that failed
//
// Each seed picks its start: a first start, or one of the late saves that the run prepares through the
// game's managers; and whether ads are switched on. A failure prints the seed and the frame; the same seed
// with the same --frames repeats it.

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game.h"
#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_system.h"
#include "foundation/init/init_manager.h"
#include "presentation/windows/window_manager.h"
#include "services/remote_config/local_remote_config.h"
#include "state/currencies/currency_types.h"
#include "state/missions/missions_manager.h"
#include "state/remote/analytics_manager.h"
#include "state/save/save_handler_prefs.h"
#include "state/save/save_manager.h"
#include "state/tutorial/tutorial_manager.h"
#include "support/game_driver.h"

namespace {

using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;
using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;

// Where a crash report finds the run it happened in.
volatile std::sig_atomic_t currentSeed = 0;
volatile std::sig_atomic_t currentFrame = 0;

void SayWhere(int signal) {
  char text[160];
  int length = std::snprintf(text, sizeof text, "\nSOAK CRASH signal %d at seed %d frame %d\n", signal,
                             static_cast<int>(currentSeed), static_cast<int>(currentFrame));
  if (length > 0) [[maybe_unused]]
    ssize_t ignored = ::write(2, text, static_cast<size_t>(length));
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

extern "C" void SanitizerDeath() {
  SayWhere(0);
}

#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_set_death_callback(void (*callback)());
#endif

/// Counts frames and moves the wall clock with the game's clock, plus the jumps the monkey makes.
struct FrameCounter : Engine::System {
  long frames = 0;
  int Order() const override { return -1000; }
  void OnInput() override {
    ++frames;
    currentFrame = static_cast<std::sig_atomic_t>(frames);
  }
};

enum class Start { First, Tutorial, Late, Rich };
const char* StartName(Start start) {
  switch (start) {
    case Start::First:
      return "first start";
    case Start::Tutorial:
      return "save in the tutorial";
    case Start::Late:
      return "late save";
    case Start::Rich:
      return "late save, rich";
  }
  return "?";
}

struct Settings {
  std::filesystem::path assets;
  std::filesystem::path remoteConfig;  // the ads switched on
  long frames = 20000;
  int probeEvery = 6000;
  int probePresses = 20;
  bool verbose = false;
};

class SoakRun {
 public:
  SoakRun(int seed, const Settings& settings) : seed(seed), settings(settings), random(seed) {
    folder = std::filesystem::temp_directory_path() /
             ("cordon-soak-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    start = static_cast<Start>(seed % 4);
    adsOn = (seed / 4) % 2 == 1;
    listener = Engine::Log::AddListener([this](const Engine::LogLine& line) { Heard(line); });
  }
  ~SoakRun() {
    game.reset();
    Engine::Log::RemoveListener(listener);
    std::error_code ignored;
    if (failure.empty()) std::filesystem::remove_all(folder, ignored);
  }

  /// Plays until `settings.frames` frames have run or something failed; the failure, or empty.
  std::string Play() {
    std::printf("seed %d: %s, ads %s\n", seed, StartName(start), adsOn ? "on" : "off");
    std::fflush(stdout);
    if (start != Start::First) PrepareSave();
    if (!failure.empty()) return failure;
    Launch();
    long nextProbe = settings.probeEvery;
    while (failure.empty() && Frames() < settings.frames) {
      Act();
      Check();
      if (failure.empty() && game && Frames() >= nextProbe) {
        WayBack();
        nextProbe = Frames() + settings.probeEvery;
      }
      if (failure.empty() && game && game->App().QuitRequested()) Relaunch("the game asked to quit");
    }
    return failure;
  }

  long Frames() const { return counted + (counter ? counter->frames : 0); }
  int Restarts() const { return restarts; }
  int Probes() const { return probes; }
  /// The screens the run has seen open.
  std::string Seen() const {
    std::string names;
    for (int type : seen) names += " " + Engine::EnumName(static_cast<WindowType>(type));
    return names;
  }

 private:
  // --- starting

  GameDriver::Options DriverOptions() {
    GameDriver::Options options;
    options.size = size;
    options.app.dataDir = folder;
    options.app.assetDir = settings.assets;
    options.app.logToFile = false;
    options.app.seed = static_cast<uint64_t>(seed) * 7919u + static_cast<uint64_t>(restarts);
    const std::filesystem::path remote = adsOn ? settings.remoteConfig : std::filesystem::path();
    options.setup = [remote, this](Engine::Application& app) {
      auto frameCounter = std::make_shared<FrameCounter>();
      counter = frameCounter.get();
      app.AddSystem(frameCounter);
      app.GetTime().SetWallClock([this] { return WallNow(); });
      Engine::RenderSystem::Install(app);
      std::optional<std::filesystem::path> file;
      if (!remote.empty()) file = remote;
      auto config = std::make_shared<Services::LocalRemoteConfig>(file);
      External::Analytics::AnalyticsManager::RegisterServices(config, config);
      App::StartGame(app);
    };
    return options;
  }

  Engine::WallClock::time_point WallNow() const {
    return wallStart + std::chrono::duration_cast<Engine::WallClock::duration>(
                           std::chrono::duration<double>(static_cast<double>(Frames()) / 60.0 + jumped));
  }

  void Launch() {
    game = std::make_unique<GameDriver>(DriverOptions());
    if (!game->RunUntil([] { return InitManager::Last() == InitPhase::Completed; }, 60))
      Fail("the start-up did not complete");
  }

  void Shut() {
    if (!game) return;
    counted += counter ? counter->frames : 0;
    counter = nullptr;
    game.reset();
  }

  void Relaunch(const std::string& why) {
    if (settings.verbose) std::printf("seed %d frame %ld: restart (%s)\n", seed, Frames(), why.c_str());
    Shut();
    ++restarts;
    Launch();
  }

  /// Plays a first start through the managers to the state a late save has, and lets the game write it.
  void PrepareSave() {
    Launch();
    if (!failure.empty()) return;
    auto save = State::Core::Save::SaveManager::Instance();
    auto& document = *save->state;
    if (start != Start::Tutorial) {
      document.tutorialState->finished = true;
      document.privacyPolicyAccepted = true;
    }
    if (start == Start::Rich || start == Start::Late) {
      const int amount = start == Start::Rich ? 250000 : 40;
      for (auto type : {State::Currency::CurrencyType::Hard, State::Currency::CurrencyType::Soft,
                        State::Currency::CurrencyType::Wood, State::Currency::CurrencyType::Metal,
                        State::Currency::CurrencyType::Glass, State::Currency::CurrencyType::Plastic})
        if (auto* slot = document.currencyState->Slot(type); slot && *slot) (*slot)->amount = amount;
    }
    if (start == Start::Late || start == Start::Rich)
      State::Stages::MissionsManager::Instance()->InitMissions(2 + seed % 9);
    save->EnqueueSave();
    save->DequeueSave();
    Shut();
  }

  // --- the monkey

  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
  float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
  glm::vec2 AnyPoint() {
    glm::vec2 screen = game->ScreenSize();
    return {Between(0, screen.x - 1), Between(0, screen.y - 1)};
  }

  /// The buttons a player could press now: active, interactable, and not covered at their centre.
  std::vector<Engine::Node*> Buttons() {
    std::vector<Engine::Node*> found;
    std::vector<Engine::Scene*> scenes = game->App().GetWorld().LoadedScenes();
    scenes.push_back(&game->App().GetWorld().PersistentScene());
    for (Engine::Scene* scene : scenes)
      for (Engine::Node* root : scene->GetRoots()) {
        if (!root->IsActiveInHierarchy()) continue;
        for (Engine::Selectable* control : root->GetComponentsInChildren<Engine::Selectable>()) {
          Engine::Node& node = control->GetNode();
          if (!node.IsActiveInHierarchy() || !control->IsInteractable()) continue;
          if (game->IsTappable(node)) found.push_back(&node);
        }
      }
    return found;
  }

  void Act() {
    const int roll = Roll(100);
    if (roll < 38) {
      std::vector<Engine::Node*> buttons = Buttons();
      if (!buttons.empty()) {
        game->Tap(game->ScreenCentre(*buttons[static_cast<size_t>(Roll(static_cast<int>(buttons.size())))]));
        game->Wait(Between(0.05f, 0.6f));
        return;
      }
      game->Tap(AnyPoint());
    } else if (roll < 50) {
      game->Tap(AnyPoint(), Roll(3));
    } else if (roll < 60) {
      Drag();
    } else if (roll < 72) {
      Keys();
    } else if (roll < 88) {
      game->Wait(Between(0.1f, roll < 86 ? 2.0f : 12.0f));
    } else if (roll < 92) {
      Background();
    } else if (roll < 94) {
      Resize();
    } else if (roll < 96) {
      jumped += Between(0.5f, 30.0f) * 3600.0;
      game->Step();
    } else {
      game->Back();
    }
  }

  void Drag() {
    glm::vec2 from = AnyPoint();
    glm::vec2 to = roll01() < 0.5f ? AnyPoint() : from + glm::vec2(Between(-300, 300), Between(-200, 200));
    const int finger = Roll(2);
    game->Down(from, finger);
    const int steps = 2 + Roll(30);
    for (int i = 1; i <= steps; ++i) game->Move(from + (to - from) * (static_cast<float>(i) / steps), finger);
    if (Roll(6) == 0) game->Wait(Between(0.1f, 2.0f));  // holds
    game->Up(to, finger);
  }
  float roll01() { return Between(0, 1); }

  void Keys() {
    static constexpr int kKeys[] = {Engine::Keys::W,     Engine::Keys::A,     Engine::Keys::S,
                                    Engine::Keys::D,     Engine::Keys::R,     Engine::Keys::V,
                                    Engine::Keys::Space, Engine::Keys::Escape};
    const int key = kKeys[Roll(static_cast<int>(std::size(kKeys)))];
    if (key == Engine::Keys::Escape) {
      game->Back();
      return;
    }
    Engine::Input::Current().Feed(Engine::KeyEvent{.down = true, .scancode = key});
    game->Wait(Between(0.02f, 1.5f));
    Engine::Input::Current().Feed(Engine::KeyEvent{.down = false, .scancode = key});
    game->Step();
  }

  /// The game loses the focus or goes to the background for a while, then comes back.
  void Background() {
    Engine::Application& app = game->App();
    const bool pause = Roll(2) == 0;
    Engine::Input::Current().Feed(Engine::WindowEvent{.kind = Engine::WindowEventKind::FocusLost});
    app.SetFocused(false);
    if (pause) app.SetPaused(true);
    game->Wait(Between(0.05f, 1.0f));
    if (Roll(3) == 0) jumped += Between(60.0f, 7200.0f);  // away for a while
    if (pause) app.SetPaused(false);
    app.SetFocused(true);
    Engine::Input::Current().Feed(Engine::WindowEvent{.kind = Engine::WindowEventKind::FocusGained});
    game->Step();
  }

  /// The window takes another landscape size, from a phone's to a 4:3 tablet's (the game is played in
  /// landscape: in a window taller than wide the workshop's tutorial step points past the screen).
  void Resize() {
    static constexpr glm::ivec2 kSizes[] = {{1280, 720}, {1920, 1080}, {800, 600}, {2400, 1080},
                                            {1280, 960}, {1024, 768},  {640, 360}, {3200, 1440}};
    size = kSizes[Roll(static_cast<int>(std::size(kSizes)))];
    Engine::UiSystem::Current().SetScreenSize(glm::vec2(size));
    game->Step();
  }

  // --- the checks

  void Heard(const Engine::LogLine& line) {
    recent.push_back(line.text);
    if (recent.size() > 24) recent.pop_front();
    if (line.level >= Engine::LogLevel::Error && failure.empty())
      Fail(std::string(line.level == Engine::LogLevel::Exception ? "an exception" : "an error") +
           " in the log: " + line.text);
  }

  void Check() {
    if (!failure.empty() || !game) return;
    for (int type = 1; type <= 13; ++type)
      if (WindowManager::Instance()->IsOpen(static_cast<WindowType>(type))) seen.insert(type);
    auto save = State::Core::Save::SaveManager::Instance();
    if (!save || !save->state || !save->state->currencyState) return;
    auto& currencies = *save->state->currencyState;
    for (auto* slot : {&currencies.hard, &currencies.soft, &currencies.wood, &currencies.metal,
                       &currencies.glass, &currencies.plastic, &currencies.fuel})
      if (*slot && (*slot)->amount < 0)
        Fail("a currency is negative: " + Engine::EnumName((*slot)->type) + " " +
             std::to_string((*slot)->amount));
  }

  static bool AtMainMenu() {
    auto windows = WindowManager::Instance();
    if (!windows->IsOpen(WindowType::MainMenu) || windows->IsBusy()) return false;
    for (int type = 1; type <= 13; ++type)
      if (type != static_cast<int>(WindowType::MainMenu) && windows->IsOpen(static_cast<WindowType>(type)))
        return false;
    return true;
  }

  /// The guided tutorial's first mission is left only by playing it (its settings hold the way to the
  /// main menu back): there, the level standing open with nothing over it is the way on.
  static bool InTutorialMission() {
    auto tutorial = State::Tutorial::TutorialManager::Instance();
    if (!tutorial || !tutorial->state || tutorial->state->finished) return false;
    auto windows = WindowManager::Instance();
    if (!windows->IsOpen(WindowType::GameHud) || windows->IsBusy()) return false;
    for (int type = 1; type <= 13; ++type)
      if (type != static_cast<int>(WindowType::GameHud) && windows->IsOpen(static_cast<WindowType>(type)))
        return false;
    return true;
  }

  /// A button that leads away from where the player is: the settings' way to the main menu, the visible
  /// Back or Close button, or the one that goes on from a result or a hint.
  Engine::Node* WayOutButton() {
    static const char* kNames[] = {"MainMenu", "Menu",    "Back",  "Close", "Continue",
                                   "Ok",       "Collect", "Claim", "Skip"};
    std::vector<Engine::Node*> buttons = Buttons();
    for (const char* name : kNames)
      for (Engine::Node* button : buttons)
        if (button->GetName() == name || (button->GetParent() && button->GetParent()->GetName() == name))
          return button;
    return nullptr;
  }

  /// From wherever the monkey left the game, presses back or a way-out button until the main menu is the
  /// only screen open, at most `probePresses` times.
  void WayBack() {
    ++probes;
    // Keys still held and fingers still down let go first, as a player's would.
    Engine::Input::Current().ReleaseAll();
    game->Step();
    std::string path;
    for (int press = 0; press <= settings.probePresses; ++press) {
      game->RunUntil([] { return !WindowManager::Instance()->IsBusy(); }, 5);
      game->Wait(0.5);
      if (!failure.empty()) return;
      if (game->App().QuitRequested()) {
        Fail("the way back to the main menu quit the game (" + path + ")");
        return;
      }
      if (AtMainMenu() || InTutorialMission()) return;
      // The guided tutorial's way is its own: the control in its cut-out.
      Engine::Node* focus = press % 2 == 0 ? game->Find("Windows/TutorialOverlay/Focus") : nullptr;
      if (focus) {
        Engine::Node* hit = game->HitAt(game->ScreenCentre(*focus));
        path += " cut-out(" + (hit ? hit->GetName() : std::string("nothing")) + ")";
        game->Tap(game->ScreenCentre(*focus));
      } else if (Engine::Node* button = WayOutButton()) {
        path += " " + button->GetName();
        game->Tap(game->ScreenCentre(*button));
      } else {
        path += " back";
        game->Back();
      }
    }
    std::string open;
    for (int type = 1; type <= 13; ++type)
      if (WindowManager::Instance()->IsOpen(static_cast<WindowType>(type)))
        open += " " + Engine::EnumName(static_cast<WindowType>(type));
    auto windows = WindowManager::Instance();
    std::string state = " screen " + std::to_string(size.x) + "x" + std::to_string(size.y) +
                        std::string(windows->IsBusy() ? " busy" : "") +
                        (game->App().IsPaused() ? " paused" : "") + " timescale " +
                        std::to_string(game->App().GetTime().TimeScale());
    for (auto layer : {Presentation::Windows::WindowLayer::Bottom, Presentation::Windows::WindowLayer::Middle,
                       Presentation::Windows::WindowLayer::Top, Presentation::Windows::WindowLayer::Tutorial})
      if (const auto* stack = windows->Stack(layer); stack && stack->Peek())
        state += " top of " + Engine::EnumName(layer) + ": " + stack->Peek()->window->TypeName();
    Fail("no way back to the main menu in " + std::to_string(settings.probePresses) + " presses (" + path +
         "); open:" + open + ";" + state);
  }

  void Fail(const std::string& what) {
    if (!failure.empty()) return;
    failure = what;
    std::printf("SOAK FAILURE seed %d frame %ld: %s\n  repeat: cordon_soak --seeds %d --frames %ld\n", seed,
                Frames(), what.c_str(), seed, settings.frames);
    std::printf("  the log before it:\n");
    for (const std::string& line : recent) std::printf("    %s\n", line.c_str());
    std::fflush(stdout);
  }

  int seed;
  Settings settings;
  std::mt19937 random;
  std::filesystem::path folder;
  Start start = Start::First;
  bool adsOn = false;
  glm::ivec2 size{1280, 720};
  std::unique_ptr<GameDriver> game;
  FrameCounter* counter = nullptr;
  long counted = 0;
  int restarts = 0;
  int probes = 0;
  double jumped = 0;
  Engine::WallClock::time_point wallStart = Engine::WallClock::now();
  int listener = 0;
  std::set<int> seen;
  std::deque<std::string> recent;
  std::string failure;
};

std::vector<int> ParseSeeds(const std::string& text) {
  std::vector<int> seeds;
  size_t at = 0;
  while (at < text.size()) {
    size_t comma = text.find(',', at);
    std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    size_t dash = part.find('-');
    int first = std::stoi(part.substr(0, dash));
    int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
    for (int s = first; s <= last; ++s) seeds.push_back(s);
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return seeds;
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  std::vector<int> seeds{1};
  settings.assets = std::getenv("CORDON_ASSETS") ? std::getenv("CORDON_ASSETS") : CORDON_TEST_ASSET_DIR;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", arg.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--seeds") {
      seeds = ParseSeeds(next());
    } else if (arg == "--frames") {
      settings.frames = std::stol(next());
    } else if (arg == "--probe-every") {
      settings.probeEvery = std::stoi(next());
    } else if (arg == "--verbose") {
      settings.verbose = true;
    } else {
      std::fprintf(
          stderr,
          "usage: cordon_soak [--seeds 1-8,12] [--frames N per seed] [--probe-every N] [--verbose]\n");
      return 2;
    }
  }
  settings.remoteConfig = settings.assets / "examples" / "remote-config-ads.json";
  Engine::Log::SetTerminal(false);
  std::signal(SIGSEGV, SayWhere);
  std::signal(SIGABRT, SayWhere);
  std::signal(SIGFPE, SayWhere);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(SanitizerDeath);
#endif

  long frames = 0;
  int failed = 0, restarts = 0, probes = 0;
  for (int seed : seeds) {
    currentSeed = seed;
    SoakRun run(seed, settings);
    std::string failure = run.Play();
    frames += run.Frames();
    restarts += run.Restarts();
    probes += run.Probes();
    if (!failure.empty()) ++failed;
    std::printf("seed %d: %ld frames, %d restarts, %d ways back to the menu%s; seen:%s\n", seed, run.Frames(),
                run.Restarts(), run.Probes(), failure.empty() ? "" : ", FAILED", run.Seen().c_str());
    std::fflush(stdout);
  }
  std::printf("soak: %zu seeds, %ld frames, %d restarts, %d ways back to the menu\n", seeds.size(), frames,
              restarts, probes);
  std::printf("%zu passed, %d failed\n", seeds.size() - static_cast<size_t>(failed), failed);
  return failed == 0 ? 0 : 1;
}
