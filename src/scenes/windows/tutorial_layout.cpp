/*
 * Sets up the tutorial: the overlay that dims the screen around a cut-out, its pointers, speech
 * panels and hints, and tutorial variants of the game's windows. `BuildTutorialDirector` registers
 * all of these as templates and then creates a `TutorialController` that holds them. The window
 * variants reuse the ordinary layout builders and swap only the component class through the `make`
 * argument, so a layout change reaches both. Within the overlay, presses on the dimmed pieces and
 * the cut-out are passed to the methods of a single `TutorialOverlay`, through references that are
 * tested first.
 */
#include "scenes/windows/tutorial_layout.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "libs/localization/labels/rich_text_labels.h"
#include "presentation/sound/sound_button.h"
#include "presentation/widgets/rich_text_label_display.h"
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/game_hud_layout.h"
#include "scenes/windows/main_menu_layout.h"
#include "scenes/windows/mission_map_layout.h"
#include "scenes/windows/result_popups_layout.h"
#include "scenes/windows/screen_parts.h"
#include "scenes/windows/settings_popup_layout.h"
#include "scenes/windows/shop_window_layout.h"
#include "scenes/windows/weapon_window_layout.h"
#include "screens/tutorial/tutorial_overlay.h"
#include "screens/tutorial/tutorial_windows.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using namespace Screens;

