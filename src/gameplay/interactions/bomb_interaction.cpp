/*
 * Runs the bomb's countdown and its defusing, both of which wait until the BombKit task is
 * finished. From then on each unpaused frame of an open attempt adds to the clock, publishes it
 * through BombTimerAction and compares it with the mission's goal amount. A finished hold reports
 * the task, while a clock that runs out loses the mission.
 */
#include "gameplay/interactions/bomb_interaction.h"

#include "engine/core/application.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/interactions/feedback.h"
#include "gameplay/missions/mission_gameplay_controller.h"
#include "state/content/content_constants.h"

namespace Presentation::Gameplay::InteractionElements {

namespace {
constexpr const char* kDefuseSound = "BombDefuse";
}

float BombInteraction::InteractionTime() {
  return ContentConstants::Instance().bombDefuseTime;
}

bool BombInteraction::CanInteract() {
  MissionGameplayController* mission = Mission();
  return mission && mission->IsTaskFinished(InteractionTypes::BombKit);
}

void BombInteraction::ActionProgressSound() {
  // The once variant leaves a loop that is already playing alone, so repeated calls do not restart
  // it.
  Feedback::StartLoopOnce(kDefuseSound);
}

void BombInteraction::TimeFinishAction() {
  MissionGameplayController* mission = Mission();
  if (!mission || !mission->IsTaskFinished(InteractionTypes::BombKit)) return;
  mission->UpdateTask(1);
  Feedback::StopLoop(kDefuseSound);
}

void BombInteraction::OnResetSelect() {
  TimeInteraction::OnResetSelect();
  Feedback::StopLoop(kDefuseSound);
}

void BombInteraction::ResetStatus() {
  TimeInteraction::ResetStatus();
  bombTimer = 0;
  Feedback::StopLoop(kDefuseSound);
}

void BombInteraction::OnFrame() {
  if (State::Game::GameplayManager::IsPaused || !CanInteract()) return;
  // The attempt already has its outcome (defused, lost otherwise): the clock has nothing left to decide.
  MissionGameplayController* mission = Mission();
  if (!mission || mission->IsAttemptOver()) return;
  bombTimer += static_cast<float>(Engine::Application::Current().GetTime().DeltaTime());
  MissionGameplayController::BombTimerAction->Invoke(bombTimer);
  // With a goal amount of 60, the first frame that brings the clock to 60 or beyond sets the bomb
  // off.
  if (bombTimer >= static_cast<float>(mission->GoalAmount())) Explode();
}

void BombInteraction::Explode() {
  Feedback::PlayOnce("BombExplode");
  if (MissionGameplayController* mission = Mission()) mission->LoseMission();
  Feedback::StopLoop(kDefuseSound);
}

void BombInteraction::OnDisable() {
  TimeInteraction::OnDisable();
  // Disabling can cut a hold short, so the loop is stopped here as well.
  Feedback::StopLoop(kDefuseSound);
}

}  // namespace Presentation::Gameplay::InteractionElements
