/*
 * Turns consecutive frames of aiming into a completed hold: time adds up in one timer, and
 * reaching the interaction time calls the overridable finish step.
 */
#include "gameplay/interactions/time_interaction.h"

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/interactions/feedback.h"
#include "state/content/content_constants.h"

namespace Presentation::Gameplay::InteractionElements::Base {

float TimeInteraction::InteractionTime() {
  return ContentConstants::Instance().pickupTime;
}

void TimeInteraction::OnSelect() {
  if (State::Game::GameplayManager::IsPaused || !CanInteract()) return;
  timer += static_cast<float>(Engine::Application::Current().GetTime().DeltaTime());
  ActionProgressSound();
  Feedback::ShowProgress(timer, InteractionTime());
  // With a time of 2 s and frames of 0.5 s the fourth call finishes. The finish step has to clear
  // the timer, or the next selected frame would finish again.
  if (timer >= InteractionTime()) TimeFinishAction();
}

void TimeInteraction::OnResetSelect() {
  timer = 0;
  Feedback::ShowProgress(0, InteractionTime());
}

void TimeInteraction::ResetStatus() {
  InteractionElement::ResetStatus();
  OnResetSelect();
}

void TimeInteraction::TimeFinishAction() {
  OnResetSelect();
  DisableObject();
}

void TimeInteraction::DisableObject() {
  GetNode().SetActive(false);
}

}  // namespace Presentation::Gameplay::InteractionElements::Base
