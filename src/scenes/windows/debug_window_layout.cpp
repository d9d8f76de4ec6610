/*
 * Builds the debug window as one node tree, a panel with a column of tab buttons at the left and
 * stacked pages at the right, plus a separate canvas holding the button that opens it. A table
 * pairs each tab name with a page function, which adds the tab's component to its page, lays out
 * rows and wires the controls to that component through Call. Values that a tab reads later, such
 * as input fields and toggles, are handed to it as refs. Pages and tab buttons join the window's
 * two lists in the same pass, so one index means the same tab in both.
 */
#include "scenes/windows/debug_window_layout.h"

#include <array>
#include <functional>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "presentation/widgets/safe_area.h"
#include "presentation/windows/window_manager.h"
#include "scenes/ui/vocabulary.h"
#include "screens/debug/debug_tabs.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using Presentation::Windows::WindowType;

namespace {

constexpr float kRowHeight = 104.0f;
// Shared by the rows and the content area. The content starts at 430 in the panel, so it ends at
// 430 + 1180 = 1610 of the panel's 1640.
constexpr float kPageWidth = 1180.0f;

/// A row of the page: a caption at the left, controls after it.
Node& PageRow(Node& page, const std::string& name, const std::string& caption, float captionWidth = 300) {
  Node& row = page.CreateChild(name);
  Sized(row, {kPageWidth, kRowHeight});
  auto& layout = Row(row, 20);
  layout.childAlignment = {0.0f, 0.5f};
  // An empty caption creates no label node at all and leaves captionWidth unused, so a caller can
  // put its own first child at the left edge.
  if (!caption.empty()) {
    Node& label = row.CreateChild("Caption");
    label.AddComponent<RectTransform>().sizeDelta = {captionWidth, kRowHeight};
    label.AddComponent<LayoutElement>().preferredWidth = captionWidth;
    Label(label, caption, Theme::kBody, Theme::kText, TextAlign::Left);
  }
  return row;
}

// Adds a button to a row, 8 units lower than the full touch target. The click action is moved on
// into the button, so a caller passes a self-contained function, usually one made by Call.
Engine::Button& SmallButton(Node& row, const std::string& name, const std::string& text, float width,
                            std::function<void()> onClick,
                            Theme::ButtonLook look = Theme::ButtonLook::Quiet) {
  Node& node = row.CreateChild(name);
  Sized(node, {width, Theme::kTouchTarget - 8});
  auto& button = Button(node, text, look, std::move(onClick));
  // The label is looked up by name among the nodes that Button made. Without a node of that name
  // the text keeps its size; with one, it must carry a Text.
  if (auto* label = node.Find("Label")) label->GetComponent<Text>()->fontSize = Theme::kBody + 4;
  return button;
}

// Assembles a text input from a face, the typed text, a hint and a caret, and ties them to the
// field by refs. The typed text starts empty: the hint, such as "5" for the spawn amount, is only
// a placeholder and not a default value of the field.
InputField& Field(Node& row, const std::string& name, const std::string& hint, float width) {
  Node& node = row.CreateChild(name);
  Sized(node, {width, Theme::kTouchTarget - 8});
  Image& face = node.AddComponent<Image>();
  face.SetSliced("PanelInset", 20);
  auto& field = node.AddComponent<InputField>();
  field.targetGraphic = Ref<Graphic>(face);
  Text& text = Label(Fill(node, "Text", {20, 8, 20, 8}), "", Theme::kBody, Theme::kText, TextAlign::Left);
  field.textComponent = Ref<Text>(text);
  // Same insets as the typed text, so the hint and the input start at the same place.
  Text& placeholder = Label(Fill(node, "Placeholder", {20, 8, 20, 8}), hint, Theme::kBody, Theme::kQuietText,
                            TextAlign::Left);
  field.placeholder = Ref<Text>(placeholder);
  Node& caret = Place(node, "Caret", {0.0f, 0.5f}, {24, 0}, {4, 48});
  field.caret = Ref<Graphic>(Block(caret, Theme::kPrimary));
  return field;
}

// A checkbox with its caption beside it. At 360 wide, three of them with two gaps of 20 take 1120
// of a row's 1180.
Toggle& Switch(Node& row, const std::string& name, const std::string& caption) {
  Node& node = row.CreateChild(name);
  Sized(node, {360, Theme::kTouchTarget - 8});
  // The invisible block covers the whole node and takes the touch, so pressing the caption works
  // as well as pressing the box.
  Image& hit = Block(node, Theme::Rgb(0x000000, 0.0f));
  hit.raycastTarget = true;
  Node& box = Place(node, "Box", {0.0f, 0.5f}, {0, 0}, {80, 80});
  Image& face = box.AddComponent<Image>();
  face.SetSliced("PanelInset", 20);
  face.raycastTarget = false;
  Node& check = Place(box, "Check", {0.5f, 0.5f}, {0, 0}, {60, 60});
  Image& mark = Picture(check, "IconCheck");
  mark.color = Theme::kPrimary;
  Label(Place(node, "Caption", {0.0f, 0.5f}, {96, 0}, {264, 80}), caption, Theme::kBody, Theme::kText,
        TextAlign::Left);
  auto& toggle = node.AddComponent<Toggle>();
  // The toggle's target is the visible box, since a tint on the transparent block would not show.
  toggle.targetGraphic = Ref<Graphic>(face);
  toggle.checkmark = Ref<Graphic>(mark);
  return toggle;
}

// Each page fills the same content area, so pages lie on top of each other and only one may be
// active at a time. A page therefore starts switched off, before its tab component is added.
Node& Page(Node& content, const std::string& name) {
  Node& page = Fill(content, name);
  auto& column = Column(page, 12);
  column.childAlignment = {0.0f, 0.0f};
  page.SetActive(false);
  return page;
}

// Wraps a tab method as a click action. It captures a ref and not the plain reference, so a click
// does nothing once the ref no longer leads to a tab.
template <class Tab>
std::function<void()> Call(Tab& tab, void (Tab::*operation)()) {
  Ref<Tab> ref(tab);
  return [ref, operation] {
    if (ref) (ref.Get()->*operation)();
  };
}

// The same for a method that takes a number. The number is fixed when the page is built: the
// button "+100" passes 100 at every press.
template <class Tab>
std::function<void()> Call(Tab& tab, void (Tab::*operation)(int), int value) {
  Ref<Tab> ref(tab);
  return [ref, operation, value] {
    if (ref) (ref.Get()->*operation)(value);
  };
}

void CurrencyPage(Node& page) {
  auto& tab = page.AddComponent<Screens::DebugTabCurrency>();
  using Tab = Screens::DebugTabCurrency;
  // One row of the page. The name is used three times, as the row's node name, as its caption and
  // as the ending of the icon's picture name, so changing it changes the picture looked up.
  struct Entry {
    const char* name;
    void (Tab::*operation)(int);
    std::array<int, 3> changes;
  };
  const Entry entries[] = {
      {"Soft", &Tab::DebugSoft, {100, 1000, -100}}, {"Hard", &Tab::DebugHard, {10, 100, -10}},
      {"Wood", &Tab::DebugWood, {10, 100, -10}},    {"Metal", &Tab::DebugMetal, {10, 100, -10}},
      {"Glass", &Tab::DebugGlass, {10, 100, -10}},  {"Plastic", &Tab::DebugPlastic, {10, 100, -10}},
      {"Fuel", &Tab::DebugFuel, {1, 1000, -1}}};
  for (const Entry& entry : entries) {
    Node& row = PageRow(page, entry.name, "", 0);
    // Lower than the standard row so that seven rows fit: 7 * 88 + 6 * 12 = 688 of the content's
    // 726, where 104 each would need 800. The layout's preferred height and the rect must change
    // together.
    row.GetComponent<LayoutElement>()->preferredHeight = 88;
    row.GetComponent<RectTransform>()->sizeDelta.y = 88;
    Node& icon = row.CreateChild("Icon");
    icon.AddComponent<RectTransform>().sizeDelta = {72, 72};
    icon.AddComponent<LayoutElement>().preferredWidth = 72;
    // For example "Soft" becomes "CurrencySoft".
    Picture(icon, std::string("Currency") + entry.name);
    Node& caption = row.CreateChild("Caption");
    caption.AddComponent<RectTransform>().sizeDelta = {200, 80};
    caption.AddComponent<LayoutElement>().preferredWidth = 200;
    Label(caption, entry.name, Theme::kBody, Theme::kText, TextAlign::Left);
    // The row is nearly full: 72 for the icon, 200 for the caption, four buttons of 200 and five
    // gaps of 20 make 1172 of 1180. Another button needs narrower ones.
    for (int change : entry.changes) {
      // Only positive numbers need a sign added, since to_string writes the minus itself: 1000
      // gives "+1000" and -100 gives "-100". The text also keeps the node names within a row
      // distinct.
      std::string text = (change > 0 ? "+" : "") + std::to_string(change);
      SmallButton(row, "Add" + text, text, 200, Call(tab, entry.operation, change));
    }
    // Calls the same operation with 0; what 0 means is up to the tab's method, not to this page.
    SmallButton(row, "Zero", "Zero", 200, Call(tab, entry.operation, 0), Theme::ButtonLook::Danger);
  }
}

void MissionsPage(Node& page) {
  auto& tab = page.AddComponent<Screens::DebugTabMissions>();
  using Tab = Screens::DebugTabMissions;
  Node& stage = PageRow(page, "Stage", "Stage level");
  // SetMission gets no argument from the click, so the tab holds a ref to the field that carries
  // the level.
  tab.currentMainQuestLvl = Ref<InputField>(Field(stage, "Level", "1", 200));
  SmallButton(stage, "Set", "Set stage", 300, Call(tab, &Tab::SetMission));
  Node& side = PageRow(page, "SideMissions", "Side missions");
  SmallButton(side, "Reroll", "Draw again", 300, Call(tab, &Tab::RerollSideMission));
  Node& level = PageRow(page, "Level", "Running mission");
  SmallButton(level, "Win", "Win", 240, Call(tab, &Tab::ForceWinMission));
  SmallButton(level, "Lose", "Lose", 240, Call(tab, &Tab::ForceLoseMission), Theme::ButtonLook::Danger);
}

void WeaponsPage(Node& page) {
  auto& tab = page.AddComponent<Screens::DebugTabWeapons>();
  using Tab = Screens::DebugTabWeapons;
  Node& row = PageRow(page, "Unlock", "Weapons");
  SmallButton(row, "Weapons", "Unlock all weapons", 400, Call(tab, &Tab::UnlockAllWeapons));
  SmallButton(row, "Levels", "Unlock all levels", 400, Call(tab, &Tab::UnlockAllLevels));
}

void ShopPage(Node& page) {
  auto& tab = page.AddComponent<Screens::DebugTabShop>();
  using Tab = Screens::DebugTabShop;
  Node& row = PageRow(page, "Offers", "Special offers");
  SmallButton(row, "Unlock", "Open all", 300, Call(tab, &Tab::UnlockAllSpecialOffers));
  SmallButton(row, "Reset", "Reset all", 300, Call(tab, &Tab::ResetAllSpecialOffers),
              Theme::ButtonLook::Danger);
}

// The page builds only the dropdown's face and caption. It adds no options and leaves the caption
// empty, then hands the dropdown to the tab component.
void TutorialPage(Node& page) {
  auto& tab = page.AddComponent<Screens::DebugTabTutorial>();
  using Tab = Screens::DebugTabTutorial;
  Node& phase = PageRow(page, "Phase", "Phase");
  Node& dropdownNode = phase.CreateChild("Dropdown");
  Sized(dropdownNode, {420, Theme::kTouchTarget - 8});
  Image& face = dropdownNode.AddComponent<Image>();
  face.SetSliced("PanelInset", 20);
  auto& dropdown = dropdownNode.AddComponent<Dropdown>();
  dropdown.targetGraphic = Ref<Graphic>(face);
  dropdown.captionText = Ref<Text>(
      Label(Fill(dropdownNode, "Caption", {20, 8, 20, 8}), "", Theme::kBody, Theme::kText, TextAlign::Left));
  tab.dropdown = Ref<Dropdown>(dropdown);
  SmallButton(phase, "Skip", "Go to phase", 320, Call(tab, &Tab::SkipTuSelectedPhase));
  Node& finish = PageRow(page, "Finish", "Tutorial");
  SmallButton(finish, "Finish", "Finish tutorial", 400, Call(tab, &Tab::SkipTutorial));
}

void EnemiesPage(Node& page) {
  auto& tab = page.AddComponent<Screens::DebugTabEnemies>();
  using Tab = Screens::DebugTabEnemies;
  // The row is made without a caption because PageRow does not return its label, and the tab needs
  // a ref to this text.
  Node& cap = PageRow(page, "Cap", "");
  Node& capLabel = cap.CreateChild("Caption");
  capLabel.AddComponent<RectTransform>().sizeDelta = {460, kRowHeight};
  capLabel.AddComponent<LayoutElement>().preferredWidth = 460;
  tab.maxEnemiesText =
      Ref<Text>(Label(capLabel, "Max enemies on scene", Theme::kBody, Theme::kText, TextAlign::Left));
  Node& sliderNode = cap.CreateChild("Slider");
  Sized(sliderNode, {600, 60});
  // The whole row takes the finger; the handle is what the slider tints while pressed.
  Block(sliderNode, Theme::Rgb(0x000000, 0.0f)).raycastTarget = true;
  Node& track = Place(sliderNode, "Track", {0.0f, 0.5f}, {0, 0}, {600, 24});
  // Replaces the placement above: the track now follows the slider's width, and insets of 18 above
  // and below leave 60 - 36 = 24 of its height.
  track.GetComponent<RectTransform>()->Stretch(0, 18, 0, 18);
  Block(track, Theme::Rgb(0x0c0f14)).raycastTarget = false;
  // Starts with no width; the slider receives this rect and the handle's below.
  Node& fill = Place(track, "Fill", {0.0f, 0.5f}, {0, 0}, {0, 24});
  Block(fill, Theme::kPrimary).raycastTarget = false;
  Node& handle = Place(sliderNode, "Handle", {0.0f, 0.5f}, {0, 0}, {40, 24});
  Image& knob = Block(handle, Theme::kText);
  knob.raycastTarget = false;
  auto& slider = sliderNode.AddComponent<Slider>();
  slider.targetGraphic = Ref<Graphic>(knob);
  // Matches the knob's own colour, so the handle looks the same before and after a press.
  slider.normalColor = Theme::kText;
  slider.fillRect = Ref<RectTransform>(*fill.GetComponent<RectTransform>());
  slider.handleRect = Ref<RectTransform>(*handle.GetComponent<RectTransform>());
  tab.maxEnemiesSlider = Ref<Slider>(slider);

  Node& spawn = PageRow(page, "Spawn", "Spawn zombies");
  tab.input = Ref<InputField>(Field(spawn, "Amount", "5", 180));
  SmallButton(spawn, "Spawn", "Spawn", 240, Call(tab, &Tab::SpawnEnemyButton));
  SmallButton(spawn, "Runtime", "Runtime wave", 320, Call(tab, &Tab::DebugRuntimeSpawn));

  // No caption here: the three switches need 1120, and a 300 wide caption would push the last one
  // off the page.
  Node& switches = PageRow(page, "Switches", "", 0);
  switches.GetComponent<LayoutElement>()->preferredHeight = kRowHeight;
  tab.enemyGodMode = Ref<Toggle>(Switch(switches, "EnemyGodMode", "Zombies immortal"));
  tab.playerGodMode = Ref<Toggle>(Switch(switches, "PlayerGodMode", "Player immortal"));
  tab.enemyAttack = Ref<Toggle>(Switch(switches, "EnemyAttack", "Zombies attack"));
}

void PlayerPage(Node& page) {
  auto& tab = page.AddComponent<Screens::DebugTabPlayer>();
  using Tab = Screens::DebugTabPlayer;
  Node& row = PageRow(page, "Speed", "Run speed factor");
  tab.sprintModifierInputField = Ref<InputField>(Field(row, "Factor", "1", 200));
  SmallButton(row, "Set", "Set", 200, Call(tab, &Tab::SetSpeedModifier));
}

// The open button gets its own canvas under the parent, not under the window, because the window's
// node is inactive while closed and would hide the button with it.
void BuildOpenButton(Node& parent, Screens::DebugWindow& window) {
  Node& canvasNode = ScreenCanvas(parent, "DebugButton", 3000);
  Node& safe = Fill(canvasNode, "Safe");
  safe.AddComponent<Presentation::Widgets::SafeArea>().adjustStrength = 1.0f;
  Node& button = Place(safe, "Open", {0.0f, 0.42f}, {70, 0}, {Theme::kTouchTarget, Theme::kTouchTarget});
  Image& face = *Panel(button).GetComponent<Image>();
  face.raycastTarget = true;
  Heading(Fill(button, "Label", {4, 8, 4, 4}), "DBG", Theme::kSmall + 4).color = Theme::kPrimary;
  auto& press = button.AddComponent<Engine::Button>();
  press.targetGraphic = Ref<Graphic>(face);
  // The window manager is looked up at the press, not while building, so it need not exist yet
  // when this code runs.
  press.onClick.Subscribe(button,
                          [] { Presentation::Windows::WindowManager::Instance()->Open(WindowType::Debug); });
  button.AddComponent<Screens::DebugButtonDisplayStatus>();
  window.openButton = Ref<Node>(button);
}

}  // namespace

