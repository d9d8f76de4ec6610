#pragma once
/// The rules of the mission being played: the chain of tasks built from the task content, the current
/// task and its progress counters, and the win after the last task. Progress arrives from the
/// interaction elements and from melee zombies' deaths through `UpdateTask`.

#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/missions/mission_task.h"

namespace Presentation::Missions {
class Mission;
}

namespace Presentation::Gameplay {

class MissionGameplayController : public Engine::Component, public Presentation::Core::IGameController {
 public:
  /// (progress, maxProgress, kind of the current task); after `Init`, `Restart` and every `UpdateTask`.
  inline static Engine::AppStatic<Engine::Event<int, int, InteractionTypes>> ChangeTaskAction;
  /// The chain moved to a next task of this kind; elements move the objective marker with it.
  inline static Engine::AppStatic<Engine::Event<InteractionTypes>> ObjectiveMarkerAction;
  /// Seconds elapsed on the armed bomb's clock; raised by the bomb every running frame.
  inline static Engine::AppStatic<Engine::Event<float>> BombTimerAction;

  std::vector<std::shared_ptr<MissionTask>> missionTasks;
  /// Before the first `Init`: a default task (kind SpawnerStart, goal Find).
  std::shared_ptr<MissionTask> currentTask =
      std::make_shared<MissionTask>(ContentMissionsTasks::ParsedMissionTasks{});
  std::shared_ptr<Presentation::Missions::Mission> currentMission;

  int CurrentProgress() const { return currentProgress; }
  int MaxProgress() const { return maxProgress; }
  /// Kills of a Kill mission, seconds on the clock of a Bomb mission.
  int GoalAmount() const;

  void Init() override;
  void Restart() override;
  void UpdateTask(int progressAmount);
  /// False when the mission's goal differs from the current task's; else the first task of that kind's
  /// finished flag.
  bool IsTaskFinished(InteractionTypes kind) const;
  /// Debug.
  void ForceWinMission();
  void ForceLoseMission();
  /// The mission is lost (the bomb went off): the level pauses and the lose popup opens.
  void LoseMission();
  /// The attempt has its outcome (won, lost, or the player died): further reports change nothing until
  /// the next restart.
  bool IsAttemptOver() const { return attemptOver; }

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "MissionGameplayController"; }

 private:
  void SetProgressRange();
  void RaiseChangeTask();
  void WinMission();
  void OnPlayerHealth(float health);

  int currentProgress = 0;
  int maxProgress = 0;
  bool attemptOver = false;
};

}  // namespace Presentation::Gameplay
