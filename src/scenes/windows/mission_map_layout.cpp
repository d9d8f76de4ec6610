/*
 * Builds two windows, the town map and the mission briefing, as node trees whose parts are handed
 * to the window components through Ref fields. Pieces that are needed repeatedly, such as pins,
 * paths and rows, are registered as templates first and then looked up by name for the prefab
 * fields. BuildPin serves both windows: as a template with a button for the map, and as a still
 * picture inside the briefing. Each window's node is switched off before its component is added,
 * so the fields are filled while it is inactive.
 */
#include "scenes/windows/mission_map_layout.h"

#include <array>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/polyline.h"
#include "presentation/widgets/safe_area.h"
#include "presentation/widgets/title_desc_element.h"
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/screen_parts.h"
#include "screens/map/localized_caption.h"
#include "screens/tutorial/tutorial_target.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using Presentation::Windows::WindowType;
using Screens::MissionPin;
using Screens::MissionPinPos;

namespace {

// Each name is used twice, once to register a template and once to find it, so both sides must go
// through the same constant.
const char* kMainPin = "Windows/MainMissionPin";
const char* kSidePin = "Windows/SideMissionPin";
const char* kPath = "Windows/MissionPath";
const char* kGoalRow = "Windows/BriefingGoal";
const char* kRewardRow = "Windows/BriefingReward";

/// The map's side in canvas units; the picture is square.
constexpr float kMapSide = 740.0f;

/// The seven pin positions on the town's map (0..1 of the map, y down), in three staggered rows spaced so
/// that no pin, not even the main one, covers the title under a pin in the row above.
constexpr std::array<glm::vec2, 7> kPinPlaces{{{0.14f, 0.28f},
                                               {0.50f, 0.28f},
                                               {0.86f, 0.28f},
                                               {0.32f, 0.60f},
                                               {0.68f, 0.60f},
                                               {0.14f, 0.92f},
                                               {0.86f, 0.92f}}};

// The text itself is left empty and the string id goes into a LocalizedCaption on the node.
// Heading takes no colour, so the colour is set after either branch.
Text& Caption(Node& node, const std::string& id, float size, glm::vec4 colour, bool heading) {
  Text& text = heading ? Heading(node, "", size) : Label(node, "", size, colour);
  text.color = colour;
  node.AddComponent<Screens::LocalizedCaption>().localizationId = id;
  return text;
}

/// The pin's picture: the pin, the goal's badge in its well, the goal's title on a plate below the tip and
/// the hard label above. `size` is the pin's size; its pivot is the tip.
MissionPin& BuildPin(Node& root, glm::vec2 size, const char* sprite, bool withButton) {
  // A pin in the briefing arrives from Place with a rect already on it, so the rect is added only
  // where it is missing.
  auto& rect = root.GetOrAddComponent<RectTransform>();
  rect.sizeDelta = size;
  // The fraction counts downwards from the top: on the main pin, 192 high, the tip lies about 180
  // below the top edge. Putting the pivot there makes the pin's position the spot it points at,
  // whatever its size.
  rect.pivot = {0.5f, 154.0f / 164.0f};
  auto& pin = root.AddComponent<MissionPin>();

  Node& face = Fill(root, "Button");
  Image& image = Picture(face, sprite);
  pin.buttonRect = Ref<RectTransform>(*face.GetComponent<RectTransform>());
  if (withButton) {
    image.raycastTarget = true;
    auto& button = face.AddComponent<Engine::Button>();
    button.targetGraphic = Ref<Graphic>(image);
    pin.clickButton = Ref<Engine::Button>(button);
    // The handler holds a Ref and tests it at the press, so a press does nothing once the pin is
    // gone.
    Ref<MissionPin> pinRef(pin);
    button.onClick.Subscribe(face, [pinRef] {
      if (pinRef) pinRef->OpenMissionStartPopup();
    });
  }
  // Badge and icon scale with the pin's width. The main pin, 150 wide, gets a badge of 93 and an
  // icon of about 58; the side pin, 116 wide, gets about 72 and 45. Both are centred on the same
  // point, 62/164 of the way down the face.
  float well = size.x * 0.62f;
  Node& badge = Place(face, "Badge", {0.5f, 62.0f / 164.0f}, {0, 0}, {well, well});
  badge.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  pin.missionGoalBackground = Ref<Image>(Picture(badge, ""));
  Node& icon = Place(face, "Icon", {0.5f, 62.0f / 164.0f}, {0, 0}, {well * 0.62f, well * 0.62f});
  icon.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  pin.missionGoalIcon = Ref<Image>(Picture(icon, ""));

  Node& plate = Place(root, "Title", {0.5f, 1.0f}, {0, 2}, {262, 46});
  // With its pivot on its own top edge, the plate hangs below the pin's rectangle, from 2 to 48
  // units under it, instead of covering the tip.
  plate.GetComponent<RectTransform>()->pivot = {0.5f, 0.0f};
  Block(plate, Theme::Rgb(0x0c0f14, 0.86f)).raycastTarget = false;
  Text& title = Label(Fill(plate, "Text", {6, 3, 6, 3}), "", Theme::kSmall, Theme::kText);
  pin.stageText = Ref<Text>(title);

  // Above the pin's head, clear of its star.
  Node& hard = Place(root, "Hard", {0.5f, 0.0f}, {0, 2}, {150, 44});
  hard.GetComponent<RectTransform>()->pivot = {0.5f, 1.0f};
  Block(hard, Theme::kDanger).raycastTarget = false;
  Caption(Fill(hard, "Text", {6, 2, 6, 2}), "mission_hard", Theme::kSmall, Theme::kText, true);
  // The label starts hidden, and hardPanel is the handle through which it can be shown.
  hard.SetActive(false);
  pin.hardPanel = Ref<Node>(hard);

  // A tiny node on the same point as the root's pivot, so the tip has a rect of its own to read a
  // position from. The fraction has to change together with the pivot above.
  Node& target = Place(root, "Target", {0.5f, 154.0f / 164.0f}, {0, 0}, {2, 2});
  pin.pinTargetPos = Ref<RectTransform>(*target.GetComponent<RectTransform>());
  return pin;
}

// A template builder receives nothing but the root, so size, sprite and mission type are fixed
// here. The briefing calls BuildPin directly instead, with larger sizes and no button.
void BuildMainPin(Node& root) {
  BuildPin(root, {150, 192}, "PinMain", true).missionType = Screens::MissionType::Main;
}

void BuildSidePin(Node& root) {
  BuildPin(root, {116, 149}, "PinNormal", true).missionType = Screens::MissionType::Side;
}

void BuildPath(Node& root) {
  // The root covers its parent, so the line is drawn in the parent's area. Only the stroke is set
  // here, not the points; the dash pattern repeats every 34 units, 20 drawn and 14 open.
  root.AddComponent<RectTransform>().Stretch();
  auto& line = root.AddComponent<Polyline>();
  line.thickness = 7;
  line.dash = 20;
  line.gap = 14;
  line.color = Theme::Rgb(0xf2efe8, 0.9f);
}

void BuildGoalRow(Node& root) {
  auto& rect = root.AddComponent<RectTransform>();
  rect.sizeDelta = {740, 116};
  // The size is stated twice: in the rect, and as the preferred size for the column that lays the
  // rows out. Change both together.
  auto& layout = root.AddComponent<LayoutElement>();
  layout.preferredWidth = 740;
  layout.preferredHeight = 116;
  Picture(root, "PanelInset", false).type = ImageType::Sliced;
  // Slicing keeps a border of 20 on all four sides unstretched, so the corners hold their shape in
  // a wide row.
  root.GetComponent<Image>()->border = glm::vec4(20);
  auto& element = root.AddComponent<Presentation::Widgets::TitleDescElement>();
  // The right inset of 170 keeps the title off the amount, which takes 154 from the right edge
  // (130 wide, 24 in), leaving a gap of 16.
  Text& title =
      Label(Fill(root, "Title", {28, 10, 170, 10}), "", Theme::kBody, Theme::kText, TextAlign::Left);
  element.titleText = Ref<Text>(title);
  Node& amount = Place(root, "Amount", {1.0f, 0.5f}, {-24, 0}, {130, 88});
  Text& amountText = Heading(amount, "", Theme::kHeading);
  amountText.color = Theme::kPrimary;
  element.descriptionText = Ref<Text>(amountText);
}

void BuildRewardRow(Node& root) {
  Parts::RewardRow(root, {200, 96}, 80, Theme::kTitle, true);
}

// The picture is both the face that takes the press and the graphic that shows the button's state.
// No click sound is added here, unlike in the menu's icon button.
Engine::Button& IconButton(Node& node, const char* sprite) {
  Image& face = Picture(node, sprite);
  face.raycastTarget = true;
  auto& button = node.AddComponent<Engine::Button>();
  button.targetGraphic = Ref<Graphic>(face);
  return button;
}

/// One display of the briefing: the pin at the left; title, goal, rewards, cost and play at the right.
Screens::MissionStartDisplay& BuildDisplay(Node& panel, const std::string& name, Screens::MissionType type,
                                           const std::string& playName,
                                           WindowMaker<Screens::MissionStartDisplay> make) {
  Node& node = Fill(panel, name);
  // The component comes from the maker passed in, so the main mission can have a different one
  // from the side mission, which uses the plain MakeComponent.
  auto& display = make(node);
  display.missionType = type;
  bool main = type == Screens::MissionType::Main;

  // Anchored at the panel's top left, each offset is the element's top-left corner.
  glm::vec2 pinSize = main ? glm::vec2{250, 320} : glm::vec2{210, 269};
  Node& pinArea = Place(node, "Pin", {0.0f, 0.0f}, {105, 150}, {310, 400});
  // The size given here does not matter, because BuildPin sets the rect's size to `pinSize`.
  Node& pinNode = Place(pinArea, "MissionPin", {0.5f, 0.5f}, {0, 0}, {0, 0});
  display.missionPin = Ref<MissionPin>(BuildPin(pinNode, pinSize, main ? "PinMain" : "PinNormal", false));
  // This must follow BuildPin, which puts the pivot on the tip. Left there, the tip would sit in
  // the middle of the area and the main pin, 320 high, would stand about 140 units too high.
  pinNode.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
  // Inside the briefing the goal's title is the heading; the pin shows only its badge.
  pinNode.Find("Title")->SetActive(false);
  Caption(Place(node, "Kind", {0.0f, 0.0f}, {30, 70}, {460, 60}), main ? "briefing_main" : "briefing_side",
          Theme::kTitle, main ? Theme::kPrimary : Theme::kQuietText, true);

  // The column runs from 560 to 1300 in a panel 1360 wide, so it ends 60 from the right edge, in
  // line with the play button. The title is narrower and stops at 1180, leaving the corner to the
  // close button.
  constexpr float kColumn = 560.0f;
  constexpr float kColumnWidth = 740.0f;
  Node& title = Place(node, "Title", {0.0f, 0.0f}, {kColumn, 66}, {620, 96});
  Text& titleText = Heading(title, "", Theme::kHeading + 8);
  titleText.align = TextAlign::Left;
  display.missionTitleText = Ref<Text>(titleText);

  Caption(Place(node, "ObjectiveLabel", {0.0f, 0.0f}, {kColumn, 186}, {kColumnWidth, 44}),
          "briefing_objective", Theme::kSmall, Theme::kQuietText, false)
      .align = TextAlign::Left;
  // The area is as high as one goal row: it starts at 236 and ends at 352, 30 above the rewards
  // label. Rows start at the top left and continue downwards.
  Node& objectives = Place(node, "Objectives", {0.0f, 0.0f}, {kColumn, 236}, {kColumnWidth, 116});
  Column(objectives, 12).childAlignment = {0.0f, 0.0f};
  display.objectivesContent = Ref<Node>(objectives);

  Caption(Place(node, "RewardsLabel", {0.0f, 0.0f}, {kColumn, 382}, {kColumnWidth, 44}), "briefing_rewards",
          Theme::kSmall, Theme::kQuietText, false)
      .align = TextAlign::Left;
  Node& rewards = Place(node, "Rewards", {0.0f, 0.0f}, {kColumn, 432}, {kColumnWidth, 96});
  auto& row = Row(rewards, 24);
  row.childAlignment = {0.0f, 0.5f};
  display.rewardsContent = Ref<Node>(rewards);

  // The cost beside the play button, both along the panel's bottom edge.
  Node& cost = Place(node, "FuelCost", {1.0f, 1.0f}, {-470, -64}, {220, Theme::kTouchTarget});
  Block(cost, Theme::Rgb(0x0c0f14, 0.7f)).raycastTarget = false;
  Picture(Place(cost, "Icon", {0.0f, 0.5f}, {24, 0}, {72, 72}), "CurrencyFuel");
  Text& costText = Heading(Place(cost, "Amount", {0.0f, 0.5f}, {112, 0}, {96, 80}), "", Theme::kTitle);
  costText.align = TextAlign::Left;
  display.fuelCostPanel = Ref<Node>(cost);
  display.fuelCostText = Ref<Text>(costText);

  Node& play = Place(node, playName, {1.0f, 1.0f}, {-60, -64}, {380, Theme::kTouchTarget});
  Ref<Screens::MissionStartDisplay> displayRef(display);
  auto& button = Button(play, "", Theme::ButtonLook::Primary, [displayRef] {
    if (displayRef) displayRef->PlayMission();
  });
  // The button is created without text, and its "Label" child then gets the caption's id. The
  // lookup is dereferenced at once, so it depends on Button having made a child of that name.
  Node& label = *play.Find("Label");
  label.AddComponent<Screens::LocalizedCaption>().localizationId = "briefing_play";
  // The tutorial points at the main mission's play button.
  if (main) play.AddComponent<Screens::TutorialTarget>().id = "MissionMainPlay";
  display.startMissionButton = Ref<Engine::Button>(button);

  // BuildMissionStartPopup registers both row templates before it builds a display; the lookups
  // here rely on that order.
  display.titleLabelPanelPrefab = World::FindTemplate(kGoalRow);
  display.rewardsPrefab = World::FindTemplate(kRewardRow);
  node.SetActive(false);
  return display;
}

}  // namespace

