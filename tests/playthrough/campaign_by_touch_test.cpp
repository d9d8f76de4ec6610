// The whole road of main missions played by touch from a fresh start: between missions the player spends what
// the missions paid in the workshop, and when the tank is empty puts the phone down until it has refilled.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "libs/localization/localization_manager.h"
#include "playthrough/touch_player.h"
#include "screens/workshop/weapon_rows.h"
#include "screens/workshop/weapon_stats.h"
#include "screens/workshop/weapon_upgrades.h"
#include "screens/workshop/weapon_window.h"
#include "support/log_capture.h"

using namespace TouchPlaying;

namespace {

using Presentation::Core::Missions::MissionGoal;

/// Whether a button is shown and can be pressed, as a player sees it: present and not greyed out.
bool Pressable(const Engine::Ref<Engine::Button>& button) {
  return button && button->GetNode().IsActiveInHierarchy() && button->interactable;
}
bool Shown(const Engine::Ref<Engine::Node>& node) {
  return node && node->IsActiveInHierarchy();
}

/// The first active node named `name` inside `root`, or null.
Engine::Node* Named(Engine::Node& root, const std::string& name) {
  if (!root.IsActiveInHierarchy()) return nullptr;
  if (root.GetName() == name) return &root;
  for (Engine::Node* child : root.GetChildren())
    if (Engine::Node* found = Named(*child, name)) return found;
  return nullptr;
}

/// A player on the campaign: keeps count of what happened on the way.
class CampaignPlayer : public TouchPlayer {
 public:
  using TouchPlayer::TouchPlayer;

  int lowestHealth = 1 << 30;
  int fullHealth = 0;
  int deaths = 0;
  int fuelWaits = 0;
  std::vector<std::string> bought;

  /// Taps `node` where it is on the screen.
  void Press(Engine::Node& node) {
    game->Tap(game->ScreenCentre(node));
    Calm();
  }

  /// From the main menu into the level of the main mission; when the tank is empty, waits by the briefing
  /// until it has refilled.
  bool EnterMainMission() {
    if (!IsOpen(WindowType::MainMenu)) return Stuck("the main menu");
    Press(Target("Windows/MainMenu", "Play"));
    if (!IsOpen(WindowType::MissionSelect)) return Stuck("the map");
    game->Tap("Windows/MissionSelect/Map/Pins/MainMission" +
              std::to_string(MissionsManager::Instance()->MainMissionModel()->missionState->missionId) +
              "/Button");
    Calm();
    if (!IsOpen(WindowType::MissionStartPopup)) return Stuck("the briefing");
    for (int attempt = 0; attempt < 4; ++attempt) {
      game->Tap(game->ScreenCentre(Target("Windows/MissionStartPopup", "MissionMainPlay")));
      game->RunUntil(
          [] {
            return (Character::Instance->Get() != nullptr && IsOpen(WindowType::GameHud)) ||
                   IsOpen(WindowType::OutOfFuelPopup);
          },
          20);
      if (!IsOpen(WindowType::OutOfFuelPopup)) break;
      // No ad for fuel: the popup is closed and the phone put aside for an hour.
      Calm();
      Press(*Named(game->Get("Windows/OutOfFuelPopup"), "Close"));
      ++fuelWaits;
      PutDown(60);
    }
    if (!Character::Instance->Get() || !IsOpen(WindowType::GameHud)) return Stuck("the level");
    game->Wait(1.0);
    Calibrate();
    return true;
  }

  /// Plays the level the player stands in until the mission is won or lost.
  bool PlayToTheEnd(double seconds = 480) {
    auto goal = MissionsManager::Instance()->MainMissionModel()->GetMissionGoals().missionGoal;
    const bool shoot = goal == MissionGoal::Destroy;
    if (shoot) HoldFire(true);
    auto over = [this] {
      if (Character* player = Character::Instance->Get())
        lowestHealth = std::min(lowestHealth, player->PlayerHealth), fullHealth = player->MaxHealth();
      return IsOpen(WindowType::MissionWinPopup) || IsOpen(WindowType::MissionLosePopup);
    };
    Play(over, 1.5f, 0.3f, seconds, goal == MissionGoal::Kill);
    if (shoot) HoldFire(false);
    Calm();
    return IsOpen(WindowType::MissionWinPopup);
  }

