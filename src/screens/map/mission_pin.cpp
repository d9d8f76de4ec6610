/*
 * Places a mission's pin on the map and dresses it by the mission's goal. SetPin is the entry
 * point: it stores the mission first, because the steps after it read the goal, rotation and hard
 * label from there. WorldPoint and ToLocal convert between world space and a rectangle's own
 * units, and a press hands the stored mission to the start popup.
 */
#include "screens/map/mission_pin.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/enum_names.h"
#include "engine/core/node.h"
#include "libs/localization/localization_manager.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/windows/window_manager.h"
#include "screens/map/mission_start_popup.h"
#include "state/content/content_missions.h"

namespace Screens {

using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;

namespace {

// The goal's name and the suffix form the asset name, so Kill with "Icon" looks up "KillIcon". No
// manager or no such sprite gives an empty path.
std::string GoalSprite(MissionGoal goal, const char* suffix) {
  auto manager = Presentation::Assets::AssetManager::Instance();
  if (!manager) return {};
  const auto* sprite = manager->GetSprite(Engine::EnumName(goal) + suffix);
  return sprite ? sprite->path : std::string();
}

}  // namespace

// The pivot is a fraction of the size: a rectangle from 100 to 300 with a pivot of 0.5 gives 200
// on that axis.
glm::vec2 WorldPoint(const Engine::RectTransform& rect) {
  Engine::Rect world = rect.WorldRect();
  return world.Min() + world.Size() * rect.pivot;
}

glm::vec2 ToLocal(const Engine::RectTransform& space, glm::vec2 worldPoint) {
  Engine::Rect world = space.WorldRect();
  glm::vec2 local = space.Size();
  // If the space is 200 wide in its own units but 400 in the world, the scale is 0.5, and a point
  // 200 from its world minimum lands at 100. An axis without extent uses 1 to avoid dividing by
  // zero.
  glm::vec2 scale{world.width > 0 ? local.x / world.width : 1.0f,
                  world.height > 0 ? local.y / world.height : 1.0f};
  return (worldPoint - world.Min()) * scale;
}

void MissionPin::SetPin(glm::vec2 worldPosition, std::shared_ptr<Mission> newMission) {
  mission = std::move(newMission);
  SetPosition(worldPosition);
  SetPinDetails();
  bool comingSoon = mission && mission->GetMissionGoals().missionGoal == MissionGoal::ComingSoon;
  Interactable(!comingSoon);
  HardLabel();
}

void MissionPin::SetPosition(glm::vec2 worldPosition) {
  auto* rect = GetNode().GetComponent<Engine::RectTransform>();
  if (!rect) return;
  glm::vec2 local = worldPosition;
  if (auto* parent = rect->ParentRect()) local = ToLocal(*parent, worldPosition);
  // ToLocal measures from the parent's minimum corner, so both anchors must sit there for the
  // offset below to mean the same point.
  rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
  rect->anchoredPosition = local;
}

void MissionPin::SetPinDetails() {
  if (!mission) return;
  SetPinDetails(mission->GetMissionGoals().missionGoal);
  float degrees = mission->missionState ? mission->missionState->pinRotation : 0.0f;
  GetNode().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

void MissionPin::SetPinDetails(MissionGoal goal) {
  if (stageText) stageText->text = GetMissionGoalLocalization(goal);
  if (missionGoalBackground) missionGoalBackground->sprite = GetGoalBackground(goal);
  if (missionGoalIcon) missionGoalIcon->sprite = GetGoalIcon(goal);
}

void MissionPin::Interactable(bool value) {
  if (clickButton) clickButton->SetInteractable(value);
}

void MissionPin::HardLabel() {
  if (!hardPanel) return;
  bool hard = false;
  if (mission && mission->missionType == MissionType::Main) {
    // Only main missions can show the label; content of another type casts to null and leaves it
    // hidden.
    auto content = std::dynamic_pointer_cast<ContentMissionsMain::ParsedMissionMain>(mission->GetContent());
    hard = content && content->hardLabel;
  }
  hardPanel->SetActive(hard);
}

void MissionPin::OpenMissionStartPopup() {
  auto data = std::make_shared<MissionStartPopup::Data>();
  data->mission = mission;
  WindowManager::Instance()->Open(WindowType::MissionStartPopup, data, 0);
}

std::string MissionPin::GetMissionGoalLocalization(MissionGoal goal) {
  using Ulvex::Localization::LocalizationManager;
  switch (goal) {
    case MissionGoal::Find:
      return LocalizationManager::GetText("mission_deliver_title");
    case MissionGoal::Destroy:
      return LocalizationManager::GetText("mission_nest_title");
    case MissionGoal::Kill:
      return LocalizationManager::GetText("mission_exterminate_title");
    case MissionGoal::Hack:
      return LocalizationManager::GetText("mission_hack_title");
    case MissionGoal::Bomb:
      return LocalizationManager::GetText("mission_defuse_title");
    case MissionGoal::ComingSoon:
      return LocalizationManager::GetText("mission_coming_soon_title");
  }
  // Reached only by a value outside the cases above, since each of them returns.
  throw std::out_of_range("missionGoal");
}

std::string MissionPin::GetGoalBackground(MissionGoal goal) {
  return GoalSprite(goal, "Background");
}

std::string MissionPin::GetGoalIcon(MissionGoal goal) {
  return GoalSprite(goal, "Icon");
}

}  // namespace Screens
