#pragma once
/// The hub of the base: buttons to the workshop, the mission map and the shop, with the currency bar.

#include "presentation/windows/window.h"

namespace Presentation::Menu {

class MainMenuWindow : public Windows::Window {
 public:
  void OnOpen() override;
  /// Switches on the menu's currency bar.
  void OpenCurrencies();
  void OpenWeaponWindow();
  void OpenStageWindow();
  void OpenShopWindow();
};

/// Opens a screen of the base without data on channel 0. A screen that is not registered (yet) is left
/// closed with a warning: opening it would stop the window manager for the rest of the run.
void OpenScreen(Windows::WindowType type);

}  // namespace Presentation::Menu
