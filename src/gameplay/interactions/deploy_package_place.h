#pragma once
/// Places the player walks into: the delivery place of a Find mission, and the extermination place that
/// only carries the objective marker of a Kill mission.

#include "engine/physics/collider.h"
#include "gameplay/interactions/interaction_element.h"

namespace Presentation::Gameplay::InteractionElements {

/// Entering its trigger with the package delivers it. Every entry after the pickup reports again.
class DeployPackagePlace : public Base::InteractionElement, public Engine::TriggerHandler {
 public:
  DeployPackagePlace() { interactionType = InteractionTypes::DeployPackagePlace; }
  void OnTriggerEnter(Engine::Collider& other) override;
  std::string TypeName() const override { return "DeployPackagePlace"; }
};

class ExterminatePlace : public Base::InteractionElement {
 public:
  ExterminatePlace() { interactionType = InteractionTypes::ExterminatePlace; }
  std::string TypeName() const override { return "ExterminatePlace"; }
};

}  // namespace Presentation::Gameplay::InteractionElements
