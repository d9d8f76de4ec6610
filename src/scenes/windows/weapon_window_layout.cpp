/*
 * Builds the workshop screen as a tree of nodes and hands the parts that change at runtime to the
 * window and its displays through Ref fields. BuildWeaponWindow first registers the builders of
 * the repeated rows as named templates, then lays out header, tier tabs, weapon list, middle and
 * right side. The displays get a content node and a template found by name, so registration has to
 * precede every FindTemplate here. Positions are in canvas units with y running downwards: anchor
 * y 0 is the top edge and 1 the bottom, so a negative y offset moves a part up from the bottom.
 */
#include "scenes/windows/weapon_window_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "foundation/helpers/grayable_graphic.h"
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/screen_parts.h"
#include "screens/workshop/weapon_rows.h"
#include "screens/workshop/weapon_stats.h"
#include "screens/workshop/weapon_upgrades.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using namespace Scenes::Parts;
using namespace Screens::Workshop;
using Utility::General::GrayableGraphic;

namespace {

// The widths of the three columns are shared: BuildMiddle derives its margins from them, so a
// wider tab, list or right column narrows the middle by itself.
constexpr float kTabWidth = 184;
constexpr float kListWidth = 380;
constexpr float kRightWidth = 460;
// The list's inner width: kListWidth less the scroll area's margin of 16 on both sides, 380 - 32 =
// 348. Change the three together.
constexpr float kRowWidth = 348;
constexpr float kRowHeight = 170;
constexpr float kUpgradeCell = 104;
// The length of a full stat bar. BuildStatsRow both hands it to the row as maxWidth and sizes the
// bar's frame from it, so that the two stay in step.
constexpr float kStatBar = 330;

/// Anchored along one side of the parent over its whole height: at the left (x 0) or the right (x 1).
Node& Side(Node& parent, const std::string& name, float anchorX, float offset, float width) {
  Node& node = parent.CreateChild(name);
  auto& rect = node.AddComponent<RectTransform>();
  rect.anchorMin = {anchorX, 0};
  rect.anchorMax = {anchorX, 1};
  // The pivot shares the anchor's x, so the offset and the width count from that side inwards: at
  // x 1 the node's right edge touches the parent's, and its width grows to the left.
  rect.pivot = {anchorX, 0.5f};
  rect.anchoredPosition = {offset, 0};
  // Across the height the anchors are apart, so the 0 here means no difference from the parent's
  // height rather than a height of nothing.
  rect.sizeDelta = {width, 0};
  return node;
}

// Adds the graying component next to the node's image. Each caller here gives the node its image
// first and adds this afterwards.
GrayableGraphic& Grayable(Node& node) {
  return node.AddComponent<GrayableGraphic>();
}

/// The cell's face: an inset panel over the whole cell that selects it.
Engine::Button& SelectFace(Node& root) {
  Node& select = Fill(root, "Select");
  Image& face = select.AddComponent<Image>();
  face.SetSliced("PanelInset", 16);
  auto& button = select.AddComponent<Engine::Button>();
  button.targetGraphic = Ref<Graphic>(face);
  return button;
}

// Template for one tier tab. The root takes the full width of the column, 184, while the visible
// tab is 150 wide and sits against its right edge, which leaves 34 free at the left.
void BuildTierRow(Node& root) {
  Sized(root, {kTabWidth, 120});
  auto& row = root.AddComponent<WeaponTierRow>();
  Node& tab = Place(root, "Tab", {1.0f, 0.5f}, {0, 0}, {150, 112});
  Image& face = Picture(tab, "", false);
  // The picture doubles as the button's face, so it has to take pointer hits; without this a press
  // on the tab would find nothing to land on.
  face.raycastTarget = true;
  auto& button = tab.AddComponent<Engine::Button>();
  button.targetGraphic = Ref<Graphic>(face);
  Bind(button, row, &WeaponTierRow::SelectTier);
  row.tierImage = Ref<Image>(face);
  row.tierButton = Ref<Engine::Button>(button);
  row.tierRect = Ref<RectTransform>(*tab.GetComponent<RectTransform>());
  row.backgroundGrayable = Ref<GrayableGraphic>(Grayable(tab));
  Node& name = Fill(tab, "Name", {12, 20, 12, 8});
  row.tierNameText = Ref<Text>(Heading(name, "", Theme::kTitle));
  Node& lock = Place(tab, "Locked", {0.0f, 0.0f}, {10, 10}, {40, 40});
  Picture(lock, "IconLock");
  row.lockedPanel = Ref<Node>(lock);
}

// Template for one cell of the weapon list. The parts are siblings laid over one another in the
// order they are created, from the selecting face at the bottom to the buy button on top, so
// moving a block also changes what covers what. The parts switched off here are states of the
// cell, held by the row through its Ref fields.
void BuildWeaponRow(Node& root) {
  Sized(root, {kRowWidth, kRowHeight});
  auto& row = root.AddComponent<WeaponRow>();

  Engine::Button& selectButton = SelectFace(root);
  Node& select = selectButton.GetNode();
  Bind(selectButton, row, &WeaponRow::SelectWeapon);
  row.selectButton = Ref<Engine::Button>(selectButton);
  // Goes on the face's own node rather than on the cell's root, since the image to be grayed is
  // there. The weapon picture and the level badge get their own for the same reason.
  row.grayableBackground = Ref<GrayableGraphic>(Grayable(select));

  Node& highlight = Fill(root, "Background");
  Image& frame = highlight.AddComponent<Image>();
  frame.SetSliced("FrameSelected", 20);
  // The frame covers the whole cell and comes after the selecting face; taking hits here would
  // keep presses from reaching the button below.
  frame.raycastTarget = false;
  highlight.SetActive(false);
  row.background = Ref<Node>(highlight);

  Node& picture = Place(root, "Picture", {0.0f, 0.5f}, {72, -6}, {180, 120});
  row.weaponImage = Ref<Image>(Picture(picture, ""));
  row.grayableWeapon = Ref<GrayableGraphic>(Grayable(picture));

  Node& level = Place(root, "Level", {0.0f, 0.0f}, {12, 12}, {60, 60});
  row.levelImage = Ref<Image>(Picture(level, ""));
  row.grayableLevel = Ref<GrayableGraphic>(Grayable(level));
  row.levelText = Ref<Text>(Heading(Fill(level, "Value", {0, 4, 0, 0}), "", Theme::kTitle));

  Node& equipped = Place(root, "Equipped", {0.0f, 1.0f}, {14, -14}, {48, 48});
  Picture(equipped, "IconCheck");
  equipped.SetActive(false);
  row.equippedPanel = Ref<Node>(equipped);

  Node& levelUp = Place(root, "CanLevelUp", {1.0f, 0.0f}, {-14, 14}, {56, 56});
  Picture(levelUp, "IconLevelUp");
  levelUp.SetActive(false);
  row.upgradePanel = Ref<Node>(levelUp);

  Node& blend = Fill(root, "Blend");
  // The dimming sheet lets presses through like the frame does, so a dimmed cell can still be
  // selected.
  Block(blend, Theme::Rgb(0x0c0f14, 0.55f)).raycastTarget = false;
  blend.SetActive(false);
  row.backgroundBlend = Ref<Node>(blend);

  Node& locked = Place(root, "Locked", {1.0f, 0.5f}, {-16, 0}, {150, 130});
  Picture(Place(locked, "Icon", {0.5f, 0.0f}, {0, 0}, {56, 56}), "IconLock");
  row.unlockLvlText =
      Ref<Text>(Label(Fill(locked, "Text", {0, 60, 0, 0}), "", Theme::kSmall, Theme::kQuietText));
  locked.SetActive(false);
  row.locked = Ref<Node>(locked);

  // Created after the dimming sheet, so the buy button is neither darkened by it nor covered by
  // the selecting face.
  Node& buy = Place(root, "Buy", {1.0f, 1.0f}, {-12, -12}, {150, 100});
  auto& buyButton = Button(buy, "", Theme::ButtonLook::Primary);
  Bind(buyButton, row, &WeaponRow::BuyWeapon);
  // Relies on Button naming its caption child "Label" and giving it a Text. The caption is reused
  // to show the price, which is why it is kept as costText and set in the body size.
  Text& cost = *buy.Find("Label")->GetComponent<Text>();
  cost.fontSize = Theme::kBody;
  row.costText = Ref<Text>(cost);
  row.buyButton = Ref<Engine::Button>(buyButton);
  row.tutorialTarget = Ref<Screens::TutorialTarget>(buy.AddComponent<Screens::TutorialTarget>());
  buy.SetActive(false);
}

// A thin line between entries of the weapon list, 40 narrower than a cell: 348 - 40 = 308. It
// takes no hits.
void BuildSeparator(Node& root) {
  Sized(root, {kRowWidth - 40, 2});
  Block(root, Theme::kPanelEdge).raycastTarget = false;
}

// Template for one stat: icon, title, two numbers and a bar. The numbers are placed from the right
// edge: the upgrade takes 16 to 126, and the base value starts at 130, leaving 4 between them.
void BuildStatsRow(Node& root) {
  Sized(root, {kRightWidth, 84});
  auto& row = root.AddComponent<WeaponStatsRow>();
  row.maxWidth = kStatBar;
  row.statIcon = Ref<Image>(Picture(Place(root, "Icon", {0.0f, 0.5f}, {16, 0}, {60, 60}), ""));
  row.titleText = Ref<Text>(Label(Place(root, "Title", {0.0f, 0.0f}, {96, 4}, {150, 40}), "", Theme::kSmall,
                                  Theme::kQuietText, TextAlign::Left));
  row.upgradeValueText = Ref<Text>(Label(Place(root, "Upgrade", {1.0f, 0.0f}, {-16, 4}, {110, 40}), "",
                                         Theme::kBody, Theme::kSuccess, TextAlign::Right));
  row.baseValueText = Ref<Text>(Label(Place(root, "Value", {1.0f, 0.0f}, {-130, 4}, {110, 40}), "",
                                      Theme::kBody, Theme::kText, TextAlign::Right));
  // The frame is 8 longer than the longest fill, 330 + 8 = 338, which leaves a rim of 4 at either
  // end; both fills start 4 in to match. From x 96 it ends at 434, within the row's 460.
  Node& bar = Place(root, "Bar", {0.0f, 1.0f}, {96, -12}, {kStatBar + 8, 28});
  Image& frame = bar.AddComponent<Image>();
  frame.SetSliced("BarBackground", 14);
  frame.raycastTarget = false;
  // Both fills start with width 0, and the row holds their rects to size them. The preview is
  // created before the fill and starts at the same point, so the fill covers it and just the part
  // that reaches further shows.
  Node& preview = Place(bar, "Preview", {0.0f, 0.5f}, {4, 0}, {0, 20});
  Block(preview, Theme::kSuccess).raycastTarget = false;
  row.fillAdditionalRect = Ref<RectTransform>(*preview.GetComponent<RectTransform>());
  Node& fill = Place(bar, "Fill", {0.0f, 0.5f}, {4, 0}, {0, 20});
  Block(fill, Theme::kPrimary).raycastTarget = false;
  row.fillBarRect = Ref<RectTransform>(*fill.GetComponent<RectTransform>());
}

// Template for one upgrade cell, with its own buy panel. The cell's face calls SelectStatToBuy and
// the button in the panel calls TryBuyUpgrade, both on the same row component.
void BuildUpgradeRow(Node& root) {
  Sized(root, {kUpgradeCell, kUpgradeCell});
  auto& row = root.AddComponent<WeaponUpgradeRow>();
  Engine::Button& button = SelectFace(root);
  Node& select = button.GetNode();
  Bind(button, row, &WeaponUpgradeRow::SelectStatToBuy);
  row.selectButton = Ref<Engine::Button>(button);
  row.tutorialTarget = Ref<Screens::TutorialTarget>(select.AddComponent<Screens::TutorialTarget>());
  row.upgradeImage = Ref<Image>(Picture(Fill(root, "Icon", {18, 18, 18, 18}), ""));

  Node& selected = Fill(root, "Selected");
  Image& frame = selected.AddComponent<Image>();
  frame.SetSliced("FrameSelected", 20);
  frame.raycastTarget = false;
  row.selectedPanel = Ref<Node>(selected);
  // The plus and the check share one corner and one size, and both are left active here. They
  // stand for opposite states, so the row has to switch them.
  Node& open = Place(root, "Open", {1.0f, 0.0f}, {-6, 6}, {34, 34});
  Picture(open, "IconPlus");
  row.notBoughtImage = Ref<Node>(open);
  Node& bought = Place(root, "Bought", {1.0f, 0.0f}, {-6, 6}, {34, 34});
  Picture(bought, "IconCheck");
  row.boughtImage = Ref<Node>(bought);

  // The buy panel stands over the cell, above the row of upgrades.
  Node& panel = Place(root, "BuyPanel", {0.5f, 0.0f}, {0, -16}, {300, 200});
  // Overrides the pivot so that the panel's bottom edge, not its top, hangs on the cell's top
  // edge. With the offset of -16 it stands 16 above the cell; a top pivot would lay it over the
  // icon.
  panel.GetComponent<RectTransform>()->pivot = {0.5f, 1.0f};
  auto& selection = panel.AddComponent<WeaponUpgradeSelection>();
  Node& inner = Panel(Fill(panel, "Panel"));
  // Two nodes are involved: the outer one carries the selection component and is switched off
  // below, while buyPanel refers to the framed node inside it.
  selection.buyPanel = Ref<Node>(inner);
  Node& cost = Place(inner, "Cost", {0.5f, 0.0f}, {0, 20}, {200, 64});
  Row(cost, 8);
  selection.upgradeCostContent = Ref<Node>(cost);
  selection.upgradeCostPrefab = InlineRewardTemplate();
  Node& buy = Place(inner, "Buy", {0.5f, 1.0f}, {0, -16}, {260, Theme::kTouchTarget});
  auto& buyButton = Button(buy, "", Theme::ButtonLook::Primary);
  Caption(*buy.Find("Label"), "button_buy", Theme::kTitle, Theme::Rgb(0x1a1408), true);
  Bind(buyButton, row, &WeaponUpgradeRow::TryBuyUpgrade);
  // A fixed id, the same in each cell built from this template, whereas the target on the cell's
  // face is handed to the row without one.
  buy.AddComponent<Screens::TutorialTarget>().id = "BuyUpgrade";
  selection.buyButton = Ref<Engine::Button>(buyButton);
  row.selectionPanel = Ref<WeaponUpgradeSelection>(selection);
  panel.SetActive(false);
}

// Fills the top strip, 120 high; the body starts at 140, which leaves a gap of 20. Title at the
// left, then purse, resources and close button towards the right.
void BuildHeader(Node& frame, WeaponWindow& window) {
  Node& header = frame.CreateChild("Header");
  auto& rect = header.AddComponent<RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 0};
  rect.pivot = {0.5f, 0};
  rect.sizeDelta = {0, 120};
  Caption(Place(header, "Title", {0.0f, 0.5f}, {0, 0}, {520, 96}), "workshop_title", Theme::kHeading,
          Theme::kText, true)
      .align = TextAlign::Left;
  Node& resources = Place(header, "Resources", {1.0f, 0.5f}, {-150, 0}, {720, 64});
  auto& row = Row(resources, 8);
  row.childAlignment = {1.0f, 0.5f};
  window.resourceContent = Ref<Node>(resources);
  window.resourcePrefab = InlineRewardTemplate();
  // The purse ends where the resources begin: 150 kept for the close button, 720 for the resources
  // and a gap of 16 put its right edge 886 in from the header's.
  Purse(header, {1.0f, 0.5f}, {-150 - 720 - 16, 0});
  auto& closeButton = CloseButton(header, {1.0f, 0.5f}, {0, 0});
  // The cast gives Bind an object of the class that the method pointer names, since ActionClose is
  // taken from the base window and not from WeaponWindow.
  Bind(closeButton, static_cast<Presentation::Windows::Window&>(window),
       &Presentation::Windows::Window::ActionClose);
  closeButton.GetNode().AddComponent<Screens::TutorialTarget>().id = "WeaponClose";
}

