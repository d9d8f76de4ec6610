/*
 * Checks that the in-game HUD shows health, tasks, the bomb clock and the weapon as the level
 * reports them. Most tests use the Hud fixture, which starts the game and adds a small level made
 * by hand; they set controller fields or invoke the static actions themselves and then read the
 * HUD's nodes. The HUD listens to those actions only between opening and closing, so OpenHud has
 * to come before an Invoke. The last suite starts the real main mission and compares the HUD with
 * its character and weapon.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/player/weapon.h"
#include "screens/hud/game_hud.h"
#include "screens/hud/mission_target_row.h"
#include "screens/hud_fixture.h"
#include "screens/settings/settings_popup.h"
#include "state/content/content_constants.h"

using namespace ScreenTesting;
using Goal = Presentation::Core::Missions::MissionGoal;
using Presentation::GameHUD::GameHud;
using Presentation::GameHUD::MissionTargetRow;
using State::Game::GameplayManager;

namespace {

constexpr const char* kHud = "Windows/GameHud";

// The order of the members matters: level is built from run, so run must be declared first. The
// references in level are valid only as long as its root node lives.
class Hud : public ::testing::Test {
 protected:
  RunningGame run;
  RunningGame::Level level = run.MakeLevel();

  // The cast is unchecked and relies on the manager holding a GameHud under this type. It also
  // works after the window has closed, which the subscription test uses to read the old text.
  GameHud& TheHud() { return static_cast<GameHud&>(run.Windows().GetReferencedWindow(WindowType::GameHud)); }
  /// The character spawns: it opens the HUD with itself.
  void OpenHud() {
    auto data = std::make_shared<GameHud::Data>();
    // Handed over as a Ref, which tests false once the character's node is destroyed, so the HUD
    // can tell that the level has gone.
    data->character = Engine::Ref<Cordon::Character>(level.character);
    run.Open(WindowType::GameHud, data);
  }
  static int MaxHealth() { return Content::Player::ContentPlayer::Instance().playerHealth; }
  // The bar is drawn by its width: maxWidth is full health and 0 is none.
  float FillWidth() { return TheHud().fillBarRect->sizeDelta.x; }
  std::string Text(const std::string& path) {
    return run.game.Component<Engine::Text>(std::string(kHud) + "/SafeArea/" + path).text;
  }
  // Looked up afresh on each call because a task change replaces the rows; a row kept from before
  // the change must not be used after it.
  std::vector<Engine::Node*> Rows() {
    return run.game.Get(std::string(kHud) + "/SafeArea/Tasks").GetChildren();
  }
  MissionTargetRow& Row(size_t index) { return *Rows().at(index)->GetComponent<MissionTargetRow>(); }
  Engine::Node& BombPanel() { return *TheHud().bombPanel; }
};

}  // namespace

TEST_F(Hud, OpensWithTheCharactersHealthAndTheMissionsTasks) {
  // Halved as a whole number, as in the expected text: a maximum of 75 would give 37 and "37 /
  // 75".
  level.character.PlayerHealth = MaxHealth() / 2;
  level.missions.missionTasks = {
      Task(1, Goal::Find, InteractionTypes::Package, "task_find_package"),
      Task(2, Goal::Find, InteractionTypes::DeployPackagePlace, "task_deliver_package")};
  level.missions.currentTask = level.missions.missionTasks[0];
  OpenHud();

  // Guards the division below. There the width is multiplied before it is divided, so the fraction
  // is not cut to 0 by whole-number division.
  ASSERT_GT(MaxHealth(), 0);
  EXPECT_EQ(Text("Status/HealthText"), std::to_string(MaxHealth() / 2) + " / " + std::to_string(MaxHealth()));
  EXPECT_NEAR(FillWidth(), TheHud().maxWidth * (MaxHealth() / 2) / MaxHealth(), 0.5f);
  ASSERT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Rows()[0]->GetName(), "Task_Find");
  // No ChangeTaskAction has been raised yet, and the counters read 0 / 0.
  EXPECT_EQ(Row(0).targetInfoText->text, "Find the package 0 / 0");
  EXPECT_EQ(Row(1).targetInfoText->text, "Deliver the package 0 / 0");
  EXPECT_FALSE(BombPanel().IsActiveSelf());
  EXPECT_TRUE(run.Windows().BlockCount(Presentation::Hideables::HideableSignal::Currency) > 0)
      << "the currency bar steps aside";
}

// The bar is clamped to its frame both ways; the numbers are whole points.
TEST_F(Hud, TheHealthBarFollowsTheCharactersHealthWithinItsFrame) {
  OpenHud();
  struct Case {
    float health;
    float fraction;
    std::string shown;
  };
  int max = MaxHealth();
  // The action carries the health that is left, not the damage done. The bar is limited at both
  // ends but the number only at the bottom: with a maximum of 90, -30 shows "0 / 90" on an empty
  // bar and 180 shows "180 / 90" on a full one. Fractions are cut off, so a quarter, 22.5, reads
  // 22.
  for (const Case& c : {Case{0.0f, 0.0f, "0"}, Case{static_cast<float>(max), 1.0f, std::to_string(max)},
                        Case{max / 4.0f, 0.25f, std::to_string(static_cast<int>(max / 4.0f))},
                        Case{-30.0f, 0.0f, "0"}, Case{max * 2.0f, 1.0f, std::to_string(max * 2)}}) {
    Cordon::Character::TakeDamageAction->Invoke(c.health);
    EXPECT_NEAR(FillWidth(), TheHud().maxWidth * c.fraction, 0.5f) << c.health;
    EXPECT_EQ(Text("Status/HealthText"), c.shown + " / " + std::to_string(max)) << c.health;
  }
}

TEST_F(Hud, AHealthChangePulsesTheNumbersOnceAtATime) {
  OpenHud();
  Engine::Node& numbers = run.game.Get(std::string(kHud) + "/SafeArea/Status/HealthText");
  Cordon::Character::TakeDamageAction->Invoke(40.0f);
  run.game.Wait(0.2);
  float grown = numbers.GetLocalScale().x;
  EXPECT_GT(grown, 1.1f);
  // A second hit during the pulse refreshes the bar but starts no second pulse.
  Cordon::Character::TakeDamageAction->Invoke(30.0f);
  // Read without a step in between: the text changes within the Invoke itself, even while a pulse
  // is running.
  EXPECT_EQ(Text("Status/HealthText"), "30 / " + std::to_string(MaxHealth()));
  EXPECT_TRUE(TheHud().animStarted);
  run.game.Wait(0.5);
  // The scale must come back to exactly 1, and the flag must clear, or the next change of health
  // could not pulse.
  EXPECT_FLOAT_EQ(numbers.GetLocalScale().x, 1.0f);
  EXPECT_FALSE(TheHud().animStarted);
}

TEST_F(Hud, ATaskChangeRedrawsEveryRowWithTheMissionsCounters) {
  level.missions.missionTasks = {
      Task(1, Goal::Find, InteractionTypes::Package, "task_find_package", true),
      Task(2, Goal::Find, InteractionTypes::DeployPackagePlace, "task_deliver_package")};
  OpenHud();
  // Both rows take the same two counters from the action, hence "1 / 1" twice. The look follows
  // the task's own finished flag instead: the second row reads 1 / 1 and still has the unfinished
  // colour.
  MissionGameplayController::ChangeTaskAction->Invoke(1, 1, InteractionTypes::DeployPackagePlace);
  run.game.Step();

  ASSERT_EQ(Rows().size(), 2u) << "the rows of the open were replaced, not added to";
  EXPECT_EQ(Row(0).targetInfoText->text, "Find the package 1 / 1");
  EXPECT_EQ(Row(1).targetInfoText->text, "Deliver the package 1 / 1");
  EXPECT_EQ(Row(0).targetInfoText->color, Row(0).finishedColor);
  EXPECT_EQ(Row(1).targetInfoText->color, Row(1).unfinishedColor);
  EXPECT_TRUE(Row(0).contentFinished->IsActiveSelf());
  EXPECT_FALSE(Row(0).contentUnfinished->IsActiveSelf());
  EXPECT_FALSE(Row(1).contentFinished->IsActiveSelf());
  EXPECT_EQ(Row(1).taskIconImage->sprite, "TaskDeployPackagePlace");
}

TEST_F(Hud, TheBombClockShowsOnlyDuringTheBombTaskAndCountsDownWholeSeconds) {
  level.missions.missionTasks = {Task(1, Goal::Bomb, InteractionTypes::BombKit, "task_take_bomb_kit", true),
                                 Task(2, Goal::Bomb, InteractionTypes::Bomb, "task_defuse_bomb")};
  OpenHud();
  // Both tasks have the goal Bomb; what shows the clock is the interaction kind in the action.
  // BombKit leaves it hidden and the rows plain, and Bomb brings it up.
  MissionGameplayController::ChangeTaskAction->Invoke(0, 1, InteractionTypes::BombKit);
  run.game.Step();
  EXPECT_FALSE(BombPanel().IsActiveSelf());
  EXPECT_EQ(Row(1).taskBackgroundImage->sprite, Row(1).defaultSprite);

  MissionGameplayController::ChangeTaskAction->Invoke(0, 1, InteractionTypes::Bomb);
  run.game.Step();
  ASSERT_TRUE(BombPanel().IsActiveSelf());
  EXPECT_EQ(Row(0).taskBackgroundImage->sprite, Row(0).defaultSprite);
  EXPECT_EQ(Row(1).taskBackgroundImage->sprite, Row(1).alertSprite) << "the bomb row takes the alert look";
  EXPECT_EQ(Row(1).targetInfoText->color, Row(1).alertColor);

  float goal = static_cast<float>(level.missions.GoalAmount());
  struct Case {
    float elapsed;
    std::string shown;
  };
  // The action reports elapsed time and the clock shows what is left, cut to whole seconds. With a
  // goal of 60, 49.75 elapsed leaves 10.25 and shows "10s"; 63 elapsed is past the end and stays
  // at "0s". The last case leaves 20000, which is capped at "9999s".
  for (const Case& c : {Case{goal - 10.25f, "10s"}, Case{goal - 0.5f, "0s"}, Case{goal + 3.0f, "0s"},
                        Case{goal - 20000.0f, "9999s"}}) {
    MissionGameplayController::BombTimerAction->Invoke(c.elapsed);
    EXPECT_EQ(TheHud().bombTimer->text, c.shown) << c.elapsed;
  }

  GameplayManager::RestartAction->Invoke();
  EXPECT_FALSE(BombPanel().IsActiveSelf()) << "a restart hides the clock";
  // Shows the clock again after the restart, so that the next call has something to hide. Neither
  // hiding waits for a frame: both are checked straight after the Invoke.
  MissionGameplayController::ChangeTaskAction->Invoke(0, 1, InteractionTypes::Bomb);
  MissionGameplayController::ChangeTaskAction->Invoke(1, 1, InteractionTypes::Computer);
  EXPECT_FALSE(BombPanel().IsActiveSelf()) << "a task of another kind hides it";
}

TEST_F(Hud, FollowsTheLevelsNotificationsOnlyWhileOpen) {
  // Counts the subscribers of the four actions the HUD follows. Comparing with the counts from
  // before the opening leaves room for other listeners.
  auto counts = [] {
    return std::vector<size_t>{
        Cordon::Character::TakeDamageAction->Count(), MissionGameplayController::ChangeTaskAction->Count(),
        MissionGameplayController::BombTimerAction->Count(), GameplayManager::RestartAction->Count()};
  };
  std::vector<size_t> before = counts();
  OpenHud();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(counts()[i], before[i] + 1) << i;
  run.Windows().CloseTop(WindowType::GameHud);
  run.Settle();
  EXPECT_EQ(counts(), before);
  // Kept as a copy, so the comparison shows that a closed HUD no longer reacts to a hit.
  std::string shown = TheHud().healthText->text;
  Cordon::Character::TakeDamageAction->Invoke(1.0f);
  EXPECT_EQ(TheHud().healthText->text, shown);

  // Opening an already open HUD must not subscribe it twice; otherwise one notification would be
  // handled two times and closing once could leave a listener behind.
  OpenHud();
  OpenHud();
  for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(counts()[i], before[i] + 1) << "reopened: " << i;
}

TEST_F(Hud, CountsTheLiveZombiesAgainstTheLevelsLimitWhenAsked) {
  OpenHud();
  // Set before the call, because the text is built inside OnCreateEnemy from the limit and the
  // live count at that moment.
  level.spawners.maxEnemiesOnMap = 40;
  TheHud().OnCreateEnemy();
  EXPECT_EQ(TheHud().zombiesOnSceneText->text,
            "Zombies on scene: " + std::to_string(level.spawners.SpawnedEnemies()) + " / 40");
}

// The level goes before the HUD's close has finished: nothing may touch the character that went with it.
TEST_F(Hud, OutlivesTheLevelItShowed) {
  OpenHud();
  // Destroying the root takes the character under it along, so from here on the test must not
  // touch level. The HUD still holds its data, but the character reference in it has to test
  // false.
  run.game.App().GetWorld().Destroy(level.root);
  run.game.Step(3);
  EXPECT_FALSE(TheHud().currentData->character);
  run.Windows().CloseTop(WindowType::GameHud);
  run.Settle();
  EXPECT_FALSE(run.IsOpen(WindowType::GameHud));
}

TEST_F(Hud, TheBackKeyAsksForTheMissionSettings) {
  OpenHud();
  run.game.Back();
  run.Settle();
  EXPECT_TRUE(run.IsOpen(WindowType::GameHud)) << "the back key never closes the HUD";
  ASSERT_TRUE(run.IsOpen(WindowType::SettingsPopup));
  auto& settings = static_cast<Presentation::Settings::SettingsPopup&>(
      run.Windows().GetReferencedWindow(WindowType::SettingsPopup));
  ASSERT_TRUE(settings.currentData);
  // The flag tells that the popup was opened for the mission. The assertions before it keep the
  // cast and the data from being used when the popup is missing or was opened without data.
  EXPECT_TRUE(settings.currentData->isMissionSettings);
}

// The real level: the character opens the HUD at its spawn, with its own health and its weapon's rounds.
class HudInALevel : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(HudInALevel, ShowsTheCharactersHealthWeaponAndRounds) {
  RunningGame run({.size = GetParam(), .window = true});
  ASSERT_TRUE(run.StartMainMission());
  auto& hud = static_cast<GameHud&>(run.Windows().GetReferencedWindow(WindowType::GameHud));
  // Checked before the dereference below: the data and the character in it both have to be there.
  ASSERT_TRUE(hud.currentData && hud.currentData->character);
  Cordon::Character& character = *hud.currentData->character;
  Cordon::Weapon* weapon = character.GetEquippedWeapon();
  ASSERT_NE(weapon, nullptr);
  // Gives the HUD two frames to take over the weapon's rounds before they are compared.
  run.game.Step(2);
  EXPECT_EQ(hud.ammoCurrentText->text, std::to_string(weapon->GetAmmunitionCurrent()));
  EXPECT_EQ(hud.ammoTotalText->text, std::to_string(weapon->GetAmmunitionTotal()));
  // The left number comes from the character and the right one from the content, so a HUD that
  // showed the maximum for both would fail once they differ.
  EXPECT_EQ(hud.healthText->text,
            std::to_string(character.PlayerHealth) + " / " +
                std::to_string(Content::Player::ContentPlayer::Instance().playerHealth));
  EXPECT_FALSE(run.game.Get("Windows/GameHud/SafeArea/Tasks").GetChildren().empty()) << "the mission's tasks";
  EXPECT_FALSE(hud.weaponImage->sprite.empty());
  run.Screenshot("hud_level");
}

INSTANTIATE_TEST_SUITE_P(Screens, HudInALevel,
                         ::testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1024, 768},
                                           glm::ivec2{2340, 1080}),
                         [](const auto& info) {
                           // The name is the screen size, such as "1024x768", so each size may
                           // appear only once in the list.
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });
