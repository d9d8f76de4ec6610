#pragma once
/// Decides which mission elements of the level take part in the current mission.

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/interactions/interaction_element.h"

namespace Presentation::Missions {
class Mission;
}
namespace Presentation::Gameplay::InteractionElements {
class PackageInteraction;
class DeployPackagePlace;
class NestInteraction;
class BombKitInteraction;
class BombInteraction;
class ComputerInteraction;
class ExterminatePlace;
}  // namespace Presentation::Gameplay::InteractionElements

namespace Presentation::Gameplay {

class MissionElementsController : public Engine::Component, public Presentation::Core::IGameController {
 public:
  using Element = InteractionElements::Base::InteractionElement;

  // The level's elements by kind, inactive ones included (`FillList`).
  std::vector<Engine::Ref<InteractionElements::PackageInteraction>> packagePlaces;
  std::vector<Engine::Ref<InteractionElements::DeployPackagePlace>> deployPackagePlaces;
  std::vector<Engine::Ref<InteractionElements::NestInteraction>> nestPlaces;
  std::vector<Engine::Ref<InteractionElements::BombKitInteraction>> bombKitPlaces;
  std::vector<Engine::Ref<InteractionElements::BombInteraction>> bombPlaces;
  std::vector<Engine::Ref<InteractionElements::ComputerInteraction>> computerPlaces;
  std::vector<Engine::Ref<InteractionElements::ExterminatePlace>> exterminatePlaces;

  /// The elements enabled for the current mission, in the order they were enabled.
  std::vector<Engine::Ref<Element>> usedInteractionElements;

  /// Enables the current mission's elements.
  void Init() override;
  /// The same as `Init`: the elements are picked again.
  void Restart() override;
  void DisableAll();
  /// Fills the seven lists from the elements below this node, inactive ones included.
  void FillList();
  /// 0 for an empty list, the only id of a one-id list, otherwise one drawn at random.
  static int GetSpawnId(const std::vector<int>& ids);
  /// Disables every element, then enables those of the mission's goal at places its content row allows.
  void ActivateElements(const Presentation::Missions::Mission& mission);

  std::string TypeName() const override { return "MissionElementsController"; }
};

}  // namespace Presentation::Gameplay
