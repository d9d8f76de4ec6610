/*
 * Chooses which of the level's places serve the current mission. The lists gathered from the node
 * tree are the pool; each start or restart disables that pool, draws an id from the mission's
 * content for each kind the goal needs, and enables the matching element. The lists must be filled
 * before that, since activation reads them and does not gather them itself.
 */
#include "gameplay/missions/mission_elements_controller.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "foundation/helpers/list_extensions.h"
#include "gameplay/interactions/bomb_interaction.h"
#include "gameplay/interactions/computer_interaction.h"
#include "gameplay/interactions/deploy_package_place.h"
#include "gameplay/interactions/nest_interaction.h"
#include "gameplay/interactions/package_interaction.h"
#include "state/missions/missions_manager.h"

namespace Presentation::Gameplay {

using namespace InteractionElements;
using Presentation::Core::Missions::MissionGoal;

namespace {

template <class T>
void Collect(const Engine::Node& root, std::vector<Engine::Ref<T>>& list) {
  // Clearing first lets the list be filled again without duplicates. The `true` below takes
  // inactive elements too, so places that are switched off can still be picked.
  list.clear();
  for (T* element : root.GetComponentsInChildren<T>(true)) list.emplace_back(element);
}

template <class T>
void DisableList(const std::vector<Engine::Ref<T>>& list) {
  // A reference whose element is gone yields null and is skipped.
  for (const auto& ref : list)
    if (T* element = ref.Get()) element->Disable();
}

/// The element of the list with the drawn id. A level that lacks the id is an authoring error: it is
/// logged, and the first place of that kind serves so that the mission stays playable.
template <class T>
T* Pick(const std::vector<Engine::Ref<T>>& list, const std::vector<int>& ids, const char* kind) {
  // For ids {2, 5} with 5 drawn and a level holding places 1 and 2, the loop finds no 5, remembers
  // place 1 as the first live one, and place 1 serves. If two elements share the drawn id, the
  // earlier one in the list wins.
  const int id = MissionElementsController::GetSpawnId(ids);
  T* first = nullptr;
  for (const auto& ref : list) {
    T* element = ref.Get();
    if (!element) continue;
    if (element->elementId == id) return element;
    if (!first) first = element;
  }
  if (!first) {
    Engine::Log::Error(fmt::format("The level has no {} place {}, nor any other {} place", kind, id, kind));
    return nullptr;
  }
  Engine::Log::Error(
      fmt::format("The level has no {} place {}; the {} place {} serves", kind, id, kind, first->elementId));
  return first;
}

}  // namespace

void MissionElementsController::Init() {
  const auto& mission = State::Stages::MissionsManager::Instance()->CurrentMission();
  if (!mission) {
    // A level opened without a mission (the debug and test ways in) has nothing to enable.
    Engine::Log::Error("The level started without a mission being played: no mission element is enabled");
    // Cleared along with the disabling, so that no element of an earlier mission stays listed as
    // in use.
    usedInteractionElements.clear();
    DisableAll();
    return;
  }
  ActivateElements(*mission);
}

// Where the content allows several ids, the new draw can land on a different place than the last
// attempt.
void MissionElementsController::Restart() {
  Init();
}

void MissionElementsController::FillList() {
  Collect(GetNode(), packagePlaces);
  Collect(GetNode(), deployPackagePlaces);
  Collect(GetNode(), nestPlaces);
  Collect(GetNode(), bombKitPlaces);
  Collect(GetNode(), bombPlaces);
  Collect(GetNode(), computerPlaces);
  Collect(GetNode(), exterminatePlaces);
}

int MissionElementsController::GetSpawnId(const std::vector<int>& ids) {
  // With no ids the result is 0, which `Pick` then looks up like any other id before falling back
  // to the first place.
  if (ids.empty()) return 0;
  if (ids.size() == 1) return ids.front();
  return Utility::Extensions::ListExtensions::GetRandom(ids);
}

void MissionElementsController::DisableAll() {
  DisableList(packagePlaces);
  DisableList(deployPackagePlaces);
  DisableList(nestPlaces);
  DisableList(bombKitPlaces);
  DisableList(bombPlaces);
  DisableList(computerPlaces);
  DisableList(exterminatePlaces);
}

void MissionElementsController::ActivateElements(const Presentation::Missions::Mission& mission) {
  usedInteractionElements.clear();
  const auto content = mission.GetContent();
  const auto places = content ? content->interactionElements : nullptr;
  // Done before the content check, so a mission without places ends with everything disabled
  // rather than with the previous selection still on.
  DisableAll();
  if (!places) {
    Engine::Log::Error("The mission's content row names no places for its elements");
    return;
  }
  auto enable = [this](Element* element) {
    // `Pick` returns null when the level has no place of the kind; the mission then goes on
    // without that element.
    if (!element) return;
    element->Enable();
    usedInteractionElements.emplace_back(element);
  };
  // Find and Bomb need a pair of elements, the other goals listed here one. A goal that is not
  // listed leaves everything disabled.
  switch (mission.GetMissionGoals().missionGoal) {
    case MissionGoal::Find:
      enable(Pick(packagePlaces, places->packagePlace, "package"));
      enable(Pick(deployPackagePlaces, places->deployPackagePlace, "delivery"));
      break;
    case MissionGoal::Destroy:
      enable(Pick(nestPlaces, places->nestPlace, "nest"));
      break;
    case MissionGoal::Kill:
      enable(Pick(exterminatePlaces, places->exterminatePlace, "extermination"));
      break;
    case MissionGoal::Hack:
      enable(Pick(computerPlaces, places->computerPlace, "computer"));
      break;
    case MissionGoal::Bomb:
      enable(Pick(bombKitPlaces, places->bombKitPlace, "bomb kit"));
      enable(Pick(bombPlaces, places->bombPlace, "bomb"));
      break;
    default:
      break;
  }
}

}  // namespace Presentation::Gameplay
