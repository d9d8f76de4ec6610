/*
 * Ties a placed element to the running mission by claiming the objective marker when the current
 * task's kind equals its own. OnEnable subscribes to controller initialisation and interaction
 * restarts; the subscription to task changes follows later, from OnControllersInit or ResetStatus.
 * Both of those also look at the current task directly, so a task set before the subscription is
 * not missed. Disabling or destroying the element ends all three subscriptions.
 */
#include "gameplay/interactions/interaction_element.h"

#include "engine/core/node.h"
#include "engine/physics/collider.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/missions/mission_gameplay_controller.h"
#include "gameplay/missions/objective_marker.h"

namespace Presentation::Gameplay::InteractionElements::Base {

using State::Game::GameplayManager;

MissionGameplayController* InteractionElement::Mission() {
  Presentation::Core::GameController* root = Presentation::Core::GameController::Instance->Get();
  if (!root) return nullptr;
  return root->missionGameplayController.Get();
}

bool InteractionElement::AttemptOpen() {
  MissionGameplayController* mission = Mission();
  return mission && !mission->IsAttemptOver();
}

void InteractionElement::Enable() {
  GetNode().SetActive(true);
  // Comes after the activation because ListenForTaskChanges returns early on an inactive element.
  ResetStatus();
}

void InteractionElement::Disable() {
  GetNode().SetActive(false);
}

void InteractionElement::ResetStatus() {
  TakeMarkerIfCurrent();
  ListenForTaskChanges();
}

void InteractionElement::OnControllersInit() {
  ListenForTaskChanges();
  TakeMarkerIfCurrent();
}

void InteractionElement::OnChangeTask(InteractionTypes kind) {
  if (kind != interactionType) return;
  if (ObjectiveMarker* marker = ObjectiveMarker::Instance->Get()) marker->Enable(GetNode());
}

void InteractionElement::TakeMarkerIfCurrent() {
  MissionGameplayController* mission = Mission();
  if (!mission || !mission->currentTask) return;
  // Takes the same path as a task change, so the kind check applies here too.
  OnChangeTask(mission->currentTask->InteractionTypes());
}

void InteractionElement::ListenForTaskChanges() {
  // The flag keeps repeated resets from adding a second handler for the same event.
  if (listensForTaskChanges || !IsActiveAndEnabled()) return;
  MissionGameplayController::ObjectiveMarkerAction->Subscribe(
      *this, [this](InteractionTypes kind) { OnChangeTask(kind); });
  listensForTaskChanges = true;
}

void InteractionElement::StopListening() {
  Presentation::Core::GameController::OnControllersInit->UnsubscribeOwner(*this);
  GameplayManager::RestartInteraction->UnsubscribeOwner(*this);
  MissionGameplayController::ObjectiveMarkerAction->UnsubscribeOwner(*this);
  // Cleared so that the element can subscribe again after its next enabling.
  listensForTaskChanges = false;
}

void InteractionElement::OnCreate() {
  CreationStep();
}

void InteractionElement::CreationStep() {
  // A collider assigned beforehand is kept.
  if (!objectCollider) objectCollider = GetNode().GetComponent<Engine::Collider>();
}

void InteractionElement::OnEnable() {
  Presentation::Core::GameController::OnControllersInit->Subscribe(*this, [this] { OnControllersInit(); });
  GameplayManager::RestartInteraction->Subscribe(*this, [this] { ResetStatus(); });
}

void InteractionElement::OnDisable() {
  StopListening();
}

void InteractionElement::OnDestroy() {
  StopListening();
}

}  // namespace Presentation::Gameplay::InteractionElements::Base
