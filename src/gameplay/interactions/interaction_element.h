#pragma once
/// A mission element placed in the level: a kind and an id. The mission-elements controller enables the
/// elements the mission's content row selects; the rest stay inactive. An enabled element carries the
/// objective marker while its kind is the current task's kind.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "state/content/content_enums.h"

namespace Engine {
class Collider;
}
namespace Presentation::Gameplay {
class MissionGameplayController;
}

namespace Presentation::Gameplay::InteractionElements::Base {

class InteractionElement : public Engine::Component {
 public:
  InteractionTypes interactionType = InteractionTypes::SpawnerStart;
  int elementId = 0;
  /// The collider the element is found by; when none is set, the collider on the element's node.
  Engine::Ref<Engine::Collider> objectCollider;

  /// Activates the node and resets the element.
  virtual void Enable();
  virtual void Disable();
  /// Puts the objective marker on this element when its kind is the current task's, and listens for the
  /// task changes. Concrete kinds also bring their own state back to the start.
  virtual void ResetStatus();

  /// The level's controllers were initialised: listen for task changes, take the marker if it is ours.
  void OnControllersInit();
  /// The chain moved to a task of `kind`.
  void OnChangeTask(InteractionTypes kind);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  std::string TypeName() const override { return "InteractionElement"; }

 protected:
  /// The creation step; runs when the element is first enabled.
  virtual void CreationStep();
  /// The level's mission controller, or null outside a level.
  static MissionGameplayController* Mission();
  /// Whether a mission is being played and its attempt has no outcome yet.
  static bool AttemptOpen();

 private:
  void ListenForTaskChanges();
  void StopListening();
  void TakeMarkerIfCurrent();

  bool listensForTaskChanges = false;
};

}  // namespace Presentation::Gameplay::InteractionElements::Base
