/*
 * Drives the start-up, the scene manager and the window manager through whole scene changes, with
 * tiny scenes built in code standing behind the real scene names. The fixture registers the scene
 * builders; StartIn then loads a first scene and runs the start-up to Completed, after which a
 * test loads, unloads and inspects. Tests step the application by hand, so each wait is a loop of
 * frames with a condition. The managers are singletons that the tests reach through Instance(),
 * and the evidence is which windows are registered, which scenes are loaded and what was logged.
 * The last two tests go without StartIn and stretch the phases so that the start-up displays can
 * be sampled in each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "foundation/init/init_manager.h"
#include "presentation/hideables/hideable.h"
#include "presentation/scenes/loader_display.h"
#include "presentation/scenes/progress_displays.h"
#include "presentation/scenes/scene_anchor.h"
#include "presentation/scenes/scene_manager.h"
#include "presentation/windows/window_background.h"
#include "presentation/windows/window_manager.h"
#include "support/log_capture.h"

using Engine::LoadMode;
using Engine::Node;
using Engine::Ref;
using Presentation::Hideables::HideableSignal;
using Presentation::Hideables::SimpleHideable;
using Presentation::Scenes::LoaderDisplay;
using Presentation::Scenes::SceneAnchor;
using Presentation::Scenes::SceneManager;
using Presentation::Scenes::SceneProgressBar;
using Presentation::Windows::Window;
using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;
using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;

namespace {

Node& Canvas(Engine::Scene& scene, const std::string& name) {
  Node& root = scene.CreateRoot(name);
  root.AddComponent<Engine::Canvas>();
  root.AddComponent<Engine::RectTransform>();
  return root;
}

// Builds a window without registering it: the callers list it in a SceneAnchor's windowRegister,
// so a window that is found later proves that its anchor did its work.
Window& AddWindow(Node& parent, const std::string& name, WindowType type) {
  Node& node = parent.CreateChild(name);
  node.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {600, 400});
  auto& canvas = node.AddComponent<Engine::Canvas>();
  node.AddComponent<Engine::Graphic>();
  auto& window = node.AddComponent<Window>();
  window.windowType = type;
  window.canvas = Ref(canvas);
  return window;
}

/// A scene with one screen of `type` listed by the scene's anchor.
void BuildScreenScene(Engine::Scene& scene, WindowType type) {
  Node& root = Canvas(scene, "Screens");
  auto& anchor = root.AddComponent<SceneAnchor>();
  anchor.windowRegister.push_back(Ref(AddWindow(root, Engine::EnumName(type), type)));
}

/// The game's five scenes in miniature, and one more to start from.
void RegisterScenes() {
  // These registrations are not tied to one Application: the first test replaces the application
  // for each row and loads the scenes again without registering them anew.
  Engine::World::RegisterScene(SceneManager::kInitialLoader, [](Engine::Scene& scene) {
    scene.CreateRoot("Loader").AddComponent<Presentation::Scenes::LoadInitManager>();
  });
  Engine::World::RegisterScene(SceneManager::kSceneLoader, [](Engine::Scene& scene) {
    Node& overlay = Canvas(scene, "LoadingOverlay");
    overlay.AddComponent<LoaderDisplay>();
    Node& frame = overlay.CreateChild("Frame");
    auto& size = frame.AddComponent<Engine::RectTransform>();
    size.Place({0.5f, 0.9f}, {0, 0}, {1000, 40});
    Node& fill = frame.CreateChild("Fill");
    auto& fillRect = fill.AddComponent<Engine::RectTransform>();
    // The fill is built at the frame's full 1000 units, so a width of 0 later on can only come
    // from the bar itself, and a half-done load shows as 500.
    fillRect.Place({0, 0.5f}, {0, 0}, {1000, 40});
    auto& bar = overlay.AddComponent<SceneProgressBar>();
    bar.sizeRect = Ref(size);
    bar.fillBarRect = Ref(fillRect);
  });
  Engine::World::RegisterScene(SceneManager::kWindowsScene, [](Engine::Scene& scene) {
    Node& root = Canvas(scene, "Screens");
    Node& background = root.CreateChild("Background");
    background.AddComponent<Engine::RectTransform>().Stretch();
    background.AddComponent<Engine::Canvas>();
    background.AddComponent<Engine::CanvasGroup>();
    background.AddComponent<Engine::Graphic>();
    background.AddComponent<Presentation::Windows::WindowBackground>();
    auto& anchor = root.AddComponent<SceneAnchor>();
    Window& shop = AddWindow(root, "Shop", WindowType::Shop);
    // The shop raises the same signal that the currency bar below names as blocking, so one open
    // shop gives a BlockCount of 1 for Currency.
    shop.hideableSignals = {HideableSignal::Currency};
    anchor.windowRegister.push_back(Ref(shop));
    Node& bar = root.CreateChild("CurrencyBar");
    bar.AddComponent<Engine::RectTransform>();
    auto& hideable = bar.AddComponent<SimpleHideable>();
    hideable.blockingSignals = {HideableSignal::Currency};
    anchor.hideableRegister.push_back(Ref(hideable));
  });
  // The menu and the level differ only in their window type, which lets Registered tell whose
  // anchor has run.
  Engine::World::RegisterScene(SceneManager::kMenu,
                               [](Engine::Scene& scene) { BuildScreenScene(scene, WindowType::MainMenu); });
  Engine::World::RegisterScene(SceneManager::kLevel,
                               [](Engine::Scene& scene) { BuildScreenScene(scene, WindowType::GameHud); });
  // Has no anchor, for the cases where the scene manager finds no windows to look after.
  Engine::World::RegisterScene("Sandbox", [](Engine::Scene& scene) { scene.CreateRoot("Empty"); });
  // The two anchors list different window types, so a test can tell which of them was accepted.
  Engine::World::RegisterScene("TwoAnchors", [](Engine::Scene& scene) {
    BuildScreenScene(scene, WindowType::Debug);
    Node& second = Canvas(scene, "More");
    second.AddComponent<SceneAnchor>().windowRegister.push_back(
        Ref(AddWindow(second, "Rewards", WindowType::RewardsPopup)));
  });
}

class SceneFlowTest : public ::testing::Test {
 protected:
  SceneFlowTest() {
    RegisterScenes();
    Engine::UiSystem::Current().SetScreenSize({1920, 1080});
  }

  Engine::World& World() { return app->GetWorld(); }

  /// Loads `first` as the application's first scene and runs the start-up to its end.
  void StartIn(const std::string& first) {
    // The project's steps are handed over before the first load, so they are in place whenever the
    // start-up runs.
    InitManager::SetProjectInit([] {
      WindowManager::Instance()->Prepare();
      SceneManager::Instance()->Init();
    });
    auto load = World().LoadScene(first, LoadMode::Single);
    // The first scene is completely loaded before Init, because where the start-up leads depends
    // on it: from "SceneLoader" it ends in Level1, from "Sandbox" that scene stays.
    app->RunUntil([&] { return load.IsDone(); });
    InitManager::Instance()->Init();
    // A failed ASSERT leaves only this helper, not the test that called it; the failure is still
    // recorded.
    ASSERT_TRUE(app->RunUntil([] { return InitManager::Current() == InitPhase::Completed; }));
    app->RunFrames(5);
  }

  // Being a set, the result compares without regard to load order, and two loaded scenes of one
  // name count once.
  std::set<std::string> Loaded() {
    std::set<std::string> names;
    for (Engine::Scene* scene : World().LoadedScenes()) names.insert(scene->GetName());
    return names;
  }

  WindowManager& Manager() { return *WindowManager::Instance(); }
  SceneManager& Scenes() { return *SceneManager::Instance(); }
  // An unknown type makes the lookup throw std::out_of_range, which becomes false here; any other
  // exception passes through and fails the test.
  bool Registered(WindowType type) {
    try {
      Manager().GetReferencedWindow(type);
      return true;
    } catch (const std::out_of_range&) {
      return false;
    }
  }
  // Opening and closing go through the manager's queue over several frames, so this belongs
  // between an Open and the checks on its outcome.
  void Settle() {
    app->RunUntil([this] { return !Manager().IsBusy(); });
    app->RunFrames(2);
  }

  // Declared before the application and therefore destroyed after it, so the shutdown's messages
  // are captured too.
  LogCapture log;
  std::unique_ptr<Engine::Application> app =
      std::make_unique<Engine::Application>(Engine::ApplicationOptions{.logToFile = false});
};

}  // namespace

TEST_F(SceneFlowTest, StartUpBringsInTheScreensAndTheMenuWhateverSceneTheGameStartedIn) {
  struct Row {
    std::string first;
    std::set<std::string> loaded;
    std::string active;  // empty: the start-up does not choose one
  };
  // A start in Level1 still ends in the menu, with Level1 unloaded, while a start in SceneLoader
  // ends in Level1 alone. Sandbox is kept and only gains the windows scene.
  const Row rows[] = {
      {"InitialLoader", {"WindowsScene", "Menu"}, "Menu"},
      {"Level1", {"WindowsScene", "Menu"}, ""},
      {"SceneLoader", {"Level1"}, "Level1"},
      {"WindowsScene", {"WindowsScene", "Menu"}, ""},
      {"Sandbox", {"Sandbox", "WindowsScene"}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.first);
    // Reset first, because make_unique would otherwise build the new application while the old one
    // is still alive, and both would share the singleton managers.
    app.reset();
    app = std::make_unique<Engine::Application>(Engine::ApplicationOptions{.logToFile = false});
    StartIn(row.first);
    EXPECT_EQ(Loaded(), row.loaded);
    if (!row.active.empty()) {
      EXPECT_EQ(World().GetActiveScene()->GetName(), row.active);
    }
    // The capture lives as long as the fixture, so from the second row on these counts also cover
    // the earlier applications and their shutdowns.
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
  }
}

TEST_F(SceneFlowTest, AfterStartUpTheScreensAreRegisteredAndTheLoadingOverlayOutlivesItsScene) {
  StartIn("InitialLoader");
  EXPECT_TRUE(Registered(WindowType::Shop));
  EXPECT_TRUE(Registered(WindowType::MainMenu));
  LoaderDisplay* overlay = Scenes().GetLoaderDisplay();
  ASSERT_NE(overlay, nullptr);
  // The overlay was built in the SceneLoader scene, which is no longer loaded; it survives because
  // it now hangs below the scene manager's own node, inactive until a load needs it.
  EXPECT_EQ(overlay->GetNode().GetParent(), &Scenes().GetNode());
  EXPECT_FALSE(overlay->GetNode().IsActiveSelf());
  EXPECT_NE(Manager().Background(), nullptr);
}

TEST_F(SceneFlowTest, GoingFromTheMenuToTheLevelClosesTheMenusWindowsAndShowsTheLoadingBar) {
  StartIn("InitialLoader");
  Manager().Open(WindowType::MainMenu);
  Settle();
  Window& menu = Manager().GetReferencedWindow(WindowType::MainMenu);
  // The Ref turns false once the node is destroyed, so it can still be asked after the unload,
  // when the plain reference `menu` must not be touched.
  Ref<Node> menuNode(menu.GetNode());

  LoaderDisplay& overlay = *Scenes().GetLoaderDisplay();
  auto& bar = *overlay.GetNode().GetComponent<SceneProgressBar>();
  Engine::Task<> load = Scenes().LoadSceneAsync(SceneManager::kLevel, LoadMode::Additive, true);
  Engine::Task<> unload = Scenes().UnloadSceneAsync(SceneManager::kMenu);
  // No frame has run since the two calls, so the overlay must come up within them and not a frame
  // later.
  EXPECT_TRUE(overlay.GetNode().IsActiveSelf());
  // The first sample is taken before any step, to catch the width at the moment the overlay
  // appears.
  std::vector<float> widths{bar.fillBarRect->Size().x};
  while (!load.IsDone() && widths.size() < 100) {
    app->Step(1.0 / 60);
    // Only widths that a player could see count; the bar may hold anything while the overlay is
    // inactive.
    if (overlay.GetNode().IsActiveSelf()) widths.push_back(bar.fillBarRect->Size().x);
  }
  ASSERT_FALSE(widths.empty());
  EXPECT_EQ(widths.front(), 0.0f) << "the bar is empty when the overlay appears";
  // The comparison is exact: half of the 1000-unit frame is 500, so at least one sampled frame
  // must show the load at precisely one half.
  EXPECT_NE(std::find(widths.begin(), widths.end(), 500.0f), widths.end()) << "and follows the load";
  app->RunUntil([&] { return unload.IsDone(); });
  EXPECT_FALSE(overlay.GetNode().IsActiveSelf());
  EXPECT_EQ(World().GetActiveScene()->GetName(), "Level1");
  EXPECT_EQ(Loaded(), (std::set<std::string>{"WindowsScene", "Level1"}));
  EXPECT_FALSE(Registered(WindowType::MainMenu));
  EXPECT_TRUE(Registered(WindowType::GameHud));
  EXPECT_FALSE(menuNode);
  // The flag is shared by all windows, so a scene change that left it set would also affect
  // windows opened later.
  EXPECT_FALSE(Window::skipAnimation.Get());
}

TEST_F(SceneFlowTest, UnloadingASceneWithoutAnchorOrWithClosedWindowsStillUnloadsIt) {
  StartIn("InitialLoader");
  auto load = World().LoadScene("Sandbox", LoadMode::Additive);
  app->RunUntil([&] { return load.IsDone(); });
  Engine::Task<> plain = Scenes().UnloadSceneAsync("Sandbox");
  app->RunUntil([&] { return plain.IsDone(); });
  // A finished task may have failed, so being done is not enough.
  EXPECT_FALSE(plain.IsFailed());
  EXPECT_FALSE(Loaded().contains("Sandbox"));

  // The menu's window is registered but was never opened: there is nothing to close, yet the
  // unload must finish and take the window out of the register.
  Engine::Task<> menu = Scenes().UnloadSceneAsync(SceneManager::kMenu);
  app->RunUntil([&] { return menu.IsDone(); });
  EXPECT_FALSE(menu.IsFailed());
  EXPECT_FALSE(Loaded().contains("Menu"));
  EXPECT_FALSE(Registered(WindowType::MainMenu));
  EXPECT_FALSE(Manager().IsBusy());
}

TEST_F(SceneFlowTest, ASingleLoadClosesTheWindowsOfEveryAnchoredSceneBeforeItStarts) {
  StartIn("InitialLoader");
  Manager().Open(WindowType::Shop);
  Manager().Open(WindowType::MainMenu);
  Settle();
  EXPECT_EQ(Manager().BlockCount(HideableSignal::Currency), 1);
  // Starts as true so that the test also fails if sceneLoaded never fires.
  bool shopOpenAtLoad = true;
  World().sceneLoaded.Subscribe([&](Engine::Scene&) { shopOpenAtLoad = Registered(WindowType::Shop); });
  Engine::Task<> load = Scenes().LoadSceneAsync(SceneManager::kLevel, LoadMode::Single, true);
  app->RunUntil([&] { return load.IsDone(); });
  EXPECT_FALSE(shopOpenAtLoad) << "the windows scene was cleaned up before the load";
  EXPECT_EQ(Manager().BlockCount(HideableSignal::Currency), 0) << "the shop closed and gave its signal back";
  // Unlike the additive load above, a single load removes the windows scene as well, and the
  // shop's registration with it.
  EXPECT_EQ(Loaded(), (std::set<std::string>{"Level1"}));
  EXPECT_TRUE(Registered(WindowType::GameHud));
}

TEST_F(SceneFlowTest, ASecondAnchorInASceneIsRefusedAndRegistersNothing) {
  StartIn("InitialLoader");
  auto load = World().LoadScene("TwoAnchors", LoadMode::Additive);
  app->RunUntil([&] { return load.IsDone(); });
  EXPECT_TRUE(log.Contains("has an anchor already"));
  EXPECT_TRUE(Registered(WindowType::Debug));
  // The popup exists in the loaded scene; only its registration is missing, because its anchor was
  // refused.
  EXPECT_FALSE(Registered(WindowType::RewardsPopup));
}

namespace {

/// A start-up whose phases each last a few frames, so that the displays can be seen at every phase.
Engine::Task<> Frames(int count) {
  for (int i = 0; i < count; ++i) {
    auto wait = Engine::NextFrame();
    co_await wait;
  }
}

// Makes phase number p wait 3 * p frames, so phase 1 lasts at least three frames and phase 2 six;
// Completed gets no wait. It sets the project's steps itself, so the window and scene managers are
// not prepared in the tests that use it.
void SlowStartUp() {
  InitManager::SetProjectInit([] {
    for (int phase = 1; phase < static_cast<int>(InitPhase::Completed); ++phase)
      InitManager::WaitForAt(static_cast<InitPhase>(phase), Frames(3 * phase));
  });
}

}  // namespace

TEST_F(SceneFlowTest, TheStartUpLabelNamesEachPhaseAndGoesAwayWhenItIsComplete) {
  SlowStartUp();
  Engine::Scene& scene = World().CreateScene("Sandbox");
  std::vector<std::string> shown;
  auto& display = scene.CreateRoot("Status").AddComponent<Presentation::Scenes::InitialDisplay>();
  display.label = [&shown](const std::string& text) {
    // Repeated texts are dropped, so the list holds one entry per change however often the label
    // is written.
    if (shown.empty() || shown.back() != text) shown.push_back(text);
  };
  Ref<Node> node(display.GetNode());
  // The display has moved below the init manager before a single frame ran, so it no longer
  // belongs to the Sandbox scene's tree.
  EXPECT_EQ(node->GetParent(), &InitManager::Instance()->GetNode());
  // One frame before Init lets the label show the Start phase, which the expected list includes.
  app->RunFrames(1);
  InitManager::Instance()->Init();
  app->RunUntil([] { return InitManager::Current() == InitPhase::Completed; });
  app->RunFrames(2);
  std::vector<std::string> expected;
  // The expected texts come from the enum's own table, so a phase added there must show up in the
  // label too, in the same order.
  for (const auto& [phase, name] : Engine::EnumNames<InitPhase>::entries)
    expected.push_back(std::string("Currently : ") + name);
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(node);
}

TEST_F(SceneFlowTest, TheStartUpBarFillsAnEighthPerPhase) {
  SlowStartUp();
  Engine::Scene& scene = World().CreateScene("Sandbox");
  Node& root = Canvas(scene, "Bar");
  Node& fill = root.CreateChild("Fill");
  auto& fillRect = fill.AddComponent<Engine::RectTransform>();
  // With 800 units each eighth is 100 wide, so InitialAssets ends at 100, Save at 400 and
  // Completed at 800. The fill starts full, which makes the 0 at Start meaningful.
  fillRect.Place({0, 0}, {0, 0}, {800, 20});
  auto& bar = root.AddComponent<Presentation::Scenes::InitProgressBar>();
  bar.fillBarRect = Ref(fillRect);
  app->RunFrames(2);
  std::map<InitPhase, float> widthAtEnd{{InitPhase::Start, fillRect.Size().x}};
  InitManager::Instance()->Init();
  for (int i = 0; i < 400 && InitManager::Last() != InitPhase::Completed; ++i) {
    app->Step(1.0 / 60);
    // Each step overwrites the phase's entry, so what remains is the last width seen in that
    // phase.
    widthAtEnd[InitManager::Current()] = fillRect.Size().x;
  }
  app->RunFrames(2);
  // Read after two extra frames, since the loop can end before the bar has drawn the final phase.
  widthAtEnd[InitPhase::Completed] = fillRect.Size().x;
  EXPECT_EQ(widthAtEnd[InitPhase::Start], 0.0f);
  EXPECT_EQ(widthAtEnd[InitPhase::InitialAssets], 100.0f);
  EXPECT_EQ(widthAtEnd[InitPhase::Save], 400.0f);
  EXPECT_EQ(widthAtEnd[InitPhase::Completed], 800.0f);
}
