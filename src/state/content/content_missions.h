#pragma once

#include <memory>
#include <string>
#include <vector>

#include "state/content/content_enums.h"
#include "state/content/content_scriptable.h"

/// Per mission, the places of the level where each kind of mission element may appear. Rows of
/// "InteractionPlace.txt".
class ContentInteractionElements : public Content::ContentScriptable<ContentInteractionElements> {
 public:
  static constexpr std::string_view SimpleName = "ContentInteractionElements";

  struct ParsedInteractionElements {
    /// The raw "mission_type" cell, as a label.
    std::string name;
    int id = 0;
    Presentation::Core::Missions::MissionType missionType{};
    /// Element ids of the level, one list per kind.
    std::vector<int> packagePlace;
    std::vector<int> deployPackagePlace;
    std::vector<int> nestPlace;
    std::vector<int> bombKitPlace;
    std::vector<int> bombPlace;
    std::vector<int> computerPlace;
    std::vector<int> exterminatePlace;

    void Visit(Engine::RecordArchive& archive);
  };

  std::vector<std::shared_ptr<ParsedInteractionElements>> parsedInteractionElements;

  /// The first place set of that mission type and id, or null.
  std::shared_ptr<ParsedInteractionElements> Find(Presentation::Core::Missions::MissionType type,
                                                  int id) const;

  void Parse() override;

  void Visit(Engine::RecordArchive& archive) override;
};

/// The chain of tasks of each mission goal, in table order. Rows of "MissionTasks.txt".
class ContentMissionsTasks : public Content::ContentScriptable<ContentMissionsTasks> {
 public:
  static constexpr std::string_view SimpleName = "ContentMissionsTasks";

  struct ParsedMissionTasks {
    int id = 0;
    Presentation::Core::Missions::MissionGoal missionGoal{};
    /// Localization id of the task's description.
    std::string translationId;
    Presentation::Gameplay::InteractionTypes interactionType{};
    /// "Goal id Kind", for example "Find 1 Package".
    std::string name;

    void Visit(Engine::RecordArchive& archive);
  };

  std::vector<std::shared_ptr<ParsedMissionTasks>> parsedMissionTasks;

  void Parse() override;

  void Visit(Engine::RecordArchive& archive) override;
};

/// One main mission per stage level. Rows of "MainMissions.txt".
class ContentMissionsMain : public Content::ContentScriptable<ContentMissionsMain> {
 public:
  static constexpr std::string_view SimpleName = "ContentMissionsMain";

  struct ParsedMissionGoals {
    Presentation::Core::Missions::MissionGoal missionGoal{};
    /// Candidate amounts: kills of a Kill mission, seconds to hack, seconds on the bomb clock.
    std::vector<int> goalAmount;

    void Visit(Engine::RecordArchive& archive);
  };

  /// A reward: entry i of one list with entry i of the other. Also the saved form of a reward.
  struct MissionRewards {
    std::vector<int> prizeAmounts;
    std::vector<State::Currency::CurrencyType> prizeItems;

    void Visit(Engine::RecordArchive& archive);
  };

  /// What main and side missions share.
  struct ParsedMission {
    virtual ~ParsedMission() = default;

    ParsedMissionGoals parsedMissionGoal;
    /// Main missions only; a side mission's reward is drawn when it is made.
    MissionRewards missionRewards;
    int fuelCost = 0;
    /// Null when no place set matches.
    std::shared_ptr<ContentInteractionElements::ParsedInteractionElements> interactionElements;
    std::vector<int> playerSpawnPoints;
    std::vector<int> zombieRuntimeSpawners;
    std::vector<std::shared_ptr<ContentMissionsTasks::ParsedMissionTasks>> missionTasksContent;

    void Visit(Engine::RecordArchive& archive);
  };

  struct ParsedMissionMain : ParsedMission {
    /// "Main mission lvl: N" with the row's position from 1, not its level.
    std::string name;
    int lvl = 0;
    /// Enemy kind of the boss; empty for none.
    std::string bossId;
    int bossAmount = 0;
    bool hardLabel = false;
    int sideQuestAmount = 0;

    void Visit(Engine::RecordArchive& archive);
  };

  std::vector<std::shared_ptr<ParsedMissionMain>> parsedMainMissions;

  /// The first row of that level, or null.
  std::shared_ptr<ParsedMissionMain> GetCurrentStageContent(int stageLvl) const;
  /// The highest level minus 1: stage levels are clamped to 0 up to this for side missions and spawns.
  int MaxStageLvl() const;

  /// Re-imports the place sets and the tasks first, so that both are current.
  void Parse() override;

  void Visit(Engine::RecordArchive& archive) override;
};

/// The pool of side missions, in groups. Rows of "SideMissions.txt".
class ContentMissionsSide : public Content::ContentScriptable<ContentMissionsSide> {
 public:
  static constexpr std::string_view SimpleName = "ContentMissionsSide";

  struct ParsedMissionSide : ContentMissionsMain::ParsedMission {
    int id = 0;
    int sideId = 0;
    int groupId = 0;
    /// Weight of the row within its group.
    int goalChance = 0;
    /// Soft reward: one value, or a minimum and a maximum.
    std::vector<int> softRange;
    int resourceAmount = 0;
    int minLvl = 0;
    int maxLvl = 0;

    void Visit(Engine::RecordArchive& archive);
  };

  std::vector<std::shared_ptr<ParsedMissionSide>> parsedMissionsSide;

  /// A side row for the stage: a group drawn from 0 up to, not including, the largest group id, then a row
  /// of that group that accepts the level, by weight. The level is clamped to 0..`maxStageLvl`. Null when
  /// the drawn group has no row for the level (the error is logged).
  std::shared_ptr<ParsedMissionSide> GetMissionSideContent(int mainMissionLvl, int maxStageLvl) const;
  /// The same with the main missions' `MaxStageLvl`.
  std::shared_ptr<ParsedMissionSide> GetMissionSideContent(int mainMissionLvl) const;
  /// The first row with that id, or null.
  std::shared_ptr<ParsedMissionSide> LoadMissionSideContent(int id) const;
  /// Whether any row accepts the level.
  bool IsInRange(int mainMissionLvl) const;
  /// The largest group id: the bound of the group draw.
  int GroupBound() const;

  void Parse() override;

  void Visit(Engine::RecordArchive& archive) override;
};

/// The prizes the tutorial hands out. Rows of "Tutorial.txt".
class ContentTutorial : public Content::ContentScriptable<ContentTutorial> {
 public:
  static constexpr std::string_view SimpleName = "ContentTutorial";

  std::vector<int> prizeAmounts;
  std::vector<State::Currency::CurrencyType> prizeItems;

  void Parse() override;

  void Visit(Engine::RecordArchive& archive) override;
};