  /// Eyes on the sky, so that the crosshair finds no zombie, and straight into their arms until the lose
  /// popup opens.
  bool WalkIntoTheirArms() {
    Swipe(0, 80);
    const glm::vec2 thumb = game->ScreenCentre(game->Get(kStick));
    game->Down(thumb, 0);
    game->Move(thumb + glm::vec2(0, -100), 0);
    for (double t = 0; t < 300 && !IsOpen(WindowType::MissionLosePopup); t += 0.1) {
      const glm::vec3 eye = Player().GetCameraWorld()->GetNode().GetPosition();
      if (Engine::Node* zombie = NearestZombie(eye)) {
        // Along the walkable way to it, as in the level's own play.
        glm::vec3 to = zombie->GetPosition() - eye;
        if (auto* mesh = Engine::NavigationWorld::CurrentMesh())
          for (glm::vec3 corner : mesh->FindPath(Player().GetNode().GetPosition(), zombie->GetPosition())) {
            to = corner - eye;
            if (glm::length(glm::vec2(to.x, to.z)) > 1.0f) break;
          }
        const float yaw =
            std::remainder(glm::degrees(std::atan2(to.x, to.z)) - Player().cameraLook->Yaw(), 360.0f);
        if (std::abs(yaw) > 2) Swipe(yaw, 0);
      }
      game->Wait(0.1);
    }
    game->Up(thumb + glm::vec2(0, -100), 0);
    LiftThumb();
    Calm();
    return IsOpen(WindowType::MissionLosePopup);
  }

  /// Picks up the bomb kit, then keeps away from the bomb, shooting what comes, until its clock runs out.
  bool LetTheBombGoOff() {
    auto kitTaken = [this] {
      Engine::Node* target = MarkerTarget();
      return target && target->GetName().rfind("BombKit", 0) != 0;
    };
    if (!Play(kitTaken, 1.5f, 0.3f, 120)) return false;
    const bool won =
        Play([] { return IsOpen(WindowType::MissionLosePopup) || IsOpen(WindowType::MissionWinPopup); }, 40,
             0.3f, 400, true);
    Calm();
    return won && IsOpen(WindowType::MissionLosePopup) && Character::Instance->Get() &&
           Player().PlayerHealth > 0;
  }

  /// Plays the main mission from the menu to its win and back to the menu, retrying after a loss.
  /// With `loseFirst` the first attempt is lost on purpose: by the bomb's clock on a Bomb mission, by the
  /// zombies' bites on any other.
  bool WinMainMission(bool loseFirst = false) {
    if (!EnterMainMission()) return false;
    if (loseFirst) {
      const bool bomb =
          MissionsManager::Instance()->MainMissionModel()->GetMissionGoals().missionGoal == MissionGoal::Bomb;
      bool lost = bomb ? LetTheBombGoOff() : WalkIntoTheirArms();
      // Waiting out the clock among the zombies may end in a death first: then it is tried again.
      for (int again = 0; bomb && !lost && again < 3 && IsOpen(WindowType::MissionLosePopup); ++again) {
        game->Tap("Windows/MissionLosePopup/Panel/Actions/Retry");
        Calm();
        lost = LetTheBombGoOff();
      }
      if (!lost) return Stuck(bomb ? "the lose popup of a bomb gone off" : "the lose popup of a death");
      game->Tap("Windows/MissionLosePopup/Panel/Actions/Retry");
      Calm();
      if (IsOpen(WindowType::MissionLosePopup) || !Character::Instance->Get()) return Stuck("the retry");
      EXPECT_EQ(Player().PlayerHealth, Player().MaxHealth());
    }
    for (int attempt = 0; attempt < 4; ++attempt) {
      if (PlayToTheEnd()) break;
      if (!IsOpen(WindowType::MissionLosePopup)) return Stuck("the win or the lose popup");
      ++deaths;
      game->Tap("Windows/MissionLosePopup/Panel/Actions/Retry");
      Calm();
    }
    if (!IsOpen(WindowType::MissionWinPopup)) return Stuck("the win popup after four tries");
    game->Tap("Windows/MissionWinPopup/Panel/Actions/Collect");
    if (!game->RunUntil([] { return IsOpen(WindowType::MainMenu); }, 20)) return Stuck("the main menu");
    Calm();
    return true;
  }

