#pragma once
/// The computer of a Hack mission: the player hacks it by standing inside its sphere for the mission's
/// hack time. Leaving the sphere starts the hack over.

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "gameplay/interactions/interaction_element.h"

namespace Engine {
class Node;
}

namespace Presentation::Gameplay::InteractionElements {

class ComputerInteraction : public Base::InteractionElement, public Engine::TriggerHandler {
 public:
  ComputerInteraction() { interactionType = InteractionTypes::Computer; }

  /// Shows the hack area; scaled to the hack range.
  Engine::Ref<Engine::Node> indicatorArea;
  /// Seconds hacked so far.
  float timer = 0;
  /// The element's collider as a sphere of the hack range.
  Engine::Ref<Engine::SphereCollider> sphereCollider;

  /// Seconds to hack: the first goal amount of the mission being played.
  float ActionTimer() const;

  void OnTriggerStay(Engine::Collider& other) override;
  void OnTriggerExit(Engine::Collider& other) override;
  /// Hacked: the sphere stops reporting and the task is reported.
  void TimeFinishAction();
  /// Also starts the hack over and makes the sphere report again.
  void ResetStatus() override;

  void OnDisable() override;
  std::string TypeName() const override { return "ComputerInteraction"; }

 protected:
  void CreationStep() override;

 private:
  void StopHack();
};

}  // namespace Presentation::Gameplay::InteractionElements
