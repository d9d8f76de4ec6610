/*
 * Counts the time the player spends inside a trigger sphere and reports the task once it reaches
 * the hack time. CreationStep sizes the sphere, OnTriggerStay advances the timer and the crosshair
 * progress, and OnTriggerExit drops both back to zero. On completion the sphere is disabled, which
 * blocks further counting until ResetStatus enables it again.
 */
#include "gameplay/interactions/computer_interaction.h"

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/interactions/feedback.h"
#include "gameplay/missions/mission_gameplay_controller.h"
#include "state/content/content_constants.h"
#include "state/missions/missions_manager.h"

namespace Presentation::Gameplay::InteractionElements {

namespace {
constexpr const char* kHackSound = "Hacking";
}

void ComputerInteraction::CreationStep() {
  // The base step has to run first: it fills objectCollider, which the cast below reads.
  InteractionElement::CreationStep();
  const float range = ContentConstants::Instance().hackRange;
  // A collider of another shape casts to null; the sizing is then skipped and OnTriggerStay
  // returns early.
  sphereCollider = dynamic_cast<Engine::SphereCollider*>(objectCollider.Get());
  if (Engine::SphereCollider* sphere = sphereCollider.Get()) {
    sphere->radius = range;
    sphere->isTrigger = true;
    sphere->Refresh();
  }
  if (Engine::Node* indicator = indicatorArea.Get()) indicator->SetLocalScale(glm::vec3(range));
}

float ComputerInteraction::ActionTimer() const {
  const auto& mission = State::Stages::MissionsManager::Instance()->CurrentMission();
  if (!mission) return 0;
  const std::vector<int> amounts = mission->GetMissionGoals().goalAmount;
  return amounts.empty() ? 0.0f : static_cast<float>(amounts.front());
}

void ComputerInteraction::OnTriggerStay(Engine::Collider& other) {
  if (!other.GetNode().CompareTag("Player") || State::Game::GameplayManager::IsPaused) return;
  Engine::SphereCollider* sphere = sphereCollider.Get();
  // Drops a stay call that arrives after completion, so one hack is not reported twice.
  if (!sphere || !sphere->IsEnabled()) return;
  Feedback::StartLoop(kHackSound);
  // Each call adds one fixed step: with steps of 0.02 s, a hack time of 10 takes about 500 calls.
  timer += static_cast<float>(Engine::Application::Current().GetTime().FixedDeltaTime());
  const float hackTime = ActionTimer();
  Feedback::ShowProgress(timer, hackTime);
  if (timer >= hackTime) {
    TimeFinishAction();
    Feedback::StopLoop(kHackSound);
  }
}

void ComputerInteraction::OnTriggerExit(Engine::Collider& other) {
  // Other colliders may leave the sphere without disturbing a running hack.
  if (!other.GetNode().CompareTag("Player")) return;
  StopHack();
}

void ComputerInteraction::StopHack() {
  timer = 0;
  Feedback::ShowProgress(0, ActionTimer());
  Feedback::StopLoop(kHackSound);
}

void ComputerInteraction::TimeFinishAction() {
  StopHack();
  // The sphere stops reporting. It is switched off rather than made solid, which would shove the player
  // standing in it out of a ball of the hack range.
  if (Engine::SphereCollider* sphere = sphereCollider.Get()) sphere->SetEnabled(false);
  // Reported last, so the timer is cleared and the sphere is off by the time the mission reacts.
  if (MissionGameplayController* mission = Mission()) mission->UpdateTask(1);
}

void ComputerInteraction::ResetStatus() {
  InteractionElement::ResetStatus();
  timer = 0;
  Feedback::StopLoop(kHackSound);
  // Undoes the switch-off in TimeFinishAction; without it a restarted attempt could not be hacked.
  if (Engine::SphereCollider* sphere = sphereCollider.Get()) sphere->SetEnabled(true);
}

void ComputerInteraction::OnDisable() {
  InteractionElement::OnDisable();
  timer = 0;
  Feedback::StopLoop(kHackSound);
}

}  // namespace Presentation::Gameplay::InteractionElements
