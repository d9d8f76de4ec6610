#pragma once
/// Decides which mission elements of the level take part in the current mission.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/interactions/interaction_element.h"

namespace Presentation::Gameplay {

class MissionElementsController : public Engine::Component, public Presentation::Core::IGameController {
 public:
  using Element = InteractionElements::Base::InteractionElement;

  /// The elements enabled for the current mission, in the order they were enabled.
  std::vector<Engine::Ref<Element>> usedInteractionElements;

  void Init() override;
  void Restart() override;
  void DisableAll();

  std::string TypeName() const override { return "MissionElementsController"; }
};

}  // namespace Presentation::Gameplay
