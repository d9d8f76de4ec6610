#pragma once
/// A pin on the mission map: the goal's badge and title, the hard label of a main mission, and the button
/// that opens the mission's briefing. The same pin, without a mission, is the picture inside the briefing.

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "state/missions/mission.h"

namespace Screens {

using Presentation::Core::Missions::MissionGoal;
using Presentation::Core::Missions::MissionType;
using Presentation::Missions::Mission;

/// A place on the map where a pin can stand. Its node may carry a marker; the map shows only the node of
/// the position played last.
class MissionPinPos : public Engine::Component {
 public:
  int pinId = 0;
  int PinId() const { return pinId; }
  std::string TypeName() const override { return "MissionPinPos"; }
};

class MissionPin : public Engine::Component {
 public:
  /// The kind of pin the template draws; the code does not read it.
  MissionType missionType = MissionType::Main;
  /// The goal's title.
  Engine::Ref<Engine::Text> stageText;
  Engine::Ref<Engine::Image> missionGoalBackground;
  Engine::Ref<Engine::Image> missionGoalIcon;
  Engine::Ref<Engine::Button> clickButton;
  /// The hard-mission label of a main mission.
  Engine::Ref<Engine::Node> hardPanel;
  /// Where the map's path lines attach.
  Engine::Ref<Engine::RectTransform> pinTargetPos;
  /// The pin's button; the tutorial points at it.
  Engine::Ref<Engine::RectTransform> buttonRect;
  std::shared_ptr<Mission> mission;

  /// Shows `newMission` at `worldPosition` (canvas units).
  void SetPin(glm::vec2 worldPosition, std::shared_ptr<Mission> newMission);
  /// Moves the pin's pivot to `worldPosition` (canvas units).
  void SetPosition(glm::vec2 worldPosition);
  /// The mission's goal title and badge, tilted by the mission's saved rotation.
  void SetPinDetails();
  /// The goal's title and badge, upright.
  void SetPinDetails(MissionGoal goal);
  void Interactable(bool value);
  void HardLabel();
  /// The pin button's handler: the briefing of this pin's mission.
  void OpenMissionStartPopup();

  /// The localized title of the goal; a goal without one throws `std::out_of_range`.
  static std::string GetMissionGoalLocalization(MissionGoal goal);
  /// The sprite of the goal's badge and icon, as an image shows it (empty when the sprite is unknown).
  static std::string GetGoalBackground(MissionGoal goal);
  static std::string GetGoalIcon(MissionGoal goal);

  std::string TypeName() const override { return "MissionPin"; }
};

/// Where `rect`'s pivot is, in canvas units.
glm::vec2 WorldPoint(const Engine::RectTransform& rect);
/// A point in canvas units in the local space of `space` (from its rectangle's top left).
glm::vec2 ToLocal(const Engine::RectTransform& space, glm::vec2 worldPoint);

}  // namespace Screens
