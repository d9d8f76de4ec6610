#pragma once
/// The bomb of a Bomb mission. Once the kit was picked up its clock runs and the player can defuse it by
/// holding the aim on it; the clock reaching the mission's goal amount loses the mission.

#include "gameplay/interactions/time_interaction.h"

namespace Presentation::Gameplay::InteractionElements {

class BombInteraction : public Base::TimeInteraction {
 public:
  BombInteraction() { interactionType = InteractionTypes::Bomb; }

  /// Seconds on the armed clock.
  float bombTimer = 0;

  /// The content's defuse time.
  float InteractionTime() override;
  /// Only after the kit was picked up.
  bool CanInteract() override;
  void ActionProgressSound() override;
  /// Defused: the task is reported; the bomb stays and keeps its hold timer.
  void TimeFinishAction() override;
  void OnResetSelect() override;
  void ResetStatus() override;

  /// The clock.
  void OnFrame() override;
  void OnDisable() override;
  std::string TypeName() const override { return "BombInteraction"; }

 private:
  void Explode();
};

}  // namespace Presentation::Gameplay::InteractionElements