Screens::DebugWindow& BuildDebugWindow(Node& parent) {
  Node& node = ScreenCanvas(parent, "Debug", 0);
  // Switched off before the component is added, so the window's fields, tabs and pages are filled
  // in while it is inactive.
  node.SetActive(false);
  auto& window = node.AddComponent<Screens::DebugWindow>();
  window.windowType = WindowType::Debug;
  window.canvas = Ref<Canvas>(*node.GetComponent<Canvas>());

  Node& panel = Panel(Place(node, "Panel", {0.5f, 0.5f}, {0, 0}, {1640, 920}));
  // Anchored at the panel's top left, each offset is the element's top-left corner.
  Heading(Place(panel, "Title", {0.0f, 0.0f}, {50, 40}, {340, 80}), "DEBUG", Theme::kHeading);
  auto& closeButton = CloseButton(panel, {1.0f, 0.0f}, {-28, 28});
  Ref<Screens::DebugWindow> windowRef(window);
  closeButton.onClick.Subscribe(closeButton.GetNode(), [windowRef] {
    if (windowRef) windowRef->Close();
  });

  // Seven buttons of 96 with six gaps of 10 take 732 of these 740. The column and the content both
  // end at 890, since 150 + 740 = 164 + 726.
  Node& tabs = Place(panel, "Tabs", {0.0f, 0.0f}, {50, 150}, {340, 740});
  Column(tabs, 10).childAlignment = {0.5f, 0.0f};
  Node& content = Place(panel, "Content", {0.0f, 0.0f}, {430, 164}, {kPageWidth, 726});

  struct TabEntry {
    const char* name;
    void (*build)(Node&);
  };
  // The order here is the order of the buttons from top to bottom, and the first entry is the tab
  // shown at the start. A new tab needs a page function and a line here, but an eighth button no
  // longer fits the column's height.
  const TabEntry entries[] = {{"Currency", &CurrencyPage}, {"Missions", &MissionsPage},
                              {"Weapons", &WeaponsPage},   {"Shop", &ShopPage},
                              {"Tutorial", &TutorialPage}, {"Enemies", &EnemiesPage},
                              {"Player", &PlayerPage}};
  for (const TabEntry& entry : entries) {
    Node& button = tabs.CreateChild(entry.name);
    button.AddComponent<RectTransform>().sizeDelta = {320, 96};
    auto& element = button.AddComponent<LayoutElement>();
    element.preferredWidth = 320;
    element.preferredHeight = 96;
    element.minHeight = 96;
    // Must stay paired with the tabs entry added at the end of this pass, or a button and its page
    // would no longer share an index.
    window.tabSwitches.emplace_back(Button(button, entry.name, Theme::ButtonLook::Quiet));
    Node& page = Page(content, entry.name);
    entry.build(page);
    window.tabs.emplace_back(page);
  }
  // The start state: the first page is shown and its button cannot be pressed, as its tab is
  // already open. Both calls to front need at least one entry in the table.
  window.tabs.front()->SetActive(true);
  window.tabSwitches.front()->SetInteractable(false);

  BuildOpenButton(parent, window);
  return window;
}

}  // namespace Scenes
