/*
 * Builds and binds the mission models, and carries out the changes to the saved record that they
 * share. Creating a mission fills a new SingleMissionState from a content row, takes a pin from
 * the document's pool and hands the same object to the model and the save document, so both see
 * later changes. Loading goes the other way, from a saved record back to its row. Pins are the
 * shared resource: a drawn pin counts as taken until it is returned or the pool is refilled, so
 * the order in which missions are cleared, returned and drawn decides which pins are free.
 */
#include "state/missions/mission.h"

#include <algorithm>

#include "engine/core/application.h"
#include "foundation/helpers/list_extensions.h"
#include "state/content/content_constants.h"
#include "state/save/save_manager.h"

namespace Presentation::Missions {

using Utility::Extensions::ListExtensions::GetRandom;
using Utility::Extensions::ListExtensions::RandomValueFromRange;

namespace {

// Creates the missions record on first use, so callers can write through the reference without a
// null check. The reference points into the object held by the save document and must not be kept
// past a replacement of that object.
MissionsState& Document() {
  auto& document = *State::Core::Save::SaveManager::Instance()->state;
  if (!document.missionsState) document.missionsState = std::make_shared<MissionsState>();
  return *document.missionsState;
}

float PinRotation() {
  float angle = ContentConstants::Instance().missionPinAngle;
  return Engine::Application::Current().GetRandom().Range(-angle, angle);
}

}  // namespace

// --- the saved record's operations

void MissionsStateExtensions::ReFillFreePinsPos(MissionsState& state) {
  state.allPins = {1, 2, 3, 4, 5, 6, 7};
  state.occupiedPinsPos.clear();
}

// The free list is worked out anew on each call as the pool minus the occupied pins. With the pool
// 1 to 7 and pins 2 and 5 occupied, the draw is among 1, 3, 4, 6 and 7.
int MissionsStateExtensions::GetPinPos(MissionsState& state) {
  std::vector<int> free;
  for (int pin : state.allPins)
    if (std::find(state.occupiedPinsPos.begin(), state.occupiedPinsPos.end(), pin) ==
        state.occupiedPinsPos.end())
      free.push_back(pin);
  int pin = GetRandom(free);
  state.occupiedPinsPos.push_back(pin);
  return pin;
}

void MissionsStateExtensions::AddSideQuest(MissionsState& state, std::shared_ptr<SingleMissionState> record) {
  state.sideMissions.push_back(std::move(record));
}

void MissionsStateExtensions::ClearSideQuests(MissionsState& state) {
  state.sideMissions.clear();
}

// Must run while the side records still exist, because their pinId is the one trace of which pins
// they hold. With pins 4, 1 and 6 occupied and side missions on 1 and 6, only 4 remains, which is
// the main mission's.
void MissionsStateExtensions::ReturnUsedPins(MissionsState& state) {
  for (const auto& side : state.sideMissions) {
    if (!side) continue;
    auto it = std::find(state.occupiedPinsPos.begin(), state.occupiedPinsPos.end(), side->pinId);
    if (it != state.occupiedPinsPos.end()) state.occupiedPinsPos.erase(it);
  }
}

// Appends without looking for duplicates, so it belongs directly after a refill: a pin entered
// twice would still count as occupied after ReturnUsedPins removed one entry. Pin 0 means that no
// pin was assigned, and is skipped.
void MissionsStateExtensions::OccupySidePins(MissionsState& state) {
  for (const auto& side : state.sideMissions)
    if (side && side->pinId != 0) state.occupiedPinsPos.push_back(side->pinId);
}

// Refilling the pool also frees the pins of side missions whose records stay in the document, so
// the next stage has to occupy them again or draw new side missions. isSet stays false until
// InitMissions has built that stage.
void MissionsStateExtensions::ClearMainQuests(MissionsState& state) {
  ReFillFreePinsPos(state);
  state.mainMission.reset();
  state.isSet = false;
}

void MissionsStateExtensions::SetLastPlayerMissionType(MissionsState& state, MissionType type) {
  state.lastPlayerMissionType = type;
}

// --- main missions

ContentMissionsMain::MissionRewards MainMission::GetMissionRewards() const {
  return content ? content->missionRewards : ContentMissionsMain::MissionRewards{};
}

ContentMissionsMain::ParsedMissionGoals MainMission::GetMissionGoals() const {
  return content ? content->parsedMissionGoal : ContentMissionsMain::ParsedMissionGoals{};
}

// The row is found by the document's stage, while currentLevel comes from the record. Without a
// record currentLevel keeps the value it had.
void MainMission::LoadMissionFromState(int /*id*/) {
  MissionsState& document = Document();
  content = ContentMissionsMain::Instance().GetCurrentStageContent(document.currentStageLevel);
  missionType = MissionType::Main;
  missionState = document.mainMission;
  if (missionState) currentLevel = missionState->missionId;
}

void MainMission::CreateMission(int id) {
  MissionsState& document = Document();
  currentLevel = id;
  content = ContentMissionsMain::Instance().GetCurrentStageContent(currentLevel);
  missionType = MissionType::Main;
  auto record = std::make_shared<SingleMissionState>();
  record->missionType = MissionType::Main;
  // Takes the pin out of the document's pool at once, so side missions drawn later cannot land on
  // it.
  record->pinId = MissionsStateExtensions::GetPinPos(document);
  if (content) {
    record->missionGoals = content->parsedMissionGoal;
    record->missionRewards = content->missionRewards;
  }
  // The stage comes from the document and not from the argument; they agree because InitMissions
  // writes currentStageLevel before it asks for the main mission.
  record->missionId = document.currentStageLevel;
  record->pinRotation = PinRotation();
  record->goalAmount = GetRandom(record->missionGoals.goalAmount);
  // Document and model hold the same object, not copies.
  document.mainMission = record;
  missionState = record;
}

// --- side missions

ContentMissionsMain::MissionRewards SideMission::GetMissionRewards() const {
  return missionState ? missionState->missionRewards : ContentMissionsMain::MissionRewards{};
}

ContentMissionsMain::ParsedMissionGoals SideMission::GetMissionGoals() const {
  return missionState ? missionState->missionGoals : ContentMissionsMain::ParsedMissionGoals{};
}

void SideMission::LoadMissionFromState(int id) {
  MissionsState& document = Document();
  for (const auto& record : document.sideMissions) {
    if (record && record->missionId == id) {
      LoadMissionFromState(record);
      return;
    }
  }
  // Not kept in the document: the model stands alone.
  missionState = CreateMissionState(document);
  missionType = MissionType::Side;
  content = ContentMissionsSide::Instance().LoadMissionSideContent(id);
}

// A null record is accepted: the row becomes null too, and the getters then return empty rewards
// and goals. The id is read through missionState because the argument has been moved from.
void SideMission::LoadMissionFromState(std::shared_ptr<SingleMissionState> record) {
  missionState = std::move(record);
  missionType = MissionType::Side;
  content = missionState ? ContentMissionsSide::Instance().LoadMissionSideContent(missionState->missionId)
                         : nullptr;
}

void SideMission::CreateMission(int /*id*/) {
  MissionsState& document = Document();
  auto record = CreateMissionState(document);
  MissionsStateExtensions::AddSideQuest(document, record);
  missionState = record;
  missionType = MissionType::Side;
}

// Besides returning the record, this sets the model's content and occupies a pin in the given
// state. It does not add the record to the saved list; CreateMission does that.
std::shared_ptr<SingleMissionState> SideMission::CreateMissionState(MissionsState& state) {
  content = ContentMissionsSide::Instance().GetMissionSideContent(state.currentStageLevel);
  auto record = std::make_shared<SingleMissionState>();
  record->missionType = MissionType::Side;
  record->pinId = MissionsStateExtensions::GetPinPos(state);
  record->pinRotation = PinRotation();
  if (content) {
    record->missionId = content->id;
    record->missionGoals = content->parsedMissionGoal;
  }
  record->goalAmount = RandomValueFromRange(record->missionGoals.goalAmount);
  ContentMissionsMain::MissionRewards rewards;
  // prizeAmounts and prizeItems are parallel lists: entry 0 is the soft currency with a drawn
  // amount, entry 1 the resource with the row's fixed amount. Each amount must be pushed together
  // with its item.
  rewards.prizeAmounts.push_back(content ? RandomValueFromRange(content->softRange) : 0);
  rewards.prizeItems.push_back(State::Currency::CurrencyType::Soft);
  // The drawn number is cast straight to a CurrencyType, so this depends on the numeric order of
  // that enum's values.
  auto resource =
      static_cast<State::Currency::CurrencyType>(Engine::Application::Current().GetRandom().Range(2, 6));
  rewards.prizeAmounts.push_back(content ? content->resourceAmount : 0);
  rewards.prizeItems.push_back(resource);
  record->missionRewards = std::move(rewards);
  return record;
}

}  // namespace Presentation::Missions
