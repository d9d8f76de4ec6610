#pragma once
/// The developer's window: tabs that change the game's state directly (currencies, missions, shop offers,
/// tutorial, weapons, enemies, the player). Its open button exists only in a debug run.

#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "presentation/windows/window.h"

namespace Screens {

class DebugWindow : public Presentation::Windows::Window {
 public:
  /// Set at the window's first open.
  inline static Engine::AppStatic<Engine::Ref<DebugWindow>> Instance;
  /// Whether the game runs with `--debug`; without it the open button stays hidden.
  inline static Engine::AppStatic<bool> Enabled{false};

  /// The button that opens this window.
  Engine::Ref<Engine::Node> openButton;
  /// Tab buttons, and the tab pages in the same order.
  std::vector<Engine::Ref<Engine::Button>> tabSwitches;
  std::vector<Engine::Ref<Engine::Node>> tabs;
  bool init = false;

  /// The one-time set-up; the window takes no open data.
  void SetData(DataRef data) override;
  void OnOpen() override;
  void OnClose() override;
  /// Closes the window, then pauses the level.
  void Close() override;
  /// Shows the tab at `index`; every other tab's button can be pressed.
  void ActionTab(int index);

  std::string TypeName() const override { return "DebugWindow"; }
};

/// A labelled button of the debug window.
class DebugButton : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> button;
  Engine::Ref<Engine::Text> label;
  std::string TypeName() const override { return "DebugButton"; }
};

/// Hides its node on its first frame unless the game runs with `--debug`.
class DebugButtonDisplayStatus : public Engine::Component {
 public:
  void OnFirstFrame() override;
  std::string TypeName() const override { return "DebugButtonDisplayStatus"; }
};

}  // namespace Screens
