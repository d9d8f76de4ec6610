/*
 * Wins missions by touch with `TouchPlayer` as the hands: one test plays four goals in a row in a
 * single game, the other dies in its third mission and wins it after a retry. Each mission starts
 * from the main menu, calibrates the swipe in the level and ends back in the menu, where the next
 * one must begin. Both tests finish by checking the captured log for errors.
 */
#include <gtest/gtest.h>

#include "playthrough/touch_player.h"
#include "support/log_capture.h"

using namespace TouchPlaying;

namespace {

// Warnings pass. `EXPECT` lets the loop go on, so one run reports each offending line.
void ExpectNoErrors(const LogCapture& log) {
  for (const auto& line : log.lines) EXPECT_LT(line.level, Engine::LogLevel::Error) << line.text;
}

/// Plays the main mission the player stands in to the win popup, collects, and returns to the menu.
void PlayMainMission(TouchPlayer& player) {
  using Presentation::Core::Missions::MissionGoal;
  // Read before playing, because a win moves the main mission on: the first test expects Destroy
  // straight after Find.
  auto goal = MissionsManager::Instance()->MainMissionModel()->GetMissionGoals().missionGoal;
  // The nest takes the trigger; a zombie in the crosshair draws the weapon's fire by itself.
  bool shoot = goal == MissionGoal::Destroy;
  if (shoot) player.HoldFire(true);
  auto won = [] { return IsOpen(WindowType::MissionWinPopup); };
  // Not an `ASSERT`, so that the trigger finger is lifted even when the 240 seconds run out. Only
  // a Kill mission hunts; otherwise just zombies within 10 metres distract the player from the
  // marker.
  EXPECT_TRUE(player.Play(won, 1.5f, 0.3f, 240, goal == MissionGoal::Kill));
  if (shoot) player.HoldFire(false);
  ASSERT_TRUE(won());
  player.Calm();
  player.game->Tap("Windows/MissionWinPopup/Panel/Actions/Collect");
  ASSERT_TRUE(player.game->RunUntil([] { return IsOpen(WindowType::MainMenu); }, 20));
  player.Calm();
}

TEST(MissionsByTouch, FindDestroyKillAndHackAreWonByTouchOneAfterAnotherInOneRun) {
  using Presentation::Core::Missions::MissionGoal;
  // Declared before the player, so that the game's start-up is captured too.
  LogCapture log;
  TouchPlayer player;
  ASSERT_TRUE(player.started);
  // The first stages ask for each kind of goal in turn.
  for (MissionGoal expected :
       {MissionGoal::Find, MissionGoal::Destroy, MissionGoal::Kill, MissionGoal::Hack}) {
    SCOPED_TRACE(Engine::EnumName(expected));
    ASSERT_EQ(MissionsManager::Instance()->MainMissionModel()->GetMissionGoals().missionGoal, expected);
    ASSERT_TRUE(player.StartMainMission());
    player.Calibrate();
    PlayMainMission(player);
    // A failed `ASSERT` inside a helper leaves only that helper, so the test has to stop itself
    // here.
    if (HasFatalFailure()) return;
  }
  ExpectNoErrors(log);
}

TEST(MissionsByTouch, APlayerWhoLooksAwayIsBittenToDeathAndWinsAfterTheRetry) {
  using Presentation::Core::Missions::MissionGoal;
  LogCapture log;
  TouchPlayer player;
  ASSERT_TRUE(player.started);
  // Find and Destroy are won first, which makes Kill the third mission.
  for (int stage = 0; stage < 2; ++stage) {
    ASSERT_TRUE(player.StartMainMission());
    player.Calibrate();
    PlayMainMission(player);
    if (HasFatalFailure()) return;
  }
  ASSERT_EQ(MissionsManager::Instance()->MainMissionModel()->GetMissionGoals().missionGoal,
            MissionGoal::Kill);
  ASSERT_TRUE(player.StartMainMission());
  player.Calibrate();
  // Eyes on the sky, so that the crosshair finds no zombie, and straight into their arms.
  player.Swipe(0, 80);
  GameDriver& game = *player.game;
  const glm::vec2 thumb = game.ScreenCentre(game.Get(kStick));
  game.Down(thumb, 0);
  game.Move(thumb + glm::vec2(0, -100), 0);
  for (double t = 0; t < 240 && !IsOpen(WindowType::MissionLosePopup); t += 0.1) {
    const glm::vec3 eye = player.Player().GetCameraWorld()->GetNode().GetPosition();
    if (Engine::Node* zombie = player.NearestZombie(eye)) {
      const glm::vec3 to = zombie->GetPosition() - eye;
      // `remainder` picks the short way round: a zombie at 350 degrees with the view at 10 gives
      // -20, not 340.
      const float yaw =
          std::remainder(glm::degrees(std::atan2(to.x, to.z)) - player.Player().cameraLook->Yaw(), 360.0f);
      if (std::abs(yaw) > 2) player.Swipe(yaw, 0);
    }
    game.Wait(0.1);
  }
  game.Up(thumb + glm::vec2(0, -100), 0);
  player.LiftThumb();
  ASSERT_TRUE(IsOpen(WindowType::MissionLosePopup));
  EXPECT_FALSE(IsOpen(WindowType::MissionWinPopup));
  player.Calm();
  player.game->Tap("Windows/MissionLosePopup/Panel/Actions/Retry");
  player.Calm();
  EXPECT_FALSE(IsOpen(WindowType::MissionLosePopup));
  ASSERT_TRUE(Character::Instance->Get());
  EXPECT_EQ(player.Player().PlayerHealth, player.Player().MaxHealth());
  // The swipe scale learnt before the death is still in `pixelsPerDegree`, so there is no second
  // calibration.
  PlayMainMission(player);
  ExpectNoErrors(log);
}

}  // namespace
