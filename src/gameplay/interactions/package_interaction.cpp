/*
 * Completes a hold on the package or the bomb kit through one shared routine, which clears the
 * hold, hides the object, plays the sound and reports one step of progress.
 */
#include "gameplay/interactions/package_interaction.h"

#include "gameplay/interactions/feedback.h"
#include "gameplay/missions/mission_gameplay_controller.h"

namespace Presentation::Gameplay::InteractionElements {

namespace {
void PickUp(Base::TimeInteraction& element, MissionGameplayController* mission) {
  element.OnResetSelect();
  element.DisableObject();
  Feedback::PlayOnce("PackagePickup");
  // Without a mission controller the pickup still happens, unreported.
  if (mission) mission->UpdateTask(1);
}
}  // namespace

void PackageInteraction::TimeFinishAction() {
  PickUp(*this, Mission());
}

void BombKitInteraction::TimeFinishAction() {
  PickUp(*this, Mission());
}

}  // namespace Presentation::Gameplay::InteractionElements
