/*
 * Runs the mission's task chain and settles the outcome of an attempt. Starting builds the chain
 * from the content rows of the mission's goal; progress reports then advance a counter, move on to
 * the task with the next id, and win when there is none. One flag closes the attempt on a win, a
 * loss or the player's death, and restarting reopens it. Listeners learn of the changes through
 * static events.
 */
#include "gameplay/missions/mission_gameplay_controller.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/core/window_data.h"
#include "gameplay/player/character.h"
#include "presentation/windows/window_manager.h"
#include "state/missions/missions_manager.h"

namespace Presentation::Gameplay {

using Presentation::Core::Missions::MissionGoal;
using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;
using State::Game::GameplayManager;
using State::Stages::MissionsManager;

int MissionGameplayController::GoalAmount() const {
  // Without a mission the amount is 0.
  if (!currentMission || !currentMission->missionState) return 0;
  return currentMission->missionState->goalAmount;
}

void MissionGameplayController::OnCreate() {
  // `SetProgressRange` and `RaiseChangeTask` use the current task without a null check, so one has
  // to exist even in a level without a mission.
  if (!currentTask) currentTask = std::make_shared<MissionTask>(ContentMissionsTasks::ParsedMissionTasks{});
}

void MissionGameplayController::OnEnable() {
  Cordon::Character::TakeDamageAction->Subscribe(*this, [this](float health) { OnPlayerHealth(health); });
}

void MissionGameplayController::OnDisable() {
  Cordon::Character::TakeDamageAction->UnsubscribeOwner(*this);
}

void MissionGameplayController::OnPlayerHealth(float health) {
  // The character opens the lose popup itself; the attempt is over from here on.
  if (health <= 0) attemptOver = true;
}

void MissionGameplayController::Init() {
  currentMission = MissionsManager::Instance()->CurrentMission();
  if (!currentMission || !currentMission->missionState) {
    // A level opened without a mission (the debug and test ways in) plays without tasks.
    Engine::Log::Error("The level started without a mission being played: it has no tasks");
    // Also drops a mission that has no state, so later code can test the mission pointer alone.
    currentMission.reset();
    return;
  }
  const MissionGoal goal = currentMission->missionState->missionGoals.missionGoal;
  // The chain keeps the order of the content rows, and its first row is the starting task whatever
  // its id.
  for (const auto& row : ContentMissionsTasks::Instance().parsedMissionTasks)
    if (row && row->missionGoal == goal) missionTasks.push_back(std::make_shared<MissionTask>(*row));
  if (missionTasks.empty())
    throw std::runtime_error(
        fmt::format("The task content has no task for the mission goal {}", Engine::EnumName(goal)));
  currentTask = missionTasks.front();
  attemptOver = false;
  // The range is set before the event is raised, because the event carries both counters.
  SetProgressRange();
  RaiseChangeTask();
}

void MissionGameplayController::Restart() {
  for (const auto& task : missionTasks) task->Reset();
  if (!missionTasks.empty()) currentTask = missionTasks.front();
  attemptOver = false;
  SetProgressRange();
  RaiseChangeTask();
}

void MissionGameplayController::SetProgressRange() {
  currentProgress = 0;
  // A Kill mission with a goal amount of 20 needs 20 reports of 1; any other goal needs one.
  maxProgress = currentTask->MissionGoal() == MissionGoal::Kill ? GoalAmount() : 1;
}

void MissionGameplayController::RaiseChangeTask() {
  ChangeTaskAction->Invoke(currentProgress, maxProgress, currentTask->InteractionTypes());
}

void MissionGameplayController::UpdateTask(int progressAmount) {
  // One attempt has one outcome: reports that arrive after it (zombies dying in the step that won, a
  // nest hit during the loss) change nothing.
  if (attemptOver || missionTasks.empty()) return;
  // The count runs on across the chain. With tasks 4 and 5 and a maximum of 1, the first report
  // gives 1 and moves to task 5; the second gives 2, still at least 1, and wins.
  currentProgress += progressAmount;
  currentTask->finished = currentProgress >= maxProgress;
  if (currentTask->finished) {
    std::shared_ptr<MissionTask> next;
    for (const auto& task : missionTasks)
      if (task->TaskId() == currentTask->TaskId() + 1) {
        next = task;
        break;
      }
    if (next) {
      currentTask = next;
      ObjectiveMarkerAction->Invoke(next->InteractionTypes());
    } else {
      WinMission();
    }
  }
  RaiseChangeTask();
}

void MissionGameplayController::WinMission() {
  // Set before anything is raised or opened, so a report that a handler sends during the win is
  // ignored.
  attemptOver = true;
  MissionsManager::Instance()->FinishMission();
  GameplayManager::PauseAction->Invoke(true);
  auto data = std::make_shared<MissionWinPopupData>();
  if (currentMission) data->missionRewards = currentMission->GetMissionRewards();
  WindowManager::Instance()->Open(WindowType::MissionWinPopup, data, 0);
}

bool MissionGameplayController::IsTaskFinished(InteractionTypes kind) const {
  // A level without a mission answers false for every kind.
  if (!currentMission || currentMission->GetMissionGoals().missionGoal != currentTask->MissionGoal())
    return false;
  for (const auto& task : missionTasks)
    if (task->InteractionTypes() == kind) return task->finished;
  return false;
}

void MissionGameplayController::ForceWinMission() {
  // A copy: the walk must not follow the list if a handler changes it.
  const std::vector<std::shared_ptr<MissionTask>> tasks = missionTasks;
  // Each call adds a full range and so finishes the current task, whichever task the loop stands
  // on. Once the chain is won, further calls return at once.
  for (const auto& task : tasks)
    if (!task->finished) UpdateTask(maxProgress);
}

void MissionGameplayController::ForceLoseMission() {
  LoseMission();
}

void MissionGameplayController::LoseMission() {
  // A loss that comes after a win or after the player's death opens no second popup.
  if (attemptOver) return;
  attemptOver = true;
  GameplayManager::PauseAction->Invoke(true);
  WindowManager::Instance()->Open(WindowType::MissionLosePopup);
}

}  // namespace Presentation::Gameplay
