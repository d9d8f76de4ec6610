/*
 * Turns the mission tables into shared row objects and answers the look-ups on them. Place sets
 * and tasks are imported first, because each main or side row is joined to them while it is
 * parsed: the place set by mission type and id, the tasks by goal. The joins hold shared pointers,
 * so missions point at the same objects as the tables rather than at copies. Look-ups are linear
 * scans over the parsed lists and return null when no row matches. The side mission draw also
 * relies on the main table, whose highest level limits the stage level.
 */
#include "state/content/content_missions.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "foundation/helpers/list_extensions.h"
#include "state/content/content_table.h"

using Presentation::Core::Missions::MissionGoal;
using Presentation::Core::Missions::MissionType;
namespace Lists = Utility::Extensions::ListExtensions;

namespace {

// The goal and its amounts: only the goal's own column is read, so a table may lack the others.
ContentMissionsMain::ParsedMissionGoals ReadGoal(const Content::ContentRow& row) {
  // For a goal without a case below, goalAmount stays empty, so readers must not assume a first
  // entry.
  ContentMissionsMain::ParsedMissionGoals goals;
  goals.missionGoal = row.Enum<MissionGoal>("goal");
  switch (goals.missionGoal) {
    case MissionGoal::Find:
      goals.goalAmount = row.IntList("find");
      break;
    case MissionGoal::Kill:
      goals.goalAmount = row.IntList("kill");
      break;
    case MissionGoal::Hack:
      goals.goalAmount = row.IntList("hack");
      break;
    case MissionGoal::Bomb:
      goals.goalAmount = row.IntList("bomb");
      break;
    default:
      break;
  }
  return goals;
}

// Scans the whole task table and keeps its order, which becomes the order of the chain. A goal
// without tasks gives an empty vector. The result reflects the table at the time of the call, so
// the tasks must be imported before any mission row is built.
std::vector<std::shared_ptr<ContentMissionsTasks::ParsedMissionTasks>> TasksOf(MissionGoal goal) {
  std::vector<std::shared_ptr<ContentMissionsTasks::ParsedMissionTasks>> chain;
  for (const auto& task : ContentMissionsTasks::Instance().parsedMissionTasks) {
    if (task->missionGoal == goal) chain.push_back(task);
  }
  return chain;
}

// The columns both mission tables share, after the goal.
void ReadShared(const Content::ContentRow& row, MissionType type, ContentMissionsMain::ParsedMission& mission,
                int interactionId) {
  // Main and side rows may use the same interaction id, since the type is part of the key. An id
  // without a match stores null here and does not stop the import.
  mission.interactionElements = ContentInteractionElements::Instance().Find(type, interactionId);
  mission.parsedMissionGoal = ReadGoal(row);
}

}  // namespace

std::shared_ptr<ContentInteractionElements::ParsedInteractionElements> ContentInteractionElements::Find(
    MissionType type, int id) const {
  for (const auto& places : parsedInteractionElements) {
    if (places->missionType == type && places->id == id) return places;
  }
  return nullptr;
}

void ContentInteractionElements::Parse() {
  const std::string file = "InteractionPlace.txt";
  // The table is built before the old rows are cleared, so an exception thrown while reading the
  // file leaves the previous list in place.
  Content::ContentTable table(file, Get(file), 2);
  parsedInteractionElements.clear();
  for (int i = 0; i < table.Count(); ++i) {
    Content::ContentRow row = table.Row(i);
    auto places = std::make_shared<ParsedInteractionElements>();
    places->name = row.Text("mission_type");
    places->id = row.Int("id");
    places->missionType = row.Enum<MissionType>("mission_type");
    places->packagePlace = row.IntList("package_place");
    places->deployPackagePlace = row.IntList("deploy_package_place");
    places->nestPlace = row.IntList("nest_place");
    places->bombKitPlace = row.IntList("bomb_kit_place");
    places->bombPlace = row.IntList("bomb_place");
    places->computerPlace = row.IntList("computer_place");
    places->exterminatePlace = row.IntList("exterminate_place");
    parsedInteractionElements.push_back(std::move(places));
  }
}

void ContentMissionsTasks::Parse() {
  const std::string file = "MissionTasks.txt";
  Content::ContentTable table(file, Get(file), 2);
  parsedMissionTasks.clear();
  for (int i = 0; i < table.Count(); ++i) {
    Content::ContentRow row = table.Row(i);
    auto task = std::make_shared<ParsedMissionTasks>();
    task->id = row.Int("id");
    task->missionGoal = row.Enum<MissionGoal>("mission_goal");
    task->translationId = row.Text("translation_id");
    task->interactionType = row.Enum<Presentation::Gameplay::InteractionTypes>("interaction_type");
    // Composed after the goal, id and interaction type are set, because it reads all three back
    // from the task.
    task->name = fmt::format("{} {} {}", Engine::EnumName(task->missionGoal), task->id,
                             Engine::EnumName(task->interactionType));
    parsedMissionTasks.push_back(std::move(task));
  }
}

void ContentMissionsMain::Parse() {
  const std::string file = "MainMissions.txt";
  // Cleared before anything is read, unlike the place and task tables: if a later step throws, the
  // list holds only the rows finished so far, possibly none.
  parsedMainMissions.clear();
  // Both imports must come before the row loop, where ReadShared and TasksOf search these two
  // lists. Missions parsed earlier keep their old place sets and tasks alive through their shared
  // pointers, so compare such rows by id, not by address.
  ContentInteractionElements::Instance().LoadAndParse();
  ContentMissionsTasks::Instance().LoadAndParse();
  Content::ContentTable table(file, Get(file), 2);
  for (int i = 0; i < table.Count(); ++i) {
    Content::ContentRow row = table.Row(i);
    auto mission = std::make_shared<ParsedMissionMain>();
    mission->name = fmt::format("Main mission lvl: {}", i + 1);
    mission->lvl = row.Int("lvl");
    mission->bossId = row.Text("boss_on_map");
    mission->bossAmount = row.Int("boss_amount");
    mission->hardLabel = row.Bool("label_hard");
    mission->fuelCost = row.Int("fuel_cost");
    mission->sideQuestAmount = row.Int("side_quest_amount");
    mission->playerSpawnPoints = row.IntList("spawn_point_id");
    mission->zombieRuntimeSpawners = row.IntList("zombie_spawn_id");
    int interactionId = row.Int("interaction_id");
    ReadShared(row, MissionType::Main, *mission, interactionId);
    mission->missionRewards.prizeAmounts = row.IntList("prize_amount");
    mission->missionRewards.prizeItems = row.EnumList<State::Currency::CurrencyType>("prize_item");
    // Needs the goal that ReadShared has just filled in; called earlier, it would pick the tasks
    // of the default goal.
    mission->missionTasksContent = TasksOf(mission->parsedMissionGoal.missionGoal);
    parsedMainMissions.push_back(std::move(mission));
  }
}

std::shared_ptr<ContentMissionsMain::ParsedMissionMain> ContentMissionsMain::GetCurrentStageContent(
    int stageLvl) const {
  for (const auto& mission : parsedMainMissions) {
    if (mission->lvl == stageLvl) return mission;
  }
  return nullptr;
}

int ContentMissionsMain::MaxStageLvl() const {
  // Starting from 0 makes an empty table return -1, while levels 1 to 10 return 9. Callers that
  // use the result as an upper limit must allow for the negative value.
  int highest = 0;
  for (const auto& mission : parsedMainMissions) highest = std::max(highest, mission->lvl);
  return highest - 1;
}

