#pragma once
/// The stage's missions: one main mission made from the main row of the stage level and a number of side
/// missions drawn from the side table, each on one of seven map pins, kept in the save document. It prices
/// and starts a mission (fuel paid, scenes switched from the menu to the level) and finishes a won one
/// (offers opened, the stage raised after a main mission, side missions drawn again, the win counted for
/// the review prompt).

#include <memory>
#include <vector>

#include "foundation/singletons/mono_manager.h"
#include "state/missions/mission.h"

namespace State::Stages {

using Presentation::Missions::MainMission;
using Presentation::Missions::Mission;
using Presentation::Missions::SideMission;

class MissionsManager : public State::Core::MonoManager<MissionsManager> {
 public:
  /// The mission being played; it stays after `FinishMission` replaced the records, for the win popup.
  const std::shared_ptr<Mission>& CurrentMission() const { return currentMission; }
  /// The main row of the current main mission's level.
  std::shared_ptr<ContentMissionsMain::ParsedMissionMain> MainMissionsContent() const;
  /// The highest main level minus 1.
  int MaxStageLvl() const;

  const std::shared_ptr<MainMission>& MainMissionModel() const { return mainMission; }
  const std::vector<std::shared_ptr<SideMission>>& SideMissions() const { return sideMissions; }
  /// Side missions started since the application started.
  int SideQuestSessions() const { return sideQuestSessions; }

  /// The fuel the mission costs now (a replay or a main mission after a main mission may be free).
  int GetFuelCost(const Mission& mission) const;
  /// Pays `fuelCost` and switches to the level; without the fuel, offers the out-of-fuel popup when
  /// rewarded ads are enabled.
  void StartMission(const std::shared_ptr<Mission>& mission, int fuelCost);
  /// The current mission was won.
  void FinishMission();
  void InitMissions(int stageLvl);
  void GenerateMainMission(int stageLvl);
  void GenerateSideMissions();

  /// The document's record as found at `Init`.
  std::shared_ptr<Core::Save::MissionsState> state;

  void Init() override;
  void Link() override {}

 private:
  Core::Save::MissionsState& Document() const;
  void LoadMainMission();
  void LoadSideMissions();
  void ReInit(int stageLvl, Presentation::Core::Missions::MissionType finishedMission);

  std::shared_ptr<Mission> currentMission;
  std::shared_ptr<MainMission> mainMission = std::make_shared<MainMission>();
  std::vector<std::shared_ptr<SideMission>> sideMissions;
  int sideQuestSessions = 0;
};

}  // namespace State::Stages
