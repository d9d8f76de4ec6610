#pragma once
// A running game with the window manager started, a screen canvas in the scene "WindowsScene", the dimming
// background, and windows that note what the manager does to them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "foundation/init/init_manager.h"
#include "presentation/windows/window.h"
#include "presentation/windows/window_background.h"
#include "presentation/windows/window_manager.h"
#include "support/log_capture.h"
#include "support/pointer_driver.h"

namespace PresentationTesting {

using Presentation::Windows::Window;
using Presentation::Windows::WindowLayer;
using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;

/// The lines that windows and hideables write as the manager drives them, in order.
using Journal = std::vector<std::string>;

/// A screen that notes its hooks in a journal.
class NotingWindow : public Window {
 public:
  Journal* journal = nullptr;
  DataRef lastData;
  int shows = 0;
  int hides = 0;

  void SetData(DataRef data) override {
    lastData = data;
    Note("SetData");
    Window::SetData(std::move(data));
  }
  void Refresh() override { Note("Refresh"); }
  void OnOpen() override {
    ++shows;
    Note("OnOpen");
  }
  void OnClose() override {
    ++hides;
    Note("OnClose");
  }
  void Note(const std::string& what) {
    if (journal) journal->push_back(GetNode().GetName() + "." + what);
  }
};

/// Open data that is told apart by its text.
struct TextData : Window::IData {
  explicit TextData(std::string text) : text(std::move(text)) {}
  std::string text;
};

class PresentationTest : public ::testing::Test {
 protected:
  PresentationTest() {
    Engine::UiSystem::Current().SetScreenSize({1920, 1080});
    State::Core::Init::InitManager::SetProjectInit([] { WindowManager::Instance()->Prepare(); });
    State::Core::Init::InitManager::Instance()->Init();
    app->RunUntil(
        [] { return State::Core::Init::InitManager::Current() == State::Core::Init::InitPhase::Completed; });
    screen = &scene.CreateRoot("Screen");
    screen->AddComponent<Engine::Canvas>();
    screen->AddComponent<Engine::RectTransform>();
  }

  WindowManager& Manager() { return *WindowManager::Instance(); }

  /// The dimming background, as the windows scene holds it: full screen, its own canvas and group.
  Presentation::Windows::WindowBackground& MakeBackground() {
    Engine::Node& node = screen->CreateChild("Background");
    node.SetActive(false);
    node.AddComponent<Engine::RectTransform>().Stretch();
    node.AddComponent<Engine::Canvas>();
    node.AddComponent<Engine::CanvasGroup>();
    node.AddComponent<Engine::Graphic>();
    auto& background = node.AddComponent<Presentation::Windows::WindowBackground>();
    node.SetActive(true);
    return background;
  }

  /// A registered window: a 600 x 400 panel at the screen's centre with its own canvas.
  template <class W = NotingWindow>
  W& MakeWindow(const std::string& name, WindowType type, WindowLayer layer = WindowLayer::Top) {
    Engine::Node& node = screen->CreateChild(name);
    node.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {600, 400});
    auto& canvas = node.AddComponent<Engine::Canvas>();
    node.AddComponent<Engine::Graphic>();
    W& window = node.AddComponent<W>();
    window.windowType = type;
    window.windowLayer = layer;
    window.canvas = Engine::Ref(canvas);
    if constexpr (std::is_base_of_v<NotingWindow, W>) window.journal = &journal;
    Manager().Register(window);
    return window;
  }

  /// A button on the window, at `offset` from its centre, bound to `click`.
  Engine::Button& MakeButton(Window& window, const std::string& name, glm::vec2 offset,
                             std::function<void()> click) {
    Engine::Node& node = window.GetNode().CreateChild(name);
    node.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, offset, {160, 100});
    auto& graphic = node.AddComponent<Engine::Graphic>();
    auto& button = node.AddComponent<Engine::Button>();
    button.targetGraphic = Engine::Ref(graphic);
    button.onClick.Subscribe(window, std::move(click));
    return button;
  }

  /// Runs frames until the manager has worked off its queue.
  void Settle(int maxFrames = 600) {
    app->RunUntil([this] { return !Manager().IsBusy(); }, maxFrames);
    app->RunFrames(2);
  }

  // The screen is as large as the canvas's reference, so canvas units are pixels.
  static constexpr glm::vec2 kCentre{960, 540};
  static constexpr glm::vec2 kCorner{60, 60};

  int Count(const std::string& line) const {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
  }
  /// The position of the first journal line equal to `line`, or -1.
  int IndexOf(const std::string& line) const {
    auto found = std::find(journal.begin(), journal.end(), line);
    return found == journal.end() ? -1 : static_cast<int>(found - journal.begin());
  }

  LogCapture log;  // declared first: it outlives the application and sees what the shutdown logs
  std::unique_ptr<Engine::Application> app =
      std::make_unique<Engine::Application>(Engine::ApplicationOptions{.logToFile = false});
  Engine::Scene& scene = app->GetWorld().CreateScene("WindowsScene");
  Engine::Node* screen = nullptr;
  PointerDriver finger{*app};
  Journal journal;
};

}  // namespace PresentationTesting
