#pragma once
/// The missions on the map: a content row paired with the mission's saved record. A main mission takes its
/// goals and rewards from its row; a side mission from its record, where they were drawn when it was made.

#include <memory>

#include "state/content/content_enums.h"
#include "state/content/content_missions.h"
#include "state/save/save_state.h"

namespace Presentation::Missions {

using Core::Missions::MissionType;
using State::Core::Save::MissionsState;
using State::Core::Save::SingleMissionState;

class Mission {
 public:
  virtual ~Mission() = default;

  virtual ContentMissionsMain::MissionRewards GetMissionRewards() const = 0;
  virtual ContentMissionsMain::ParsedMissionGoals GetMissionGoals() const = 0;
  /// The row the level reads: spawn points, spawners, interaction elements, tasks, fuel cost.
  virtual std::shared_ptr<ContentMissionsMain::ParsedMission> GetContent() const = 0;
  /// Binds the model to its saved record.
  virtual void LoadMissionFromState(int id) = 0;
  /// Makes a new saved record.
  virtual void CreateMission(int id) = 0;

  MissionType missionType = MissionType::Main;
  std::shared_ptr<SingleMissionState> missionState;
};

class MainMission : public Mission {
 public:
  ContentMissionsMain::MissionRewards GetMissionRewards() const override;
  ContentMissionsMain::ParsedMissionGoals GetMissionGoals() const override;
  std::shared_ptr<ContentMissionsMain::ParsedMission> GetContent() const override { return content; }
  /// The document's main record, with the row of the document's stage (the id is not used).
  void LoadMissionFromState(int id) override;
  /// A new main record for stage level `id`; it becomes the document's main mission.
  void CreateMission(int id) override;

  std::shared_ptr<ContentMissionsMain::ParsedMissionMain> content;
  int currentLevel = 1;
};

class SideMission : public Mission {
 public:
  SideMission() { missionType = MissionType::Side; }

  ContentMissionsMain::MissionRewards GetMissionRewards() const override;
  ContentMissionsMain::ParsedMissionGoals GetMissionGoals() const override;
  std::shared_ptr<ContentMissionsMain::ParsedMission> GetContent() const override { return content; }
  /// The first saved side record of row `id` (a new record, not added to the document, when none is).
  void LoadMissionFromState(int id) override;
  /// Binds the model to this very saved record, so that two missions of one row keep their own records.
  void LoadMissionFromState(std::shared_ptr<SingleMissionState> record);
  /// Draws a new side mission for the document's stage and adds its record to the document (`id` is the
  /// mission's index and is not used otherwise).
  void CreateMission(int id) override;
  /// Draws a side row for the record's stage, then the mission's pin, tilt, goal amount and rewards.
  std::shared_ptr<SingleMissionState> CreateMissionState(MissionsState& state);

  std::shared_ptr<ContentMissionsSide::ParsedMissionSide> content;
};

/// The operations on the saved missions record.
namespace MissionsStateExtensions {
/// The pool becomes the pins 1 to 7, none occupied.
void ReFillFreePinsPos(MissionsState& state);
/// A free pin drawn at random and marked occupied; 0 when none is free.
int GetPinPos(MissionsState& state);
void AddSideQuest(MissionsState& state, std::shared_ptr<SingleMissionState> record);
void ClearSideQuests(MissionsState& state);
/// Frees each saved side mission's pin (its first occurrence).
void ReturnUsedPins(MissionsState& state);
/// Marks each saved side mission's pin occupied again (after the pool was refilled).
void OccupySidePins(MissionsState& state);
void ClearMainQuests(MissionsState& state);
void SetLastPlayerMissionType(MissionsState& state, MissionType type);
}  // namespace MissionsStateExtensions

}  // namespace Presentation::Missions
