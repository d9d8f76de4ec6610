// The five scenes of the game. The screens live in "WindowsScene"; the loaders show the start-up and scene
// loads; "Menu" is the base behind the main menu.

#include "scenes/flow/startup_scenes.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "presentation/scenes/loader_display.h"
#include "presentation/scenes/progress_displays.h"
#include "presentation/scenes/scene_anchor.h"
#include "presentation/windows/window_background.h"
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/generic_popup_layout.h"
#include "scenes/windows/menu_currency_bar.h"
#include "scenes/windows/screen_list.h"
#include "screens/loader/loader.h"
#include "screens/menu/base_loader.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;

namespace {

/// A dusk sky: the deep blue above fading to the amber horizon.
void Sky(Node& canvas) {
  // The sky is decoration, so it must not catch presses.
  Block(Fill(canvas, "Sky"), Theme::kSkyTop).raycastTarget = false;
  Node& glow = Place(canvas, "Horizon", {0.5f, 1.0f}, {0, 0}, {1920, 520});
  // Replaces the point anchor with one spanning the bottom edge (y runs downwards). With the
  // anchors at x 0 and 1, a width delta of 0 means the full canvas width at any aspect ratio, and
  // the height stays 520.
  glow.GetComponent<RectTransform>()->pivot = {0.5f, 1.0f};
  glow.GetComponent<RectTransform>()->anchorMin = {0, 1};
  glow.GetComponent<RectTransform>()->anchorMax = {1, 1};
  glow.GetComponent<RectTransform>()->sizeDelta = {0, 520};
  Image& image = Picture(glow, "HorizonGlow", false);
  image.color = Theme::kSkyHorizon;
}

/// A bar whose fill grows from the left; returns the fill's rectangle.
RectTransform& ProgressBar(Node& parent, const std::string& name, glm::vec2 offset, float width) {
  Node& bar = Place(parent, name, {0.5f, 1.0f}, offset, {width, 18});
  Block(bar, Theme::Rgb(0x0c0f14, 0.85f)).raycastTarget = false;
  // Anchored to the track's left edge and created at full width; the progress component that
  // receives the returned rectangle sizes it from there.
  Node& fill = Place(bar, "Fill", {0.0f, 0.5f}, {0, 0}, {width, 18});
  Block(fill, Theme::kPrimary).raycastTarget = false;
  return *fill.GetComponent<RectTransform>();
}

void BuildInitialLoader(Scene& scene) {
  Node& root = scene.CreateRoot("Loader");
  root.AddComponent<Presentation::Scenes::Loader>();
  Node& canvas = ScreenCanvas(root, "LoaderCanvas", 0);
  Sky(canvas);
  Picture(Place(canvas, "Title", {0.5f, 0.42f}, {0, 0}, {1100, 360}), "Title");
  RectTransform& fill = ProgressBar(canvas, "StartupBar", {0, -150}, 720);
  root.AddComponent<Presentation::Scenes::InitProgressBar>().fillBarRect = Ref<RectTransform>(fill);
  Node& status = Place(canvas, "Status", {0.5f, 1.0f}, {0, -90}, {900, 44});
  Text& statusText = Label(status, "", Theme::kSmall, Theme::kQuietText);
  auto& display = status.AddComponent<Presentation::Scenes::InitialDisplay>();
  // The callback outlives this function, so it holds a reference object by value and tests it
  // before writing, in case the text has been destroyed.
  Ref<Text> statusRef(statusText);
  display.label = [statusRef](const std::string& text) {
    if (statusRef) statusRef->text = text;
  };
}

void BuildSceneLoader(Scene& scene) {
  Node& root = scene.CreateRoot("LoadingOverlay");
  // The high order puts the overlay above the other canvases built here, which use 0 and -100.
  Node& canvas = ScreenCanvas(root, "OverlayCanvas", 5000);
  Block(Fill(canvas, "Shade"), Theme::Rgb(0x0c0f14, 0.96f));
  Heading(Place(canvas, "Loading", {0.5f, 0.5f}, {0, -40}, {800, 90}), "LOADING", Theme::kHeading);
  RectTransform& fill = ProgressBar(canvas, "LoadBar", {0, -420}, 720);
  auto& bar = canvas.AddComponent<Presentation::Scenes::SceneProgressBar>();
  // The track is reached as the fill's parent, because the helper returns only the fill. Wrapping
  // the fill in another node would hand over the wrong rectangle.
  bar.sizeRect = Ref<RectTransform>(*fill.GetNode().GetParent()->GetComponent<RectTransform>());
  bar.fillBarRect = Ref<RectTransform>(fill);
  root.AddComponent<Presentation::Scenes::LoaderDisplay>();
}

void BuildWindowsScene(Scene& scene) {
  Node& root = scene.CreateRoot("Windows");
  Node& background = ScreenCanvas(root, "Background", 0);
  // Fully opaque by itself; how dark the dimming looks is decided by the group's alpha, which
  // starts at 0 so that nothing is dimmed before a window asks for it.
  Block(Fill(background, "Dim"), Theme::Rgb(0x05070a, 1.0f));
  auto& group = background.AddComponent<CanvasGroup>();
  group.alpha = 0;
  auto& dim = background.AddComponent<Presentation::Windows::WindowBackground>();
  dim.canvas = Ref<Canvas>(*background.GetComponent<Canvas>());
  dim.group = Ref<CanvasGroup>(group);

  auto& anchor = root.AddComponent<Presentation::Scenes::SceneAnchor>();
  // The popup is entered in the anchor's list by hand, while the screens builder is given the
  // anchor itself.
  anchor.windowRegister.emplace_back(&BuildGenericPopup(root));
  BuildScreens(root, anchor);
}

void BuildMenu(Scene& scene) {
  Node& root = scene.CreateRoot("Menu");
  // The negative order keeps the backdrop behind the canvases of order 0.
  Node& canvas = ScreenCanvas(root, "Backdrop", -100);
  Sky(canvas);
  Picture(Fill(canvas, "SafeHouse"), "MenuBackdrop", false);
  // Only the title sits inside the safe area; the sky and the picture fill the whole canvas, so no
  // bare strips appear beside a notch.
  Node& safe = Fill(canvas, "Safe");
  safe.AddComponent<SafeArea>();
  Picture(Place(safe, "Title", {0.0f, 0.0f}, {64, 40}, {480, 158}), "Title");
  BuildMenuCurrencies(root);
  root.AddComponent<Presentation::Menu::BaseLoader>().windowType =
      Presentation::Windows::WindowType::MainMenu;
}

}  // namespace

// Scenes are looked up by these names, so a renamed one must be changed wherever it is loaded.
void RegisterStartupScenes() {
  World::RegisterScene("InitialLoader", &BuildInitialLoader);
  World::RegisterScene("SceneLoader", &BuildSceneLoader);
  World::RegisterScene("WindowsScene", &BuildWindowsScene);
  World::RegisterScene("Menu", &BuildMenu);
}

}  // namespace Scenes