namespace {

constexpr const char* kOverlay = "Windows/TutorialOverlay";
constexpr const char* kArrow = "Windows/TutorialArrow";
constexpr const char* kFinger = "Windows/TutorialFinger";
constexpr glm::vec4 kDim = Theme::Rgb(0x07090c, 0.62f);
/// Above every window layer of the window manager.
constexpr int kOverlayOrder = 5000;

// A template, so the variants need no common base class, only a method of this name. The shop, the
// HUD, the win popup, the settings and the rewards are registered without it.
template <class Variant>
void Hold(Variant& window) {
  window.HoldWhileTutorialRuns();
}

// `sprites` and `tips` go together by index, one pair for each direction. A tip is the pointing
// end as a fraction of the picture's size, measured from its top left corner.
void BuildArrowWith(Node& root, const std::array<std::string, 4>& sprites,
                    const std::array<glm::vec2, 4>& tips, glm::vec2 size) {
  // Anchoring to a single corner keeps the size fixed at `size`, whatever the size of the parent.
  auto& rect = root.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
  rect.sizeDelta = size;
  auto& arrow = root.AddComponent<TutorialArrow>();
  arrow.sprites = sprites;
  arrow.tips = tips;
  Node& pic = Fill(root, "Pic");
  Image& image = Picture(pic, sprites[0]);
  // The pointer may lie over the control it points at, so it must not take the press.
  image.raycastTarget = false;
  arrow.pic = Ref<Image>(image);
}

// The order is right, up, left, down. At 174 by 99 the first tip is at about (165, 48). The others
// are that point turned by quarter turns: (x, y) becomes (y, 1 - x), so 0.948, 0.485 gives 0.485,
// 0.052. A redrawn arrow needs all four worked out again. The first pair names `glm::vec2` so that
// the braces are read as elements, not as the inner array.
void BuildArrow(Node& root) {
  BuildArrowWith(root, {"TutorialArrow", "TutorialArrowUp", "TutorialArrowLeft", "TutorialArrowDown"},
                 {glm::vec2{0.948f, 0.485f}, {0.485f, 0.052f}, {0.052f, 0.515f}, {0.515f, 0.948f}},
                 {174, 99});
}

void BuildFinger(Node& root) {
  BuildArrowWith(root, {"TutorialHand", "TutorialHand", "TutorialHand", "TutorialHand"},
                 {glm::vec2{0.3f, 0.05f}, {0.3f, 0.05f}, {0.3f, 0.05f}, {0.3f, 0.05f}}, {160, 166});
}

// Gives a node a text that wraps and shrinks to fit its box, then the rich-text components on the
// same node. The label component is returned, since that is what the advisors and hints keep.
Ulvex::Localization::RichTextFontLabel& FontLabel(Node& node, float size, TextAlign align) {
  Text& text = Label(node, "", size, Theme::kText, align);
  text.wrap = true;
  text.shrinkToFit = true;
  node.AddComponent<Presentation::Widgets::RichTextLabelDisplay>();
  return node.AddComponent<Ulvex::Localization::RichTextFontLabel>();
}

/// A speech panel: the advisor's portrait at its outer side, the words, and a continue button.
TutorialAdvisor& BuildAdvisor(Node& canvas, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                              bool portraitRight) {
  // The holder stays active while the group inside it starts hidden, so the `TutorialAdvisor`
  // component sits on an active node and can show or hide the panel through its reference.
  Node& holder = Place(canvas, name, anchor, offset, {820, 250});
  auto& advisor = holder.AddComponent<TutorialAdvisor>();
  Node& group = Fill(holder, "Group");
  // The speech panel takes no taps: on a screen nearer to square it can lie over the control that the
  // cut-out shows, and that control must stay in reach. Only its continue button answers.
  Panel(group).GetComponent<Engine::Image>()->raycastTarget = false;
  group.SetActive(false);
  advisor.advisorGroup = Ref<Node>(group);

  Node& portrait = Place(group, "Portrait", {portraitRight ? 1.0f : 0.0f, 0.5f},
                         {portraitRight ? -18.0f : 18.0f, 0}, {210, 210});
  Picture(portrait, "TutorialAdvisor").raycastTarget = false;

  // The portrait covers 18 to 228 from its side, so the words keep 250 clear there and 30 at the
  // other. That leaves 820 - 280 = 540 for the text, mirrored when the portrait is on the right.
  float left = portraitRight ? 30.0f : 250.0f;
  float right = portraitRight ? 250.0f : 30.0f;
  Node& words = Fill(group, "Text", {left, 22, right, 60});
  advisor.advisorText =
      Ref<Ulvex::Localization::RichTextFontLabel>(FontLabel(words, Theme::kBody, TextAlign::Left));

  // Placed on the side away from the portrait, 40 in from the corner.
  Node& cont = Place(group, "Continue", {portraitRight ? 0.0f : 1.0f, 1.0f},
                     {portraitRight ? 40.0f : -40.0f, 0}, {280, Theme::kTouchTarget});
  // The button hangs on the panel's lower edge, clear of the words.
  cont.GetComponent<RectTransform>()->pivot = {portraitRight ? 0.0f : 1.0f, 0.5f};
  Engine::Button& button = Ui::Button(cont, "", Theme::ButtonLook::Primary);
  // The caption needs the label child that `Ui::Button` makes; without one the button is still
  // built, but `advisorContLabel` stays unset.
  if (Node* label = cont.Find("Label")) {
    label->AddComponent<Presentation::Widgets::RichTextLabelDisplay>();
    auto& caption = label->AddComponent<Ulvex::Localization::RichTextLocalizedLabel>();
    caption.localizationId = "button_okay";
    // Called after the id is set and the text has its size, so the size in force at this point is
    // the one taken as reference.
    caption.MatchReferenceSizeToCurrent();
    advisor.advisorContLabel = Ref<Ulvex::Localization::RichTextLocalizedLabel>(caption);
  }
  // Hidden apart from the group, so a speech can show with or without its continue button.
  cont.SetActive(false);
  advisor.advisorContGroup = Ref<Node>(cont);
  advisor.continueButton = Ref<Engine::Button>(button);
  return advisor;
}

/// A hint over one of the level's controls. While it shows, it takes every press but its button's: the
/// level is paused, and the HUD's settings button must not be reached (closing settings would unpause).
TutorialCustomHint& BuildHint(Node& canvas, const std::string& name, glm::vec2 anchor, glm::vec2 offset) {
  Node& holder = Fill(canvas, name);
  // An alpha of zero makes the sheet invisible, yet as a raycast target it still takes the
  // presses. It covers the whole canvas, and the panel is its child.
  Block(holder, Theme::Rgb(0x000000, 0.0f)).raycastTarget = true;
  auto& hint = holder.AddComponent<TutorialCustomHint>();
  Node& panel = Panel(Place(holder, "Panel", anchor, offset, {700, 300}));
  // The bottom inset of 150 keeps the words above the button, leaving a text box of 636 by 126 in
  // a panel of 700 by 300.
  Node& words = Fill(panel, "Text", {32, 24, 32, 150});
  hint.hintText =
      Ref<Ulvex::Localization::RichTextFontLabel>(FontLabel(words, Theme::kBody, TextAlign::Center));
  Node& ok = Place(panel, "Ok", {0.5f, 1.0f}, {0, -28}, {300, Theme::kTouchTarget});
  ok.GetComponent<RectTransform>()->pivot = {0.5f, 1.0f};
  Engine::Button& button = Ui::Button(ok, "", Theme::ButtonLook::Primary);
  if (Node* label = ok.Find("Label")) {
    label->AddComponent<Presentation::Widgets::RichTextLabelDisplay>();
    auto& caption = label->AddComponent<Ulvex::Localization::RichTextLocalizedLabel>();
    caption.localizationId = "button_okay";
    caption.MatchReferenceSizeToCurrent();
  }
  // No click handler is attached here; the hint receives the button and its own code decides what
  // a press does.
  hint.actionButton = Ref<Engine::Button>(button);
  holder.SetActive(false);
  return hint;
}

// Builds one of the dimmed rectangles around the cut-out. Anchors and pivot share the top left
// corner, so its position and size can be set directly in the canvas's coordinates, without regard
// to stretching. A press on it counts as a press on the overlay.
Ref<RectTransform> DimPiece(Node& canvas, const std::string& name, TutorialOverlay& overlay) {
  Node& node = canvas.CreateChild(name);
  auto& rect = node.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0.0f, 0.0f};
  Block(node, kDim).raycastTarget = true;
  Ref<TutorialOverlay> self(overlay);
  node.AddComponent<TutorialOverlayPiece>().pressed.Subscribe(node, [self] {
    if (self) self->ActionOverlayPressed();
  });
  node.SetActive(false);
  return Ref<RectTransform>(rect);
}

