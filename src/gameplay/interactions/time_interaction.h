#pragma once
/// The hold-to-interact contract: the character's aim ray selects an element every frame it rests on it
/// within the interaction range, and resets it when it leaves.

#include "gameplay/interactions/interaction_element.h"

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

/// An element the player holds the ray on until its hold time has passed (package, bomb kit, bomb). The
/// crosshair's radial image shows the progress.
class TimeInteraction : public InteractionElement, public ITimeInteraction {
 public:
  /// Seconds held so far.
  float timer = 0;

  /// The content's pickup time.
  float InteractionTime() override;
  /// Unless paused or not allowed: the timer grows by the frame's time, the crosshair shows it, and the
  /// hold finishes once it reaches the interaction time.
  void OnSelect() override;
  void OnResetSelect() override;
  void ResetStatus() override;

  virtual bool CanInteract() { return true; }
  virtual void ActionProgressSound() {}
  /// The hold is complete: by default the element resets its hold and disappears.
  virtual void TimeFinishAction();
  virtual void DisableObject();

  std::string TypeName() const override { return "TimeInteraction"; }
};

}  // namespace Presentation::Gameplay::InteractionElements::Base