Screens::MissionSelectWindow& BuildMissionSelect(Node& parent,
                                                 WindowMaker<Screens::MissionSelectWindow> make) {
  // The templates have to be registered before the FindTemplate calls below, which fill the
  // window's prefab fields.
  World::RegisterTemplate(kMainPin, &BuildMainPin);
  World::RegisterTemplate(kSidePin, &BuildSidePin);
  World::RegisterTemplate(kPath, &BuildPath);

  Node& node = ScreenCanvas(parent, "MissionSelect", 0);
  node.SetActive(false);
  auto& window = make(node);
  window.windowType = WindowType::MissionSelect;
  window.canvas = Ref<Canvas>(*node.GetComponent<Canvas>());
  window.mainMissionPinPrefab = World::FindTemplate(kMainPin);
  window.sideMissionPinPrefab = World::FindTemplate(kSidePin);
  window.pathPrefab = World::FindTemplate(kPath);

  // The map covers the menu: a dark table with the town's map on it.
  Block(Fill(node, "Backdrop"), Theme::Rgb(0x0e1116)).raycastTarget = true;
  // Same anchor and offset as the map but 40 larger, so a rim of 20 shows on every side. Move the
  // two together.
  Node& frame = Panel(Place(node, "Frame", {0.5f, 0.5f}, {0, 54}, {kMapSide + 40, kMapSide + 40}));
  frame.GetComponent<Image>()->raycastTarget = false;
  Node& map = Place(node, "Map", {0.5f, 0.5f}, {0, 54}, {kMapSide, kMapSide});
  Image& town = Picture(map, "MapTown", false);
  town.color = Theme::Rgb(0xd8d2c4);

  Node& places = Fill(map, "Places");
  for (size_t i = 0; i < kPinPlaces.size(); ++i) {
    // Ids start at 1 while the array starts at 0, so pinPoints[0] holds id 1 and the last holds id
    // 7. Reordering kPinPlaces therefore moves the ids to other spots.
    int id = static_cast<int>(i) + 1;
    // The pin place is used directly as the anchor: {0.50, 0.28} on a map of 740 lies 370 from the
    // left and about 207 from the top. A change of kMapSide moves the places along with the map.
    Node& place = Place(places, "Pin_" + std::to_string(id), kPinPlaces[i], {0, 0}, {120, 60});
    place.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    auto& position = place.AddComponent<MissionPinPos>();
    position.pinId = id;
    // The marker of the position played last: a ring on the ground under the pin's tip.
    Picture(place, "MapLastPlayed", true);
    window.pinPoints.emplace_back(position);
  }
  // Lines and pins get a container each, both filling the map, so they share its coordinates and
  // can be filled separately.
  window.linesContent = Ref<Node>(Fill(map, "Lines"));
  window.pinContent = Ref<Node>(Fill(map, "Pins"));

  // Beside the map: which pin is which.
  Node& legend = Panel(Place(node, "Legend", {1.0f, 0.5f}, {-48, 54}, {320, 250}));
  legend.GetComponent<Image>()->raycastTarget = false;
  struct Entry {
    const char* sprite;
    const char* caption;
    float top;
    glm::vec2 size;
  };
  for (const Entry& entry : {Entry{"PinMain", "briefing_main", 24, {70, 90}},
                             Entry{"PinNormal", "briefing_side", 136, {62, 80}}}) {
    // The string id also names the nodes, with "Pin" added for the picture. The first picture
    // spans 24 to 114 and the second 136 to 216, within the legend's height of 250.
    std::string name = entry.caption;
    Picture(Place(legend, name + "Pin", {0.0f, 0.0f}, {32, entry.top}, entry.size), entry.sprite);
    Caption(Place(legend, name, {0.0f, 0.0f}, {122, entry.top + 16}, {180, 60}), entry.caption, Theme::kBody,
            Theme::kText, false)
        .align = TextAlign::Left;
  }

  // Only the title and the back button go into the safe area; the map and the legend are placed
  // against the whole canvas.
  Node& safe = Fill(node, "Safe");
  safe.AddComponent<Presentation::Widgets::SafeArea>();
  Caption(Place(safe, "Title", {0.5f, 0.0f}, {0, 86}, {700, 90}), "map_title", Theme::kHeading, Theme::kText,
          true);
  Node& back = Place(safe, "Back", {0.0f, 0.0f}, {100, 86}, {Theme::kTouchTarget, Theme::kTouchTarget});
  Ref<Screens::MissionSelectWindow> windowRef(window);
  IconButton(back, "IconBack").onClick.Subscribe(back, [windowRef] {
    if (windowRef) windowRef->Close();
  });
  return window;
}

