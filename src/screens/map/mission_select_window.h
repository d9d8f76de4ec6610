#pragma once
/// The mission map: the stage's main mission and its side missions as pins on the map's positions, dashed
/// paths from the main pin to each side pin, and a marker on the position played last while a mission
/// stands there. A pin opens the mission's briefing. Everything is rebuilt at each open.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "presentation/windows/window.h"
#include "screens/map/mission_pin.h"

namespace Screens {

using Presentation::Missions::MainMission;
using Presentation::Missions::SideMission;

class MissionSelectWindow : public Presentation::Windows::Window {
 public:
  /// The map's positions.
  std::vector<Engine::Ref<MissionPinPos>> pinPoints;
  Engine::Template mainMissionPinPrefab;
  Engine::Template sideMissionPinPrefab;
  Engine::Ref<Engine::Node> pinContent;
  /// A line through points (`Engine::Polyline`).
  Engine::Template pathPrefab;
  Engine::Ref<Engine::Node> linesContent;

  std::shared_ptr<MainMission> mainMission;
  std::vector<std::shared_ptr<SideMission>> sideMissions;
  Engine::Ref<MissionPin> mainMissionPin;
  std::vector<Engine::Ref<MissionPin>> sideMissionPins;

  void OnOpen() override;
  /// The first position with that id, or null.
  MissionPinPos* GetPinPos(int pinId) const;

  std::string TypeName() const override { return "MissionSelectWindow"; }

 protected:
  void CreatePins();
  void EnablePins();
  void CreatePath();
  void CreateSinglePath(glm::vec2 from, glm::vec2 to);

 private:
  /// The position of a pin id; an id without a position is logged and takes a position no other pin uses.
  MissionPinPos* PositionFor(int pinId, std::vector<const MissionPinPos*>& used) const;
  MissionPin& SpawnPin(const Engine::Template& prefab, const std::string& name,
                       const std::shared_ptr<Presentation::Missions::Mission>& mission,
                       std::vector<const MissionPinPos*>& used);
};

}  // namespace Screens