void BuildMiddle(Node& body, WeaponWindow& window) {
  // The left margin is 184 + 380 + 40 = 604. The list starts 16 after the tabs and so ends at 580,
  // leaving 24 clear; on the right 40 stay free beside the details.
  Node& middle = Fill(body, "Weapon", {kTabWidth + kListWidth + 40, 0, kRightWidth + 40, 0});
  Node& name = middle.CreateChild("Name");
  auto& nameRect = name.AddComponent<RectTransform>();
  nameRect.anchorMin = {0, 0};
  nameRect.anchorMax = {1, 0};
  nameRect.pivot = {0.5f, 0};
  nameRect.sizeDelta = {0, 80};
  window.weaponNameText = Ref<Text>(Heading(name, "", Theme::kHeading));

  // The stage lies between the name, 80 high plus a gap of 16, and the upgrades. Its bottom margin
  // is 104 + 40 = 144; the cells reach up to 16 + 104 = 120, so 24 remain.
  Node& stage = Fill(middle, "Stage", {0, 96, 0, kUpgradeCell + 40});
  Image& backdrop = stage.AddComponent<Image>();
  backdrop.preserveAspect = true;
  backdrop.raycastTarget = false;
  window.levelBackgroundImage = Ref<Image>(backdrop);
  window.weaponRenderImage = Ref<Image>(Picture(Fill(stage, "Render", {40, 40, 40, 40}), ""));
  Node& level = Place(stage, "Level", {1.0f, 1.0f}, {-24, -16}, {160, 110});
  Caption(Place(level, "Caption", {0.0f, 0.0f}, {0, 0}, {160, 36}), "workshop_level", Theme::kSmall,
          Theme::kQuietText)
      .align = TextAlign::Right;
  window.currentLevelText =
      Ref<Text>(Heading(Place(level, "Value", {0.0f, 1.0f}, {0, 0}, {160, 74}), "", 72));
  window.currentLevelText->align = TextAlign::Right;
  Node& equipped = Place(stage, "Equipped", {1.0f, 0.0f}, {-16, 16}, {250, 56});
  Panel(equipped);
  Picture(Place(equipped, "Icon", {0.0f, 0.5f}, {10, 0}, {40, 40}), "IconCheck");
  Caption(Fill(equipped, "Text", {56, 4, 8, 4}), "workshop_equipped", Theme::kSmall, Theme::kSuccess).align =
      TextAlign::Left;
  window.equippedPanel = Ref<Node>(equipped);

  // Wide enough for four cells and the three gaps between them: 4 * 104 + 3 * 12 = 452. The 12 has
  // to match the spacing given to Row.
  Node& upgrades =
      Place(middle, "Upgrades", {0.5f, 1.0f}, {0, -16}, {4 * kUpgradeCell + 3 * 12, kUpgradeCell});
  Row(upgrades, 12);
  auto& display = middle.AddComponent<WeaponUpgradesDisplay>();
  display.content = Ref<Node>(upgrades);
  display.weaponUpgradePrefab = World::FindTemplate("Windows/WeaponUpgradeRow");
  window.weaponUpgradesDisplay = Ref<WeaponUpgradesDisplay>(display);
}

