#pragma once
/// The mission briefing: the goal with its amount, the rewards and the fuel cost of one mission, and the
/// play button that starts it. It has one display per mission type; the one of the mission's type shows.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "presentation/windows/window.h"
#include "screens/map/mission_pin.h"

namespace Screens {

class MissionStartDisplay;

class MissionStartPopup : public Presentation::Windows::Window {
 public:
  struct Data : Window::IData {
    std::shared_ptr<Mission> mission;
  };

  Engine::Ref<MissionStartDisplay> mainMissionStartDisplay;
  Engine::Ref<MissionStartDisplay> sideMissionStartDisplay;
  std::shared_ptr<Data> currentData;

  /// Keeps the open data (none without data); data of another type throws `std::bad_cast`.
  void SetData(DataRef data) override;
  void OnOpen() override;
  std::string TypeName() const override { return "MissionStartPopup"; }
};

class MissionStartDisplay : public Engine::Component {
 public:
  /// The mission type this display shows.
  MissionType missionType = MissionType::Main;
  /// The pin's picture inside the briefing.
  Engine::Ref<MissionPin> missionPin;
  Engine::Ref<Engine::Text> missionTitleText;
  Engine::Ref<Engine::Text> fuelCostText;
  Engine::Ref<Engine::Node> fuelCostPanel;
  Engine::Ref<Engine::Button> startMissionButton;
  /// A title over a description: one goal row.
  Engine::Template titleLabelPanelPrefab;
  /// A currency icon with an amount: one reward.
  Engine::Template rewardsPrefab;
  Engine::Ref<Engine::Node> objectivesContent;
  Engine::Ref<Engine::Node> rewardsContent;

  int fuelCost = 0;
  std::shared_ptr<MissionStartPopup::Data> currentData;

  void SetDisplay(std::shared_ptr<MissionStartPopup::Data> data);
  bool IsMainMission() const;
  void ActiveDisplayStatus(bool status);
  /// The play button's handler. Starts the mission once per open of the briefing.
  virtual void PlayMission();

  static std::string GetMissionTitle(MissionGoal goal);
  static std::string GetGoalDescription(MissionGoal goal);
  std::string GetAmountDescription(MissionGoal goal) const;
  /// The music of the shown mission's goal.
  std::string GetMissionMusicId() const;

  std::string TypeName() const override { return "MissionStartDisplay"; }

 protected:
  void InitRewards();
  void InitGoals();
  MissionGoal Goal() const;

  /// Set once the mission was started from this open.
  bool missionStarted = false;
};

}  // namespace Screens
