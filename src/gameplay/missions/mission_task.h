#pragma once
/// One task of a mission's chain.

#include <string>

#include "state/content/content_missions.h"

namespace Presentation::Gameplay {

class MissionTask {
 public:
  explicit MissionTask(ContentMissionsTasks::ParsedMissionTasks row) : content(std::move(row)) {}

  bool finished = false;
  ContentMissionsTasks::ParsedMissionTasks content;

  /// The chain advances from id n to id n + 1.
  int TaskId() const { return content.id; }
  Presentation::Core::Missions::MissionGoal MissionGoal() const { return content.missionGoal; }
  /// The kind of element (or kill count) the task is about.
  Presentation::Gameplay::InteractionTypes InteractionTypes() const { return content.interactionType; }
  const std::string& LocalizationId() const { return content.translationId; }
  void Reset() { finished = false; }
};

}  // namespace Presentation::Gameplay
