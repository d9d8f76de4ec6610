/*
 * Plays whole missions in the running game and checks how each goal is won, lost, retried or
 * refused. A test starts a goal, drives it by walking the player, holding on elements or reporting
 * task progress directly, then reads the result from the win count, the recorded task changes and
 * the pause count. Much of the state sits behind shared instances and static actions, so a test
 * that plays several missions calls TearDown and SetUp between them. Waits sit slightly above or
 * below a time limit, so that a result does not hang on a single frame.
 */
#include <gtest/gtest.h>

#include "gameplay/enemies/enemy_bar_display.h"
#include "gameplay/enemies/hittable_element.h"
#include "missions_fixture.h"
#include "presentation/sound/sound_manager.h"
#include "state/content/content_constants.h"

namespace MissionTesting {
namespace {

// Read from the content at each call, so the holds below follow the configured time instead of a
// number written here.
float PickupTime() {
  return ContentConstants::Instance().pickupTime;
}

TEST_F(MissionPlay, AFindMissionIsWonByPickingThePackageUpAndDeliveringIt) {
  Start(Goal::Find);
  EXPECT_TRUE(Active("Package_1"));
  EXPECT_FALSE(Active("Package_2"));
  EXPECT_TRUE(Active("DeployPackagePlace_1"));
  EXPECT_FALSE(Active("Nest_1"));
  ASSERT_EQ(Elements().usedInteractionElements.size(), 2u);
  EXPECT_EQ(Elements().usedInteractionElements[0].Get(), &Element<Elements::PackageInteraction>("Package_1"));
  // A change holds the progress, the goal amount and the kind of a task: the pickup stands at 0 of
  // 1.
  EXPECT_EQ(changes.back(), (Change{0, 1, Kind::Package}));

  // The delivery place ignores the player before the pickup.
  WalkTo({0, 0, 30});
  EXPECT_EQ(Wins(), 0);
  WalkTo({0, 0, 0});

  auto& package = Element<Elements::PackageInteraction>("Package_1");
  // The extra 0.1 s carries the hold past the pickup time whatever the length of the last frame.
  Hold(package, PickupTime() + 0.1);
  EXPECT_FALSE(Active("Package_1"));
  EXPECT_TRUE(Tasks().IsTaskFinished(Kind::Package));
  // The change that follows the pickup reads 1 of 1 and already names the delivery, the next task
  // of the chain.
  EXPECT_EQ(changes.back(), (Change{1, 1, Kind::DeployPackagePlace}));
  EXPECT_EQ(Wins(), 0);

  // Delivering needs no hold: with the pickup finished, walking in is enough.
  WalkTo({0, 0, 29});
  EXPECT_EQ(Wins(), 1);
  EXPECT_TRUE(GameplayManager::IsPaused);
  EXPECT_TRUE(Tasks().IsAttemptOver());
  EXPECT_EQ(pauses, 1);
}

// Losing the selection clears the held time, while a pause only freezes it.
TEST_F(MissionPlay, LookingAwayOrPausingStopsTheHold) {
  Start(Goal::Find);
  auto& package = Element<Elements::PackageInteraction>("Package_1");
  Hold(package, PickupTime() - 0.1);
  package.OnResetSelect();
  EXPECT_EQ(package.timer, 0);
  // Had the reset kept the first hold, this one would complete the pickup and the package would be
  // gone.
  Hold(package, PickupTime() - 0.1);
  EXPECT_TRUE(Active("Package_1"));

  GameplayManager::PauseAction->Invoke(true);
  const float held = package.timer;
  // A full second of holding under a pause must add nothing to the timer.
  Hold(package, 1);
  EXPECT_EQ(package.timer, held);
  GameplayManager::PauseAction->Invoke(false);
  // The hold resumes from the frozen time: PickupTime() - 0.1 plus 0.2 passes the limit by about
  // 0.1 s.
  Hold(package, 0.2);
  EXPECT_FALSE(Active("Package_1"));
}

TEST_F(MissionPlay, ADestroyMissionIsWonWhenTheNestIsShotDownAndTheNestThenDissolves) {
  Start(Goal::Destroy);
  auto& nest = Element<Elements::NestInteraction>("Nest_1");
  ASSERT_TRUE(Active("Nest_1"));
  const float full = nest.health;
  EXPECT_GT(full, 0);
  EXPECT_TRUE(nest.CanAim());
  ASSERT_NE(ObjectiveMarker::Instance->Get(), nullptr);
  EXPECT_EQ(ObjectiveMarker::Instance->Get()->target.Get(), &nest.GetNode());

  // Shots reach the nest through its hit box; a headshot flag adds nothing to a body hit box.
  auto* hitbox = nest.GetNode().GetComponentInChildren<Presentation::Core::Enemies::HittableElement>();
  ASSERT_NE(hitbox, nullptr);
  EXPECT_TRUE(hitbox->CanAim());
  // Leaves exactly 1 health, which pins the damage taken: a headshot bonus on top would bring the
  // nest down here.
  hitbox->TakeDamage(full - 1, true);
  EXPECT_EQ(nest.health, 1);
  ASSERT_TRUE(nest.enemyBarDisplay);
  EXPECT_EQ(nest.enemyBarDisplay->currentHealth, 1);
  EXPECT_EQ(Wins(), 0);
  EXPECT_TRUE(nest.CanAim());
  // The win comes with the killing shot itself, before the dissolve has run, and the nest stops
  // being a target at once.
  nest.TakeDamage(1, false);
  EXPECT_EQ(Wins(), 1);
  EXPECT_FALSE(nest.CanAim());
  EXPECT_TRUE(nest.dieEffectStarted);
  // A shot into the dissolving nest must not report the kill a second time.
  nest.TakeDamage(50, false);
  EXPECT_EQ(Wins(), 1);

  game->Wait(Elements::NestInteraction::kDissolveSeconds + 0.1);
  EXPECT_EQ(game->Find("Level/Missions/Nest_1", true), nullptr);
  // The marker's target went with the nest; the marker carries on.
  EXPECT_FALSE(ObjectiveMarker::Instance->Get()->target);
  // Runs the marker for one more frame with an empty target, which would fail if it used the
  // target unchecked.
  game->Step();
}

TEST_F(MissionPlay, AKillMissionCountsKillsUpToItsGoalAmount) {
  Start(Goal::Kill, 5);
  EXPECT_TRUE(Active("ExterminatePlace_1"));
  EXPECT_EQ(changes.back(), (Change{0, 5, Kind::ExterminatePlace}));
  // Four single kills leave the count at 4 of 5, so the win below can come only from the fifth.
  for (int kill = 1; kill <= 4; ++kill) Tasks().UpdateTask(1);
  EXPECT_EQ(changes.back(), (Change{4, 5, Kind::ExterminatePlace}));
  EXPECT_EQ(Wins(), 0);
  Tasks().UpdateTask(1);
  EXPECT_EQ(Wins(), 1);
  EXPECT_EQ(changes.back(), (Change{5, 5, Kind::ExterminatePlace}));
}

TEST_F(MissionPlay, AHackMissionIsWonByStayingInTheComputersSphereForTheHackTime) {
  // For a hack the amount is the time in seconds to stay inside the sphere.
  Start(Goal::Hack, 3);
  auto& computer = Element<Elements::ComputerInteraction>("Computer_1");
  ASSERT_TRUE(computer.sphereCollider);
  EXPECT_EQ(computer.sphereCollider->radius, ContentConstants::Instance().hackRange);
  EXPECT_TRUE(computer.sphereCollider->isTrigger);

  WalkTo({20, 0, 18});
  game->Wait(1.5);
  // The wait was 1.5 s, but the check asks for just over 1, which leaves room for the moment the
  // trigger notices the player.
  EXPECT_GT(computer.timer, 1.0f);
  // Leaving for a moment starts the hack over.
  WalkTo({0, 0, 0});
  EXPECT_EQ(computer.timer, 0);
  WalkTo({20, 0, 18});
  // Counted from zero, 2.5 s is short of the 3 needed. If the first visit still counted, its
  // second or more would make over 3.5 and win here. The next 0.6 s brings the stay to 3.1.
  game->Wait(2.5);
  EXPECT_EQ(Wins(), 0);
  game->Wait(0.6);
  EXPECT_EQ(Wins(), 1);
  // The win switches the trigger off and clears the timer although the player still stands inside,
  // so the hack does not begin again.
  EXPECT_FALSE(computer.sphereCollider->IsEnabled());
  EXPECT_EQ(computer.timer, 0);
}

TEST_F(MissionPlay, ABombMissionArmsTheClockWithTheKitAndIsWonByDefusing) {
  // For a bomb the amount is the number of seconds on the clock before the mission is lost.
  Start(Goal::Bomb, 20);
  auto& bomb = Element<Elements::BombInteraction>("Bomb_1");
  auto& kit = Element<Elements::BombKitInteraction>("BombKit_1");
  std::vector<float> clock;
  MissionGameplayController::BombTimerAction->Subscribe([&](float seconds) { clock.push_back(seconds); });

  // Before the kit: no clock, and the bomb cannot be defused.
  Hold(bomb, ContentConstants::Instance().bombDefuseTime + 0.5);
  EXPECT_EQ(bomb.bombTimer, 0);
  EXPECT_EQ(bomb.timer, 0);
  EXPECT_TRUE(clock.empty());

  Hold(kit, PickupTime() + 0.1);
  EXPECT_FALSE(Active("BombKit_1"));
  EXPECT_EQ(changes.back(), (Change{1, 1, Kind::Bomb}));
  // The clock may already have run during the end of the kit's hold, so the second is measured
  // from this reading and not from zero.
  const float armed = bomb.bombTimer;
  game->Wait(1);
  // The clock counts up towards the goal amount, one unit per second.
  EXPECT_NEAR(bomb.bombTimer - armed, 1.0f, 0.02f);
  ASSERT_FALSE(clock.empty());
  EXPECT_EQ(clock.back(), bomb.bombTimer);

  Hold(bomb, ContentConstants::Instance().bombDefuseTime + 0.1);
  EXPECT_EQ(Wins(), 1);
  // Unlike the package or the kit, the bomb stays in the level once its task is done.
  EXPECT_TRUE(Active("Bomb_1"));
  // The clock has nothing left to decide, even if something lifts the pause.
  GameplayManager::PauseAction->Invoke(false);
  const float stopped = bomb.bombTimer;
  game->Wait(1);
  EXPECT_EQ(bomb.bombTimer, stopped);
}

TEST_F(MissionPlay, TheBombClockReachingTheGoalAmountLosesTheMissionOnce) {
  Start(Goal::Bomb, 2);
  Hold(Element<Elements::BombKitInteraction>("BombKit_1"), PickupTime() + 0.1);
  // The clock starts with the kit, so 2.1 s takes it past its limit of 2.
  game->Wait(2.1);
  EXPECT_TRUE(Tasks().IsAttemptOver());
  EXPECT_TRUE(GameplayManager::IsPaused);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(Wins(), 0);

  // Lifting the pause lets time run again. A clock that was still live would lose the mission a
  // second time and raise the pause count.
  GameplayManager::PauseAction->Invoke(false);
  game->Wait(1);
  EXPECT_EQ(pauses, 1);
  // A full defuse after the loss must not turn it into a win.
  Hold(Element<Elements::BombInteraction>("Bomb_1"), ContentConstants::Instance().bombDefuseTime + 0.1);
  EXPECT_EQ(Wins(), 0);
}

TEST_F(MissionPlay, ReportsAfterTheOutcomeChangeNothing) {
  struct Case {
    const char* outcome;
    std::function<void(MissionPlay&)> end;
    int wins;
  };
  // Each case reaches the outcome by a different route. Invoking the damage action with 0 stands
  // for the player's death and ends the attempt as a loss.
  const Case cases[] = {
      {"won", [](MissionPlay& t) { t.Tasks().UpdateTask(1); }, 1},
      {"lost", [](MissionPlay& t) { t.Tasks().ForceLoseMission(); }, 0},
      {"player died", [](MissionPlay&) { Cordon::Character::TakeDamageAction->Invoke(0); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    // The framework calls SetUp only once before the test body, so each round takes down the
    // mission before it and builds a new one. The last one is left to the framework's own
    // TearDown.
    TearDown();
    SetUp();
    Start(Goal::Kill, 1);
    c.end(*this);
    // Counted after the outcome, because reaching it may itself pause the game and send changes;
    // only what comes later must add nothing.
    const int pausesAtOutcome = pauses;
    const size_t changesAtOutcome = changes.size();
    // The goal amount is 1, so in the lost cases this single report would win the mission if it
    // were still accepted.
    Tasks().UpdateTask(1);
    Tasks().UpdateTask(3);
    Tasks().ForceWinMission();
    Tasks().ForceLoseMission();
    EXPECT_EQ(Wins(), c.wins);
    EXPECT_EQ(pauses, pausesAtOutcome);
    EXPECT_EQ(changes.size(), changesAtOutcome);
  }
}

TEST_F(MissionPlay, TheHackAndDefuseLoopsStopWhenTheirElementIsDisabled) {
  auto playing = [](const char* id) {
    return Presentation::Sound::SoundManager::Instance()->Effects().count(id) > 0;
  };
  Start(Goal::Hack, 5);
  WalkTo({20, 0, 18});
  game->Wait(0.5);
  EXPECT_TRUE(playing("Hacking"));
  // Disabled in the middle of the hack, so neither a win nor leaving the sphere is there to end
  // the loop.
  Elements().DisableAll();
  EXPECT_FALSE(playing("Hacking"));

  TearDown();
  SetUp();
  Start(Goal::Bomb, 30);
  // The kit has to come first, because the bomb ignores a hold until its clock is armed.
  Hold(Element<Elements::BombKitInteraction>("BombKit_1"), PickupTime() + 0.1);
  Hold(Element<Elements::BombInteraction>("Bomb_1"), 0.5);
  EXPECT_TRUE(playing("BombDefuse"));
  Elements().DisableAll();
  EXPECT_FALSE(playing("BombDefuse"));
}

TEST_F(MissionPlay, ALateShotAfterALossLeavesTheNestWholeForTheRetry) {
  Start(Goal::Destroy);
  auto& nest = Element<Elements::NestInteraction>("Nest_1");
  const float full = nest.health;
  Cordon::Character::TakeDamageAction->Invoke(0);
  // Enough damage to destroy a live nest, sent after the attempt has ended.
  nest.TakeDamage(static_cast<int>(full), false);
  // Waits out the whole dissolve, so one started by mistake would have removed the node before the
  // check.
  game->Wait(Elements::NestInteraction::kDissolveSeconds + 0.1);
  ASSERT_NE(game->Find("Level/Missions/Nest_1", true), nullptr);
  EXPECT_EQ(nest.health, full);
  Restart();
  // The same shot wins after the restart, which shows that the nest was only ignoring damage while
  // the attempt was over.
  nest.TakeDamage(static_cast<int>(full), false);
  EXPECT_EQ(Wins(), 1);
}

TEST_F(MissionPlay, ForcingAWinFinishesEveryTaskOfTheChain) {
  Start(Goal::Bomb, 30);
  Tasks().ForceWinMission();
  EXPECT_EQ(Wins(), 1);
  // A bomb mission chains the kit and the bomb, so finishing just the current task would leave the
  // second one open.
  for (const auto& task : Tasks().missionTasks) EXPECT_TRUE(task->finished) << task->LocalizationId();
}

TEST_F(MissionPlay, TheObjectiveMarkerMovesToTheElementOfEachNextTask) {
  Start(Goal::Find);
  ObjectiveMarker* marker = ObjectiveMarker::Instance->Get();
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->GetNode().IsActiveInHierarchy());
  EXPECT_EQ(marker->target.Get(), &game->Get("Level/Missions/Package_1"));
  // Finishing the pickup is all that happens here; the marker has to change its target without a
  // further call.
  Hold(Element<Elements::PackageInteraction>("Package_1"), PickupTime() + 0.1);
  EXPECT_EQ(marker->target.Get(), &game->Get("Level/Missions/DeployPackagePlace_1"));
}

TEST_F(MissionPlay, ARestartResetsTheElementsAndEachGoalCanStillBeWon) {
  // Each goal: some progress, a loss, the retry, then a win by play.
  struct Case {
    Goal goal;
    int amount;
    std::function<void(MissionPlay&)> progress;
    std::function<void(MissionPlay&)> checkReset;
    std::function<void(MissionPlay&)> win;
  };
  // The lambdas in the table capture these two by reference, so they must be declared before it
  // and outlive it.
  const float pickup = PickupTime();
  const float defuse = ContentConstants::Instance().bombDefuseTime;
  const Case cases[] = {
      {Goal::Find, 0,
       [&](MissionPlay& t) { t.Hold(t.Element<Elements::PackageInteraction>("Package_1"), pickup + 0.1); },
       [](MissionPlay& t) {
         EXPECT_TRUE(t.Active("Package_1"));
         EXPECT_EQ(t.Element<Elements::PackageInteraction>("Package_1").timer, 0);
         EXPECT_FALSE(t.Tasks().IsTaskFinished(Kind::Package));
       },
       [&](MissionPlay& t) {
         t.Hold(t.Element<Elements::PackageInteraction>("Package_1"), pickup + 0.1);
         t.WalkTo({0, 0, 29});
       }},
      {Goal::Destroy, 0,
       [](MissionPlay& t) { t.Element<Elements::NestInteraction>("Nest_1").TakeDamage(100, false); },
       [](MissionPlay& t) {
         auto& nest = t.Element<Elements::NestInteraction>("Nest_1");
         // The expected health comes from the enemy content under the nest's own id, so the 100
         // damage dealt before the loss must be undone completely.
         EXPECT_EQ(nest.health, ContentEnemies::Instance().Find(nest.id)->hp);
       },
       [](MissionPlay& t) {
         auto& nest = t.Element<Elements::NestInteraction>("Nest_1");
         nest.TakeDamage(static_cast<int>(nest.health), false);
       }},
      {Goal::Kill, 3, [](MissionPlay& t) { t.Tasks().UpdateTask(2); }, [](MissionPlay&) {},
       [](MissionPlay& t) {
         // A kill mission has no element to check after the reset; the loop below already asserts
         // that the progress is back at 0.
         for (int i = 0; i < 3; ++i) t.Tasks().UpdateTask(1);
       }},
      {Goal::Hack, 3,
       [](MissionPlay& t) {
         t.WalkTo({20, 0, 18});
         // Spends 2.2 of the 3 seconds, then walks out, so the retry needs a full stay again.
         t.game->Wait(2.2);
         t.WalkTo({0, 0, 0});
       },
       [](MissionPlay& t) {
         auto& computer = t.Element<Elements::ComputerInteraction>("Computer_1");
         EXPECT_EQ(computer.timer, 0);
         EXPECT_TRUE(computer.sphereCollider->IsEnabled());
       },
       [](MissionPlay& t) {
         t.WalkTo({20, 0, 18});
         t.game->Wait(3.2);
       }},
      {Goal::Bomb, 10,
       [&](MissionPlay& t) {
         t.Hold(t.Element<Elements::BombKitInteraction>("BombKit_1"), pickup + 0.1);
         t.game->Wait(1);
       },
       [](MissionPlay& t) {
         EXPECT_TRUE(t.Active("BombKit_1"));
         EXPECT_EQ(t.Element<Elements::BombInteraction>("Bomb_1").bombTimer, 0);
       },
       [&](MissionPlay& t) {
         t.Hold(t.Element<Elements::BombKitInteraction>("BombKit_1"), pickup + 0.1);
         t.Hold(t.Element<Elements::BombInteraction>("Bomb_1"), defuse + 0.1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Engine::EnumName(c.goal));
    TearDown();
    SetUp();
    Start(c.goal, c.amount);
    c.progress(*this);
    // A win during the progress step would make the forced loss below do nothing, and the retry
    // would prove nothing.
    ASSERT_EQ(Wins(), 0);
    Tasks().ForceLoseMission();
    Restart();
    EXPECT_FALSE(Tasks().IsAttemptOver());
    // Matters most for the find and bomb goals, whose progress step has already moved on to the
    // second task.
    EXPECT_EQ(Tasks().currentTask, Tasks().missionTasks.front());
    EXPECT_EQ(Tasks().CurrentProgress(), 0);
    for (const auto& task : Tasks().missionTasks) EXPECT_FALSE(task->finished);
    c.checkReset(*this);
    c.win(*this);
    EXPECT_EQ(Wins(), 1);
  }
}

TEST_F(MissionPlay, APlaceTheLevelLacksIsLoggedAndTheFirstPlaceOfItsKindServes) {
  LogCapture log;
  auto test = std::make_shared<TestMission>(Goal::Find, 0);
  // The fixture's level has no package place 7, so the element falls back to Package_1 and the log
  // names the wrong number.
  test->places().packagePlace = {7};
  Start(test);
  EXPECT_TRUE(log.Contains("package place 7"));
  EXPECT_TRUE(Active("Package_1"));
}

TEST_F(MissionPlay, ALevelOpenedWithoutAMissionRunsWithoutElementsOrTasks) {
  LogCapture log;
  // Loads the scene directly instead of through the missions manager, so no mission is set when
  // the elements and tasks initialise.
  game->App().GetWorld().LoadScene("Level1", Engine::LoadMode::Additive);
  ASSERT_TRUE(game->RunUntil([this] { return game->Find("Level/Missions") != nullptr; }, 5));
  EXPECT_NO_THROW(Elements().Init());
  EXPECT_NO_THROW(Tasks().Init());
  EXPECT_TRUE(log.Contains("without a mission"));
  EXPECT_TRUE(Elements().usedInteractionElements.empty());
  EXPECT_FALSE(Active("Package_1"));
  EXPECT_TRUE(Tasks().missionTasks.empty());
  // With an empty task list a report must neither fail nor end an attempt, hence no pause.
  Tasks().UpdateTask(1);
  EXPECT_EQ(pauses, 0);
}

TEST_F(MissionPlay, AGoalWithoutTasksStopsTheStart) {
  auto test = std::make_shared<TestMission>(Goal::ComingSoon, 0);
  mission = test;
  MissionsManager::Instance()->StartMission(mission, 0);
  ASSERT_TRUE(game->RunUntil([this] { return game->Find("Level/Missions") != nullptr; }, 5));
  // A goal that yields no tasks is an error raised at initialisation, and a later query for a task
  // kind still answers false.
  EXPECT_THROW(Tasks().Init(), std::runtime_error);
  EXPECT_FALSE(Tasks().IsTaskFinished(Kind::Package));
}

}  // namespace
}  // namespace MissionTesting
