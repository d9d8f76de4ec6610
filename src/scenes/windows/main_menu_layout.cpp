/*
 * Builds the main menu's buttons in a safe frame and connects them to the window component. Play,
 * shop and workshop call the component's own methods through a ref, while the settings button
 * names its window through a WindowButton component. The window node is inactive while all this is
 * set up.
 */
#include "scenes/windows/main_menu_layout.h"

#include "engine/ui/canvas.h"
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/menu_widgets.h"
#include "screens/tutorial/tutorial_target.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using namespace Scenes::MenuWidgets;
using Presentation::Menu::MainMenuWindow;
using Presentation::Windows::WindowBackBehaviour;
using Presentation::Windows::WindowType;

namespace {

// Gives a node an id by which the tutorial can refer to it; Play and Workshop have one.
void Target(Node& node, const char* id) {
  node.AddComponent<::Screens::TutorialTarget>().id = id;
}

}  // namespace

MainMenuWindow& BuildMainMenu(Node& parent, WindowMaker<MainMenuWindow> make) {
  Node& window = ScreenCanvas(parent, "MainMenu", 0);
  window.SetActive(false);
  auto& menu = make(window);
  menu.windowType = WindowType::MainMenu;
  menu.canvas = Ref<Canvas>(*window.GetComponent<Canvas>());
  // The safe house stays in view: no dimming under the hub, and leaving it quits the game.
  menu.SetUseBackgroundBlend(false);
  menu.backBehaviour = WindowBackBehaviour::ApplicationQuit;
  menu.animationOpen = Presentation::Windows::TransformAnimationType::None;
  menu.animationClose = Presentation::Windows::TransformAnimationType::None;

  Node& safe = SafeFrame(window);
  // The click actions share this ref, so a press does nothing once the menu is gone.
  Ref<MainMenuWindow> self(menu);

  Node& play = Place(safe, "Play", {1.0f, 1.0f}, {-64, -56}, {480, 176});
  CaptionButton(play, "menu_play", Theme::ButtonLook::Primary, Theme::kHeading + 16)
      .onClick.Subscribe(play, [self] {
        if (self) self->OpenStageWindow();
      });
  Target(play, "Play");

  // Offsets count from the lower right corner. Play covers 64 to 544 from the right edge, so after
  // a gap of 32 the shop starts at 576.
  Node& shop = Place(safe, "Shop", {1.0f, 1.0f}, {-64 - 480 - 32, -56}, {320, 128});
  CaptionButton(shop, "menu_shop", Theme::ButtonLook::Quiet).onClick.Subscribe(shop, [self] {
    if (self) self->OpenShopWindow();
  });

  // One step further left: the shop ends at 576 + 320 = 896, and with the gap the workshop starts
  // at 928. A change to a button's width must be repeated in these sums.
  Node& workshop = Place(safe, "Workshop", {1.0f, 1.0f}, {-64 - 480 - 32 - 320 - 32, -56}, {320, 128});
  CaptionButton(workshop, "menu_workshop", Theme::ButtonLook::Quiet).onClick.Subscribe(workshop, [self] {
    if (self) self->OpenWeaponWindow();
  });
  Target(workshop, "Workshop");

  // Beside the currency bar, which stands in the menu scene.
  Node& settings =
      Place(safe, "Settings", {1.0f, 0.0f}, {-48, 36}, {Theme::kTouchTarget, Theme::kTouchTarget});
  IconButton(settings, "IconSettings");
  settings.AddComponent<Presentation::Windows::WindowButton>().parameter = WindowType::SettingsPopup;
  return menu;
}

}  // namespace Scenes
