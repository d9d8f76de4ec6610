/*
 * Reports task progress and plays a sound when the player enters the trigger, provided the Package
 * task is already finished; other colliders and earlier entries have no effect.
 */
#include "gameplay/interactions/deploy_package_place.h"

#include "engine/core/node.h"
#include "gameplay/interactions/feedback.h"
#include "gameplay/missions/mission_gameplay_controller.h"

namespace Presentation::Gameplay::InteractionElements {

void DeployPackagePlace::OnTriggerEnter(Engine::Collider& other) {
  if (!other.GetNode().CompareTag("Player")) return;
  MissionGameplayController* mission = Mission();
  if (!mission || !mission->IsTaskFinished(InteractionTypes::Package)) return;
  Feedback::PlayOnce("PackagePlace");
  mission->UpdateTask(1);
}

}  // namespace Presentation::Gameplay::InteractionElements