void BuildRight(Node& body, WeaponWindow& window) {
  Node& right = Side(body, "Details", 1.0f, 0, kRightWidth);
  // Sized for five stat rows of 84 with four gaps of 8, 452 in all. Another stat, a taller row in
  // BuildStatsRow or a different column spacing means changing this sum.
  Node& stats = Place(right, "Stats", {0.5f, 0.0f}, {0, 0}, {kRightWidth, 5 * 84 + 4 * 8});
  Panel(stats);
  auto& column = Column(stats, 8);
  column.childAlignment = {0.5f, 0.5f};
  auto& display = right.AddComponent<WeaponStatsDisplay>();
  display.content = Ref<Node>(stats);
  display.weaponRowPrefab = World::FindTemplate("Windows/WeaponStatsRow");
  window.weaponStatsDisplay = Ref<WeaponStatsDisplay>(display);

  // Stands above the equip button: both hang from the bottom edge, and this one is raised by that
  // button's height plus a gap of 20.
  Node& levelUp = Place(right, "LevelUp", {0.5f, 1.0f}, {0, -(Theme::kTouchTarget + 20)},
                        {kRightWidth, Theme::kTouchTarget});
  auto& levelUpButton = Button(levelUp, "", Theme::ButtonLook::Quiet);
  Node& caption = *levelUp.Find("Label");
  // The wide right margin keeps the caption clear of the cost, which is a separate text at the
  // button's right end.
  caption.GetComponent<RectTransform>()->Stretch(24, 8, 230, 12);
  Caption(caption, "button_level_up", Theme::kTitle, Theme::kText, true).align = TextAlign::Left;
  Text& cost = Label(Place(levelUp, "Cost", {1.0f, 0.5f}, {-24, 0}, {210, 80}), "", Theme::kBody,
                     Theme::kText, TextAlign::Right);
  window.upgradeCostText = Ref<Text>(cost);
  window.upgradeButton = Ref<Engine::Button>(levelUpButton);
  levelUp.SetActive(false);

  Node& equip = Place(right, "Equip", {0.5f, 1.0f}, {0, 0}, {kRightWidth, Theme::kTouchTarget});
  auto& equipButton = Button(equip, "", Theme::ButtonLook::Primary);
  Caption(*equip.Find("Label"), "button_equip", Theme::kTitle, Theme::Rgb(0x1a1408), true);
  Bind(equipButton, window, &WeaponWindow::Equip);
  equip.AddComponent<Screens::TutorialTarget>().id = "Equip";
  window.equipButton = Ref<Engine::Button>(equipButton);
}

}  // namespace