// Children are created from back to front: the dimming, the cut-out, its border, the speech panels
// and last the hints. Most parts start hidden and are reached through references on the overlay.
void BuildOverlay(Node& root) {
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = kOverlayOrder;
  canvas.overrideSorting = true;
  root.AddComponent<RectTransform>();
  auto& overlay = root.AddComponent<TutorialOverlay>();
  overlay.canvas = Ref<Canvas>(canvas);
  // The arrow and the finger are looked up by name, so they have to be registered before this
  // builder runs.
  overlay.arrowPrefab = World::FindTemplate(kArrow);
  overlay.arrowFingerPrefab = World::FindTemplate(kFinger);
  Ref<TutorialOverlay> self(overlay);

  // One sheet over the whole screen, kept beside the four pieces for when there is no cut-out to
  // leave open.
  Node& full = Fill(root, "Full");
  Block(full, kDim).raycastTarget = true;
  full.AddComponent<TutorialOverlayPiece>().pressed.Subscribe(full, [self] {
    if (self) self->ActionOverlayPressed();
  });
  full.SetActive(false);
  overlay.fullOverlay = Ref<RectTransform>(*full.GetComponent<RectTransform>());

  const char* names[] = {"Left", "Top", "Bottom", "Right"};
  // The index fixes the role: 0 left, 1 top, 2 bottom, 3 right. Code that sizes the pieces depends
  // on this order.
  for (int i = 0; i < 4; ++i) overlay.overlayPieces[i] = DimPiece(root, names[i], overlay);

  Node& mid = root.CreateChild("Focus");
  auto& midRect = mid.AddComponent<RectTransform>();
  midRect.anchorMin = midRect.anchorMax = midRect.pivot = {0.0f, 0.0f};
  // The cut-out's piece is see-through: it only takes the press inside the cut-out.
  Image& midImage = Block(mid, Theme::Rgb(0xffffff, 0.0f));
  midImage.raycastTarget = true;
  auto& masked = mid.AddComponent<TutorialMaskedButton>();
  masked.image = Ref<Image>(midImage);
  masked.circleSprite = "TutorialFocusCircle";
  // The cut-out may be narrower than its rectangle, so the button reports hits inside and outside
  // separately. An outside hit goes to the same method as a press on the dimmed pieces, and the
  // down and up signals are passed on as well as the completed press.
  masked.hitInside.Subscribe(mid, [self] {
    if (self) self->ActionFocusPressed();
  });
  masked.hitOutside.Subscribe(mid, [self] {
    if (self) self->ActionOverlayPressed();
  });
  masked.downInside.Subscribe(mid, [self] {
    if (self) self->ActionFocusDown();
  });
  masked.up.Subscribe(mid, [self] {
    if (self) self->ActionFocusUp();
  });
  mid.SetActive(false);
  overlay.overlayPieceMid = Ref<RectTransform>(midRect);

  Node& border = root.CreateChild("Border");
  auto& borderRect = border.AddComponent<RectTransform>();
  borderRect.anchorMin = borderRect.anchorMax = borderRect.pivot = {0.0f, 0.0f};
  Image& frame = border.AddComponent<Image>();
  frame.SetSliced("TutorialFocusRect", 48);
  frame.borderScale = 0.5f;
  // Without a centre the frame leaves the control in the cut-out visible, and with raycasts off it
  // does not take the press from the piece beneath.
  frame.fillCentre = false;
  frame.raycastTarget = false;
  border.SetActive(false);
  overlay.overlayFocusBorder = Ref<RectTransform>(borderRect);

  // The side panels mirror each other, 460 in from their edge, each with its portrait on the outer
  // side. The middle one takes the left-hand form.
  overlay.leftAdvisor =
      Ref<TutorialAdvisor>(BuildAdvisor(root, "LeftAdvisor", {0.0f, 0.0f}, {460, 290}, false));
  overlay.rightAdvisor =
      Ref<TutorialAdvisor>(BuildAdvisor(root, "RightAdvisor", {1.0f, 0.0f}, {-460, 290}, true));
  overlay.middleAdvisor =
      Ref<TutorialAdvisor>(BuildAdvisor(root, "MiddleAdvisor", {0.5f, 0.5f}, {0, 0}, false));
  // The hints stand above the controls they name, clear of the stick, the buttons and the task list.
  overlay.movementCustomHint =
      Ref<TutorialCustomHint>(BuildHint(root, "MovementHint", {0.0f, 1.0f}, {420, -490}));
  overlay.lookCustomHint = Ref<TutorialCustomHint>(BuildHint(root, "LookHint", {1.0f, 1.0f}, {-420, -490}));

  // The overlay's own click, for a press on the dimmed screen or in the cut-out that does not end the step.
  auto& press = root.AddComponent<Presentation::Sound::SoundButton>();
  press.soundId = "Click";
  overlay.pressAudio = Ref<Presentation::Sound::SoundButton>(press);
}

