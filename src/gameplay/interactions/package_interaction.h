#pragma once
/// The things the player picks up by holding the aim on them: the package of a Find mission and the bomb
/// kit of a Bomb mission. Picking one up finishes its task.

#include "gameplay/interactions/time_interaction.h"

namespace Presentation::Gameplay::InteractionElements {

class PackageInteraction : public Base::TimeInteraction {
 public:
  PackageInteraction() { interactionType = InteractionTypes::Package; }
  /// The package disappears and its task is reported.
  void TimeFinishAction() override;
  std::string TypeName() const override { return "PackageInteraction"; }
};

/// Picking the kit up finishes its task, which arms the bomb.
class BombKitInteraction : public Base::TimeInteraction {
 public:
  BombKitInteraction() { interactionType = InteractionTypes::BombKit; }
  void TimeFinishAction() override;
  std::string TypeName() const override { return "BombKitInteraction"; }
};

}  // namespace Presentation::Gameplay::InteractionElements
