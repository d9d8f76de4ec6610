#pragma once
/// What the interaction elements show and play while the player works on them: the crosshair's radial
/// progress and the elements' sounds. Both stay silent when their service is gone (the level is closing).

#include <string>

namespace Presentation::Gameplay::InteractionElements::Feedback {

/// The crosshair's radial progress; 0 hides it.
void ShowProgress(float current, float max);
void PlayOnce(const std::string& id);
/// Starts or keeps the looping effect.
void StartLoop(const std::string& id);
/// Starts the looping effect only while it is not playing.
void StartLoopOnce(const std::string& id);
void StopLoop(const std::string& id);

}  // namespace Presentation::Gameplay::InteractionElements::Feedback