// The pointers come before the overlay that looks them up. In the window variants, `MakeComponent`
// with two types creates the second and hands it back as the first, which is what the builder
// expects.
void RegisterTemplates() {
  World::RegisterTemplate(kArrow, &BuildArrow);
  World::RegisterTemplate(kFinger, &BuildFinger);
  World::RegisterTemplate(kOverlay, &BuildOverlay);
  using Presentation::Menu::MainMenuWindow;
  World::RegisterTemplate("Windows/TutorialMainMenu", [](Node& root) {
    // The builder returns the base class, so the cast recovers the tutorial class that `Hold`
    // needs. Being a cast to a reference, it throws `std::bad_cast` if the maker produced
    // something else, instead of going on with a null.
    Hold(dynamic_cast<TutorialMainMenuWindow&>(
        BuildMainMenu(root, &MakeComponent<MainMenuWindow, TutorialMainMenuWindow>)));
  });
  World::RegisterTemplate("Windows/TutorialWeaponsWindow", [](Node& root) {
    using Screens::Workshop::WeaponWindow;
    Hold(dynamic_cast<TutorialWeaponsWindow&>(
        BuildWeaponWindow(root, &MakeComponent<WeaponWindow, TutorialWeaponsWindow>)));
  });
  World::RegisterTemplate("Windows/TutorialShopWindow", [](Node& root) {
    BuildShopWindow(root, &MakeComponent<Screens::Shop::ShopWindow, TutorialShopWindow>);
  });
  World::RegisterTemplate("Windows/TutorialMissionSelectWindow", [](Node& root) {
    auto& window = dynamic_cast<TutorialMissionSelectWindow&>(
        BuildMissionSelect(root, &MakeComponent<MissionSelectWindow, TutorialMissionSelectWindow>));
    // This variant also needs its own rectangle, which the ordinary builder does not set, so it is
    // filled in before the window is held.
    window.rect = Ref<RectTransform>(*window.GetNode().GetComponent<RectTransform>());
    Hold(window);
  });
  World::RegisterTemplate("Windows/TutorialMissionStartPopup", [](Node& root) {
    // This builder takes two makers, so both the popup and the mission display inside it are
    // replaced by tutorial classes.
    Hold(dynamic_cast<TutorialMissionStartPopup&>(
        BuildMissionStartPopup(root, &MakeComponent<MissionStartPopup, TutorialMissionStartPopup>,
                               &MakeComponent<MissionStartDisplay, TutorialMissionStartDisplay>)));
  });
  World::RegisterTemplate("Windows/TutorialGameHud", [](Node& root) {
    using Presentation::GameHUD::GameHud;
    BuildGameHud(root, &MakeComponent<GameHud, TutorialGameHud>);
  });
  World::RegisterTemplate("Windows/TutorialMissionWinPopup", [](Node& root) {
    using Presentation::Gameplay::MissionWinPopup;
    BuildMissionWinPopup(root, &MakeComponent<MissionWinPopup, TutorialMissionWinPopup>);
  });
  World::RegisterTemplate("Windows/TutorialSettingsPopup", [](Node& root) {
    using Presentation::Settings::SettingsPopup;
    BuildSettingsPopup(root, &MakeComponent<SettingsPopup, TutorialSettingsPopup>);
  });
  World::RegisterTemplate("Windows/TutorialRewardsPopup", [](Node& root) {
    using Presentation::Gameplay::RewardsPopup;
    BuildRewardsPopup(root, &MakeComponent<RewardsPopup, TutorialRewardsPopup>);
  });
}

}  // namespace