// Builds the screen under the parent and returns its window with the root still switched off. The
// caller's maker decides which class is added, so a subclass gets the same layout and the same
// wiring.
WeaponWindow& BuildWeaponWindow(Node& parent, WindowMaker<WeaponWindow> make) {
  // The names must match those passed to FindTemplate below, in BuildMiddle and in BuildRight;
  // nothing but the text ties them together.
  World::RegisterTemplate("Windows/WeaponTierRow", &BuildTierRow);
  World::RegisterTemplate("Windows/WeaponRow", &BuildWeaponRow);
  World::RegisterTemplate("Windows/WeaponSeparator", &BuildSeparator);
  World::RegisterTemplate("Windows/WeaponStatsRow", &BuildStatsRow);
  World::RegisterTemplate("Windows/WeaponUpgradeRow", &BuildUpgradeRow);

  Node& root = ScreenCanvas(parent, "Weapon", 0);
  // Switched off before the window component is added, so the screen does not show while its
  // fields are still being filled.
  root.SetActive(false);
  auto& window = make(root);
  window.windowType = Presentation::Windows::WindowType::Weapon;
  window.canvas = Ref<Canvas>(*root.GetComponent<Canvas>());

  Node& frame = ScreenFrame(root);
  BuildHeader(frame, window);

  Node& body = Fill(frame, "Body", {0, 140, 0, 0});
  Node& tabs = Side(body, "Tiers", 0.0f, 0, kTabWidth);
  auto& tabColumn = Column(tabs, 16);
  tabColumn.childAlignment = {0.0f, 0.0f};
  window.tierContent = Ref<Node>(tabs);
  window.tierPrefab = World::FindTemplate("Windows/WeaponTierRow");

  // Placed after the tabs with a gap of 16, from 200 to 580. WeaponDisplay sits on the panel
  // itself, but its cells and separators go into the scrolled node inside.
  Node& list = Side(body, "Weapons", 0.0f, kTabWidth + 16, kListWidth);
  Panel(list);
  Node& rows = ScrollContent(Fill(list, "Scroll", {16, 16, 16, 16}), false, 16);
  auto& display = list.AddComponent<WeaponDisplay>();
  display.contentTab = Ref<Node>(rows);
  display.tabPrefab = World::FindTemplate("Windows/WeaponRow");
  display.separatorPrefab = World::FindTemplate("Windows/WeaponSeparator");
  window.weaponDisplay = Ref<WeaponDisplay>(display);

  BuildMiddle(body, window);
  BuildRight(body, window);
  return window;
}

}  // namespace Scenes