Screens::MissionStartPopup& BuildMissionStartPopup(Node& parent, WindowMaker<Screens::MissionStartPopup> make,
                                                   WindowMaker<Screens::MissionStartDisplay> makeMain) {
  World::RegisterTemplate(kGoalRow, &BuildGoalRow);
  World::RegisterTemplate(kRewardRow, &BuildRewardRow);

  Node& node = ScreenCanvas(parent, "MissionStartPopup", 0);
  node.SetActive(false);
  auto& popup = make(node);
  popup.windowType = WindowType::MissionStartPopup;
  popup.canvas = Ref<Canvas>(*node.GetComponent<Canvas>());

  Node& panel = Panel(Place(node, "Panel", {0.5f, 0.5f}, {0, 0}, {1360, 800}));
  // Both displays fill the same panel and would overlap if shown together. BuildDisplay leaves
  // each one switched off, so opening the popup has to activate the one that is wanted.
  popup.mainMissionStartDisplay = Ref<Screens::MissionStartDisplay>(
      BuildDisplay(panel, "Main", Screens::MissionType::Main, "MissionMainPlay", makeMain));
  popup.sideMissionStartDisplay = Ref<Screens::MissionStartDisplay>(BuildDisplay(
      panel, "Side", Screens::MissionType::Side, "Play", &MakeComponent<Screens::MissionStartDisplay>));

  // The button belongs to the panel and not to a display, so it serves both missions.
  Node& close = Place(panel, "Close", {1.0f, 0.0f}, {-70, 70}, {Theme::kTouchTarget, Theme::kTouchTarget});
  Ref<Screens::MissionStartPopup> popupRef(popup);
  IconButton(close, "IconClose").onClick.Subscribe(close, [popupRef] {
    if (popupRef) popupRef->Close();
  });
  return popup;
}

}  // namespace Scenes
