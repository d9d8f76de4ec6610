/*
 * Places the missions' pins on the map and joins them with lines. OnOpen clears the old pins and
 * lines, then CreatePins fetches the missions from MissionsManager and spawns their pins,
 * EnablePins picks the marker to show, and CreatePath reads the targets of the pins just spawned,
 * so it has to come after CreatePins. Positions are shared out through a `used` list that
 * CreatePins hands through SpawnPin to PositionFor.
 */
#include "screens/map/mission_select_window.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/ui/polyline.h"
#include "state/missions/missions_manager.h"
#include "state/save/save_manager.h"

namespace Screens {

using State::Stages::MissionsManager;

namespace {

void DestroyChildren(const Engine::Ref<Engine::Node>& parent) {
  if (!parent) return;
  auto& world = Engine::Application::Current().GetWorld();
  for (Engine::Node* child : parent->GetChildren()) world.Destroy(*child);
}

glm::vec2 PositionOf(const Engine::Node& node) {
  auto* rect = node.GetComponent<Engine::RectTransform>();
  return rect ? WorldPoint(*rect) : glm::vec2(0.0f);
}

}  // namespace

void MissionSelectWindow::OnOpen() {
  DestroyChildren(pinContent);
  DestroyChildren(linesContent);
  // CreatePins appends to this list, so without the clear the entries of the previous open would
  // stay in it and CreatePath would go over them again.
  sideMissionPins.clear();
  CreatePins();
  EnablePins();
  CreatePath();
}

MissionPinPos* MissionSelectWindow::GetPinPos(int pinId) const {
  for (const auto& point : pinPoints)
    if (point && point->PinId() == pinId) return point.Get();
  return nullptr;
}

// A position with the right id is returned even if `used` already lists it, so two missions with
// the same pin id share a spot. Only an unknown id looks for the first point not in `used`. If
// none is left the result is null, the log shows -1 and SpawnPin puts the pin at (0, 0).
MissionPinPos* MissionSelectWindow::PositionFor(int pinId, std::vector<const MissionPinPos*>& used) const {
  MissionPinPos* position = GetPinPos(pinId);
  if (!position) {
    for (const auto& point : pinPoints) {
      if (point && std::find(used.begin(), used.end(), point.Get()) == used.end()) {
        position = point.Get();
        break;
      }
    }
    Engine::Log::Warningf("[MissionSelectWindow] The map has no position for pin {}; it stands on pin {}",
                          pinId, position ? position->PinId() : -1);
  }
  if (position) used.push_back(position);
  return position;
}

MissionPin& MissionSelectWindow::SpawnPin(const Engine::Template& prefab, const std::string& name,
                                          const std::shared_ptr<Presentation::Missions::Mission>& mission,
                                          std::vector<const MissionPinPos*>& used) {
  auto& world = Engine::Application::Current().GetWorld();
  Engine::Node& node = world.Instantiate(prefab, pinContent.Get(), name);
  MissionPin& pin = node.GetOrAddComponent<MissionPin>();
  int pinId = mission && mission->missionState ? mission->missionState->pinId : 0;
  MissionPinPos* position = PositionFor(pinId, used);
  pin.SetPin(position ? PositionOf(position->GetNode()) : glm::vec2(0.0f), mission);
  return pin;
}

void MissionSelectWindow::CreatePins() {
  auto missions = MissionsManager::Instance();
  mainMission = missions->MainMissionModel();
  sideMissions = missions->SideMissions();
  if (!pinContent) return;
  std::vector<const MissionPinPos*> used;
  // The pins that have their own positions take them first, so that a pin without one takes a free one.
  for (const auto& side : sideMissions)
    if (side && side->missionState)
      if (const MissionPinPos* own = GetPinPos(side->missionState->pinId)) used.push_back(own);
  if (mainMission) {
    int mainId = mainMission->missionState ? mainMission->missionState->missionId : 0;
    mainMissionPin = Engine::Ref<MissionPin>(
        SpawnPin(mainMissionPinPrefab, "MainMission" + std::to_string(mainId), mainMission, used));
  }
  for (const auto& side : sideMissions) {
    // The side pin's own reservation is taken out first because PositionFor adds it again. The
    // loop above has reserved every `own` found here, so `find` has an entry to erase. With
    // positions 1, 2 and 3, a main mission on unknown pin 9 and a side mission on pin 2, `used`
    // starts as [2], becomes [2, 1] after the main pin, and [1, 2] after the side pin.
    std::vector<const MissionPinPos*> others = used;
    if (side && side->missionState)
      if (const MissionPinPos* own = GetPinPos(side->missionState->pinId))
        others.erase(std::find(others.begin(), others.end(), own));
    MissionPin& pin = SpawnPin(sideMissionPinPrefab, "SideMission", side, others);
    used = others;
    sideMissionPins.emplace_back(pin);
  }
}

void MissionSelectWindow::EnablePins() {
  for (const auto& point : pinPoints)
    if (point) point->GetNode().SetActive(false);
  const auto& state = State::Core::Save::SaveManager::Instance()->state->missionsState;
  if (!state) return;
  MissionPinPos* last = GetPinPos(state->lastPlayerPin);
  if (!last) return;
  // Occupancy is read from the saved missions' pin ids, not from the spawned pins, so a mission
  // that only borrowed this position does not light its marker.
  bool occupied = state->mainMission && state->mainMission->pinId == last->PinId();
  for (const auto& side : state->sideMissions) occupied = occupied || (side && side->pinId == last->PinId());
  if (occupied) last->GetNode().SetActive(true);
}

void MissionSelectWindow::CreatePath() {
  if (!mainMissionPin || !mainMissionPin->pinTargetPos) return;
  glm::vec2 from = WorldPoint(*mainMissionPin->pinTargetPos);
  for (const auto& pin : sideMissionPins)
    if (pin && pin->pinTargetPos) CreateSinglePath(from, WorldPoint(*pin->pinTargetPos));
}

void MissionSelectWindow::CreateSinglePath(glm::vec2 from, glm::vec2 to) {
  if (!linesContent || !pathPrefab) return;
  auto& world = Engine::Application::Current().GetWorld();
  Engine::Node& path = world.Instantiate(pathPrefab, linesContent.Get(), "Path");
  auto* line = path.GetComponent<Engine::Polyline>();
  auto* space = linesContent->GetComponent<Engine::RectTransform>();
  if (!line || !space) return;
  // Both ends arrive in canvas units and are converted to the local space of the node that holds
  // the paths. Ends at x 300 and 120 are then stored as 120, 300.
  glm::vec2 a = ToLocal(*space, from);
  glm::vec2 b = ToLocal(*space, to);
  // The point further left first; on equal x the second point (the side pin's) first.
  if (a.x < b.x)
    line->points = {a, b};
  else
    line->points = {b, a};
}

}  // namespace Screens
