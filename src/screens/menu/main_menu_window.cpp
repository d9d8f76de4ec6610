/*
 * Sends the main menu's buttons to their screens through one shared helper, OpenScreen, which
 * checks that a screen is registered before opening it. Opening the menu itself also switches on
 * the currency bar, if one exists.
 */
#include "screens/menu/main_menu_window.h"

#include <stdexcept>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "presentation/windows/window_manager.h"
#include "screens/menu/currency_display.h"

namespace Presentation::Menu {

using Windows::WindowManager;
using Windows::WindowType;

void OpenScreen(WindowType type) {
  auto manager = WindowManager::Instance();
  try {
    // Called only for its exception: the returned window is ignored, and `std::out_of_range` means
    // the type is not registered.
    manager->GetReferencedWindow(type);
  } catch (const std::out_of_range&) {
    Engine::Log::Warning("No screen is registered for " + Engine::EnumName(type));
    return;
  }
  manager->Open(type, nullptr, 0);
}

void MainMenuWindow::OnOpen() {
  OpenCurrencies();
}

void MainMenuWindow::OpenCurrencies() {
  if (Engine::Ref<MenuCurrencies> bar = MenuCurrencies::Instance.Get()) bar->Enable();
}

void MainMenuWindow::OpenWeaponWindow() {
  OpenScreen(WindowType::Weapon);
}

void MainMenuWindow::OpenStageWindow() {
  OpenScreen(WindowType::MissionSelect);
}

void MainMenuWindow::OpenShopWindow() {
  OpenScreen(WindowType::Shop);
}

}  // namespace Presentation::Menu