// Registration has to come first, because the handles below are found by name. A new window
// variant needs an entry in `RegisterTemplates` and a line here with exactly the same string. Only
// the templates are handed over; no overlay or tutorial window is created directly here, and
// `root` is given as the overlay's parent.
TutorialController& BuildTutorialDirector(Node& root) {
  RegisterTemplates();
  Node& node = root.CreateChild("TutorialController");
  auto& director = node.AddComponent<TutorialController>();
  director.overlayParent = Ref<Node>(root);
  director.overlayPrefab = World::FindTemplate(kOverlay);
  director.tutorialMainMenu = World::FindTemplate("Windows/TutorialMainMenu");
  director.tutorialWeaponsWindow = World::FindTemplate("Windows/TutorialWeaponsWindow");
  director.tutorialShopWindow = World::FindTemplate("Windows/TutorialShopWindow");
  director.tutorialMissionSelectWindow = World::FindTemplate("Windows/TutorialMissionSelectWindow");
  director.tutorialMissionStartPopup = World::FindTemplate("Windows/TutorialMissionStartPopup");
  director.tutorialGameHud = World::FindTemplate("Windows/TutorialGameHud");
  director.tutorialMissionWinPopup = World::FindTemplate("Windows/TutorialMissionWinPopup");
  director.tutorialSettingsPopup = World::FindTemplate("Windows/TutorialSettingsPopup");
  director.tutorialRewardsPopup = World::FindTemplate("Windows/TutorialRewardsPopup");
  return director;
}

}  // namespace Scenes
