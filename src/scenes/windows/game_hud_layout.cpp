/*
 * Builds the level HUD on a screen canvas: the mission tasks, the bomb clock, the settings button
 * and the status panel, all inside one safe area. Each build function places its nodes and stores
 * refs to the changing parts in the HUD component, which fills them in during play. Task rows are
 * not built here but registered as a template that the HUD receives. Graphics that are not meant
 * to be pressed give up their touches, so the level's controls beneath still get them.
 */
#include "scenes/windows/game_hud_layout.h"

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "presentation/widgets/safe_area.h"
#include "scenes/ui/vocabulary.h"
#include "screens/hud/mission_target_row.h"
#include "screens/tutorial/tutorial_target.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using Presentation::GameHUD::GameHud;
using Presentation::GameHUD::MissionTargetRow;
using Presentation::Windows::WindowType;

namespace {

// The key under which the row is registered and found again; both uses must agree.
const char* kRowTemplate = "Windows/MissionTargetRow";
constexpr float kMargin = 40.0f;
constexpr float kRowWidth = 620.0f;
constexpr float kRowHeight = 96.0f;
constexpr float kBarWidth = 340.0f;
constexpr float kBarHeight = 34.0f;

/// An image that leaves touches to the level's controls underneath.
Image& Quiet(Image& image) {
  image.raycastTarget = false;
  return image;
}

// Builds one task row on the node given to it. It runs as a template builder, so it uses nothing
// but its root and the constants above.
void BuildTargetRow(Node& root) {
  Sized(root, {kRowWidth, kRowHeight});
  auto& row = root.AddComponent<MissionTargetRow>();
  // The component keeps both picture names and all three colours so that it can change the row's
  // look later; the background below starts with the default picture.
  row.defaultSprite = "TaskBackground";
  row.alertSprite = "TaskBackgroundAlert";
  row.finishedColor = Theme::kSuccess;
  row.unfinishedColor = Theme::kText;
  row.alertColor = Theme::Rgb(0xff8a80);

  Image& background = Quiet(Block(root, Theme::kText));
  background.SetSliced(row.defaultSprite, 24);
  row.taskBackgroundImage = Ref<Image>(background);

  Node& icon = Place(root, "Icon", {0.0f, 0.5f}, {18, 0}, {68, 68});
  // The two states lie on top of each other in the icon's place, and the row holds a ref to each
  // so that it can switch between them.
  Node& unfinished = Fill(icon, "Unfinished");
  row.taskIconImage = Ref<Image>(Picture(unfinished, "TaskPackage"));
  row.contentUnfinished = Ref<Node>(unfinished);
  Node& finished = Fill(icon, "Finished");
  Picture(finished, "IconCheck");
  row.contentFinished = Ref<Node>(finished);

  // The text starts at 104: the icon ends at 18 + 68 = 86, and another 18 separates them.
  Node& info = Fill(root, "Info", {104, 6, 20, 6});
  Text& text = Label(info, "", Theme::kSmall + 2, Theme::kText, TextAlign::Left);
  text.wrap = true;
  row.targetInfoText = Ref<Text>(text);
}

void BuildTasks(GameHud& hud, Node& area) {
  // Room for three rows and the two gaps of 16 between them: 3 * 96 + 32 = 320.
  Node& tasks = Place(area, "Tasks", {0.0f, 0.0f}, {kMargin, kMargin}, {kRowWidth, 3 * kRowHeight + 32});
  tasks.AddComponent<::Screens::TutorialTarget>().id = "MissionTasks";
  auto& column = Column(tasks, 16);
  column.childAlignment = {0.0f, 0.0f};
  column.controlChildWidth = true;
  column.controlChildHeight = true;
  hud.missionTargetContent = Ref<Node>(tasks);
  // Finds the template only because BuildGameHud registers it before calling this function.
  hud.missionTargetRowPrefab = World::FindTemplate(kRowTemplate);

  // Stands 16 below the task area, which ends at 40 + 320 = 360, while this line starts at 40 +
  // 288 + 48 = 376.
  Node& zombies =
      Place(area, "ZombiesOnScene", {0.0f, 0.0f}, {kMargin, kMargin + 3 * kRowHeight + 48}, {kRowWidth, 40});
  hud.zombiesOnSceneText = Ref<Text>(Label(zombies, "", Theme::kSmall, Theme::kQuietText, TextAlign::Left));
}

void BuildBombClock(GameHud& hud, Node& area) {
  Node& panel = Panel(Place(area, "BombPanel", {0.5f, 0.0f}, {0, kMargin}, {300, 112}));
  Quiet(*panel.GetComponent<Image>());
  Picture(Place(panel, "Icon", {0.0f, 0.5f}, {22, 0}, {76, 76}), "IconBombClock");
  Node& timer = Place(panel, "Timer", {1.0f, 0.5f}, {-26, 0}, {170, 96});
  // Body type: the heading face has no small letters, and the unit reads as seconds.
  Text& label = Label(timer, "0s", Theme::kHeading, Theme::kDanger, TextAlign::Right);
  label.weight = FontWeight::Bold;
  hud.bombTimer = Ref<Text>(label);
  hud.bombPanel = Ref<Node>(panel);
  // Hidden from the start; the HUD holds a ref to the panel and can show it when it is needed.
  panel.SetActive(false);
}

void BuildSettings(GameHud& hud, Node& area) {
  Node& settings =
      Place(area, "Settings", {1.0f, 0.0f}, {-kMargin, kMargin}, {Theme::kTouchTarget, Theme::kTouchTarget});
  // This panel keeps its touches, unlike the others, because its image is the surface of the
  // button.
  Panel(settings);
  Picture(Fill(settings, "Icon", {20, 20, 20, 20}), "IconSettings");
  auto& button = settings.AddComponent<Engine::Button>();
  button.targetGraphic = Ref<Graphic>(*settings.GetComponent<Image>());
  // The click captures a ref, so a press does nothing if the HUD is already gone.
  Ref<GameHud> hudRef(hud);
  button.onClick.Subscribe(settings, [hudRef] {
    if (hudRef) hudRef->OpenSettings();
  });
}

// Lays out the panel from left to right by fixed offsets within its 880: health up to 460, the
// divider at 500, the weapon from 528 to 678 and the rounds from 702 to 852. Widening one part
// means moving its neighbours.
void BuildStatus(GameHud& hud, Node& area) {
  Node& status = Panel(Place(area, "Status", {0.5f, 1.0f}, {0, -32}, {880, 136}));
  Quiet(*status.GetComponent<Image>());

  // Health: the cross, the numbers over the bar.
  Picture(Place(status, "HealthIcon", {0.0f, 0.5f}, {28, 0}, {72, 72}), "IconHealth");
  Node& healthText = Place(status, "HealthText", {0.0f, 0.5f}, {120, -24}, {kBarWidth, 48});
  Text& health = Heading(healthText, "", Theme::kTitle);
  health.align = TextAlign::Left;
  hud.healthText = Ref<Text>(health);
  Node& bar = Place(status, "HealthBar", {0.0f, 0.5f}, {120, 26}, {kBarWidth, kBarHeight});
  Quiet(Block(bar, Theme::kText)).SetSliced("BarBackground", 16);
  hud.fillBarRectParent = Ref<RectTransform>(*bar.GetComponent<RectTransform>());
  // The fill starts as wide as the bar, so health looks full until the HUD first sets it. The HUD
  // gets both rects, the bar's as well as the fill's.
  Node& fill = Place(bar, "Fill", {0.0f, 0.5f}, {0, 0}, {kBarWidth, kBarHeight});
  Quiet(Block(fill, Theme::kText)).SetSliced("BarFill", 12);
  hud.fillBarRect = Ref<RectTransform>(*fill.GetComponent<RectTransform>());

  Block(Place(status, "Divider", {0.0f, 0.5f}, {500, 0}, {3, 96}), Theme::kPanelEdge).raycastTarget = false;

  // The weapon on its tier's colour with its level, then the rounds.
  Node& weapon = Place(status, "Weapon", {0.0f, 0.5f}, {528, 0}, {150, 108});
  Image& tier = Quiet(Block(weapon, Theme::kText));
  tier.SetSliced("TierBackgroundSmall1", 24);
  hud.weaponTierBackgroundImage = Ref<Image>(tier);
  hud.weaponImage = Ref<Image>(Picture(Fill(weapon, "Render", {6, 10, 6, 10}), "WeaponRender1"));
  // The badge hangs over the weapon's lower right corner, 14 to the right and 12 down.
  Node& level = Panel(Place(weapon, "Level", {1.0f, 1.0f}, {14, 12}, {52, 44}));
  Quiet(*level.GetComponent<Image>());
  Text& levelText = Heading(Fill(level, "Text", {2, 2, 2, 0}), "0", Theme::kSmall + 4);
  hud.weaponLevelText = Ref<Text>(levelText);

  // The three parts share 150: the current rounds take 0 to 84, the slash 84 to 94 and the total
  // 96 to 150. Right and left alignment keep the numbers close to the slash however many digits
  // they have.
  Node& rounds = Place(status, "Ammo", {1.0f, 0.5f}, {-28, 0}, {150, 110});
  Node& current = Place(rounds, "Current", {0.0f, 0.5f}, {0, 0}, {84, 100});
  Text& currentText = Heading(current, "0", Theme::kHeading + 8);
  currentText.align = TextAlign::Right;
  hud.ammoCurrentText = Ref<Text>(currentText);
  Node& total = Place(rounds, "Total", {1.0f, 0.5f}, {0, 12}, {54, 60});
  Text& totalText = Heading(total, "0", Theme::kTitle - 8);
  totalText.color = Theme::kQuietText;
  totalText.align = TextAlign::Left;
  hud.ammoTotalText = Ref<Text>(totalText);
  Node& slash = Place(rounds, "Slash", {0.0f, 0.5f}, {84, 12}, {10, 60});
  Heading(slash, "/", Theme::kTitle - 8).color = Theme::kQuietText;
}

}  // namespace

// The make argument adds the HUD component to the window node, so a caller can decide how it is
// created while the layout stays the same.
GameHud& BuildGameHud(Node& parent, WindowMaker<GameHud> make) {
  // Must come before BuildTasks, which looks this template up.
  World::RegisterTemplate(kRowTemplate, &BuildTargetRow);

  Node& window = ScreenCanvas(parent, "GameHud", 0);
  window.SetActive(false);
  auto& hud = make(window);
  hud.windowType = WindowType::GameHud;
  hud.canvas = Ref<Canvas>(*window.GetComponent<Canvas>());
  // The level stays in full view, the back key asks for the settings, and the currency bar steps aside.
  hud.SetUseBackgroundBlend(false);
  hud.backBehaviour = Presentation::Windows::WindowBackBehaviour::Custom;
  hud.hideableSignals = {Presentation::Hideables::HideableSignal::Currency};

  Node& area = Fill(window, "SafeArea");
  area.AddComponent<Presentation::Widgets::SafeArea>();
  BuildTasks(hud, area);
  BuildBombClock(hud, area);
  BuildSettings(hud, area);
  BuildStatus(hud, area);
  return hud;
}

}  // namespace Scenes
