#pragma once
/// A mission element placed in the level: a kind and an id. The mission-elements controller enables the
/// elements the mission's content row selects; the rest stay inactive.

#include "engine/core/component.h"
#include "state/content/content_enums.h"

namespace Presentation::Gameplay::InteractionElements::Base {

class InteractionElement : public Engine::Component {
 public:
  InteractionTypes interactionType = InteractionTypes::SpawnerStart;
  int elementId = 0;

  /// Activates the node and resets the element.
  virtual void Enable();
  virtual void Disable();

  std::string TypeName() const override { return "InteractionElement"; }
};

}  // namespace Presentation::Gameplay::InteractionElements::Base