void ContentMissionsSide::Parse() {
  const std::string file = "SideMissions.txt";
  parsedMissionsSide.clear();
  // Repeats the imports done for the main missions, so this table can be parsed alone and in any
  // order relative to them.
  ContentInteractionElements::Instance().LoadAndParse();
  ContentMissionsTasks::Instance().LoadAndParse();
  Content::ContentTable table(file, Get(file), 2);
  for (int i = 0; i < table.Count(); ++i) {
    Content::ContentRow row = table.Row(i);
    auto mission = std::make_shared<ParsedMissionSide>();
    mission->id = row.Int("id");
    mission->sideId = row.Int("side_id");
    mission->groupId = row.Int("group_id");
    mission->goalChance = row.Int("goal_chance");
    mission->softRange = row.IntList("soft_amount");
    mission->resourceAmount = row.Int("resource_amount");
    mission->minLvl = row.Int("min_lvl");
    mission->maxLvl = row.Int("max_lvl");
    mission->fuelCost = row.Int("fuel_cost");
    mission->playerSpawnPoints = row.IntList("spawn_point_id");
    mission->zombieRuntimeSpawners = row.IntList("zombie_spawn_id");
    int interactionId = row.Int("interaction_id");
    ReadShared(row, MissionType::Side, *mission, interactionId);
    mission->missionTasksContent = TasksOf(mission->parsedMissionGoal.missionGoal);
    parsedMissionsSide.push_back(std::move(mission));
  }
}

int ContentMissionsSide::GroupBound() const {
  int bound = 0;
  for (const auto& mission : parsedMissionsSide) bound = std::max(bound, mission->groupId);
  return bound;
}

std::shared_ptr<ContentMissionsSide::ParsedMissionSide> ContentMissionsSide::GetMissionSideContent(
    int mainMissionLvl, int maxStageLvl) const {
  // The inner max keeps the upper limit at 0 or more, as std::clamp requires low <= high and
  // MaxStageLvl can be -1. With a limit of 9, level 12 becomes 9 and level -3 becomes 0.
  int level = std::clamp(mainMissionLvl, 0, std::max(0, maxStageLvl));
  // The group is drawn once, before rows are filtered by level, and is not redrawn when it turns
  // out to have no fitting row.
  int group = Engine::Application::Current().GetRandom().Range(0, GroupBound());
  std::vector<std::shared_ptr<ParsedMissionSide>> candidates;
  std::vector<int> weights;
  for (const auto& mission : parsedMissionsSide) {
    if (mission->groupId == group && Lists::IsBetween(level, mission->minLvl, mission->maxLvl)) {
      candidates.push_back(mission);
      // Pushed together with its candidate, so entry i of both vectors describes the same row.
      weights.push_back(mission->goalChance);
    }
  }
  if (candidates.empty()) {
    // Nothing to pick from: the callers take null as no side mission rather than failing.
    Engine::Log::Error("Random Weighted: Sum of weights is not positive");
    return nullptr;
  }
  return Lists::GetRandomWeighted(candidates, weights);
}

std::shared_ptr<ContentMissionsSide::ParsedMissionSide> ContentMissionsSide::GetMissionSideContent(
    int mainMissionLvl) const {
  return GetMissionSideContent(mainMissionLvl, ContentMissionsMain::Instance().MaxStageLvl());
}

std::shared_ptr<ContentMissionsSide::ParsedMissionSide> ContentMissionsSide::LoadMissionSideContent(
    int id) const {
  for (const auto& mission : parsedMissionsSide) {
    if (mission->id == id) return mission;
  }
  return nullptr;
}

// Tests the level as given, without the clamp of GetMissionSideContent, and ignores groups. True
// therefore does not promise that a draw will return a mission, since the drawn group may lack a
// fitting row.
bool ContentMissionsSide::IsInRange(int mainMissionLvl) const {
  return std::any_of(parsedMissionsSide.begin(), parsedMissionsSide.end(), [&](const auto& mission) {
    return Lists::IsBetween(mainMissionLvl, mission->minLvl, mission->maxLvl);
  });
}

void ContentTutorial::Parse() {
  const std::string file = "Tutorial.txt";
  Content::ContentTable table(file, Get(file), 2);
  prizeAmounts.clear();
  prizeItems.clear();
  for (int i = 0; i < table.Count(); ++i) {
    Content::ContentRow row = table.Row(i);
    // Each row adds one entry to both lists, so the same index gives a prize's amount and its
    // currency.
    prizeAmounts.push_back(row.Int("prize_amount"));
    prizeItems.push_back(row.Enum<State::Currency::CurrencyType>("prize_item"));
  }
}
