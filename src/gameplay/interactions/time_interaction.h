#pragma once
/// The hold-to-interact contract: the character's aim ray selects an element every frame it rests on it
/// within the interaction range, and resets it when it leaves.

namespace Presentation::Gameplay::InteractionElements::Base {

class ITimeInteraction {
 public:
  virtual ~ITimeInteraction() = default;
  /// Seconds the ray must rest on the element.
  virtual float InteractionTime() = 0;
  virtual void OnResetSelect() = 0;
  /// Called every frame the ray rests on the element; advances its hold timer.
  virtual void OnSelect() = 0;
};

}  // namespace Presentation::Gameplay::InteractionElements::Base