  /// What the stats panel shows of the selected weapon: damage times shots a minute.
  float ShownFirepower(Engine::Node& window) {
    auto value = [&](const char* stat) {
      Engine::Node* row = Named(window, stat);
      auto* stats = row ? row->GetComponent<Screens::Workshop::WeaponStatsRow>() : nullptr;
      return stats && stats->baseValueText ? std::stof(stats->baseValueText->text) : 0.0f;
    };
    return value("Damage") * value("FireRate");
  }

  /// The workshop: looks at every weapon it may choose, buys the one with the most firepower when the coins
  /// pay for it and saves up for it otherwise, equips the best one owned, buys every stat upgrade the
  /// resources pay for and, once all four are bought, levels the weapon up.
  void VisitWorkshop() {
    using namespace Screens::Workshop;
    Press(Target("Windows/MainMenu", "Workshop"));
    if (!IsOpen(WindowType::Weapon)) {
      Stuck("the workshop");
      return;
    }
    Engine::Node& window = game->Get("Windows/Weapon");
    auto& weaponWindow = *window.GetComponent<WeaponWindow>();
    struct Choice {
      size_t tab = 0, row = 0;
      float firepower = -1;
    } bestOwned, bestShop;
    const auto tabs = window.GetComponentsInChildren<WeaponTierRow>();
    auto rowsOf = [&](size_t tab) {
      Press(tabs[tab]->tierButton->GetNode());
      return window.GetComponentsInChildren<WeaponRow>();
    };
    for (size_t tab = 0; tab < tabs.size(); ++tab) {
      if (!Pressable(tabs[tab]->tierButton)) continue;  // locked
      auto rows = rowsOf(tab);
      for (size_t i = 0; i < rows.size(); ++i) {
        if (!Pressable(rows[i]->selectButton)) continue;
        Press(rows[i]->selectButton->GetNode());
        const float firepower = ShownFirepower(window);
        const bool forSale = rows[i]->buyButton && rows[i]->buyButton->GetNode().IsActiveInHierarchy();
        Choice& best = forSale ? bestShop : bestOwned;
        if (firepower > best.firepower) best = {tab, i, firepower};
      }
    }
    bool savingUp = false;
    if (bestShop.firepower > bestOwned.firepower) {
      auto rows = rowsOf(bestShop.tab);
      WeaponRow& row = *rows[bestShop.row];
      if (Pressable(row.buyButton)) {
        Press(row.buyButton->GetNode());
        bought.push_back(row.GetNode().GetName());
        bestOwned = bestShop;
      } else {
        savingUp = true;
      }
    }
    if (bestOwned.firepower < 0) {
      Stuck("a weapon of the player's own");
      return;
    }
    auto rows = rowsOf(bestOwned.tab);
    Press(rows[bestOwned.row]->selectButton->GetNode());
    if (!Shown(weaponWindow.equippedPanel)) Press(weaponWindow.equipButton->GetNode());
    for (int level = 0; level < 4; ++level) {
      for (size_t cell = 0;; ++cell) {
        auto upgrades = window.GetComponentsInChildren<WeaponUpgradeRow>();
        if (cell >= upgrades.size()) break;
        WeaponUpgradeRow& upgrade = *upgrades[cell];
        if (Shown(upgrade.boughtImage) || !Pressable(upgrade.selectButton)) continue;
        Press(upgrade.selectButton->GetNode());
        WeaponUpgradeSelection& panel = *upgrade.selectionPanel;
        if (Pressable(panel.buyButton)) {
          Press(panel.buyButton->GetNode());
          bought.push_back("stat upgrade");
        } else {
          Press(upgrade.selectButton->GetNode());  // closes the panel again
        }
      }
      if (savingUp || !Pressable(weaponWindow.upgradeButton)) break;
      Press(weaponWindow.upgradeButton->GetNode());
      bought.push_back("level");
    }
    Press(Target("Windows/Weapon", "WeaponClose"));
  }
};

TEST(CampaignByTouch, EveryStageIsWonWithWhatTheMissionsPayUntilTheRoadIsClosed) {
  LogCapture log;
  CampaignPlayer player;
  ASSERT_TRUE(player.started);
  player.backAwayWithin = 7;
  player.standOff = 17;  // out of reach of the throwers
  int stages = 0;
  auto missions = MissionsManager::Instance();
  while (missions->MainMissionModel()->GetMissionGoals().missionGoal != MissionGoal::ComingSoon &&
         stages < 25) {
    SCOPED_TRACE("stage " + std::to_string(stages + 1));
    ASSERT_TRUE(player.WinMainMission());
    ++stages;
    player.VisitWorkshop();
  }
  EXPECT_EQ(stages, 20);
  EXPECT_LT(player.lowestHealth, player.fullHealth) << "the zombies never hurt the player";
  EXPECT_GE(player.bought.size(), 3u) << "weapons bought or levelled up on the way";
  // The map's main pin now says the road goes on soon.
  player.Press(player.Target("Windows/MainMenu", "Play"));
  ASSERT_TRUE(IsOpen(WindowType::MissionSelect));
  Engine::Node& pin = player.game->Get("Windows/MissionSelect/Map/Pins/MainMission21");
  bool comingSoon = false;
  for (auto* text : pin.GetComponentsInChildren<Engine::Text>())
    comingSoon = comingSoon ||
                 text->text == Ulvex::Localization::LocalizationManager::GetText("mission_coming_soon_title");
  EXPECT_TRUE(comingSoon);
  for (const auto& line : log.lines) EXPECT_LT(line.level, Engine::LogLevel::Error) << line.text;
}

TEST(CampaignByTouch, EachGoalIsStillWonAfterALossAndABombsClockLosesTheMission) {
  LogCapture log;
  CampaignPlayer player;
  ASSERT_TRUE(player.started);
  player.backAwayWithin = 7;
  player.standOff = 17;
  auto missions = MissionsManager::Instance();
  // The first five stages ask for each kind of goal in turn; each is lost once, retried and won.
  for (MissionGoal goal :
       {MissionGoal::Find, MissionGoal::Destroy, MissionGoal::Kill, MissionGoal::Hack, MissionGoal::Bomb}) {
    SCOPED_TRACE(Engine::EnumName(goal));
    ASSERT_EQ(missions->MainMissionModel()->GetMissionGoals().missionGoal, goal);
    ASSERT_TRUE(player.WinMainMission(true));
    player.VisitWorkshop();
  }
  EXPECT_EQ(player.deaths, 0) << "no attempt after a retry was lost";
  for (const auto& line : log.lines) EXPECT_LT(line.level, Engine::LogLevel::Error) << line.text;
}

/// Plays the first two stages with a workshop visit after each, and returns every file the game left in
/// its data folder, by name.
std::map<std::string, std::string> PlayTheFirstStages(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    CampaignPlayer player(true, 7, folder);
    EXPECT_TRUE(player.started);
    player.backAwayWithin = 7;
    player.standOff = 17;
    for (int stage = 0; stage < 2; ++stage) {
      EXPECT_TRUE(player.WinMainMission());
      player.VisitWorkshop();
    }
    player.game->Wait(3);  // past the delay of a requested save
  }
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

TEST(CampaignByTouch, TwoRunsWithOneSeedEndInTheSameSaveDocument) {
  const std::filesystem::path folder = FreshDataFolder();
  const auto first = PlayTheFirstStages(folder / "first");
  const auto second = PlayTheFirstStages(folder / "second");
  ASSERT_FALSE(first.empty());
  for (const auto& [name, text] : first) {
    ASSERT_TRUE(second.contains(name)) << name;
    EXPECT_EQ(text, second.at(name)) << name;
  }
  EXPECT_EQ(first.size(), second.size());
}

}  // namespace
