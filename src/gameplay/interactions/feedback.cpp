/*
 * Forwards progress and sound requests to the crosshair and the sound manager. Each function looks
 * its service up at the time of the call and does nothing when it gets null, so callers need no
 * check of their own.
 */
#include "gameplay/interactions/feedback.h"

#include "gameplay/player/crosshair.h"
#include "presentation/sound/sound_manager.h"

namespace Presentation::Gameplay::InteractionElements::Feedback {

using Presentation::Sound::SoundManager;

namespace {
SoundManager* Sound() {
  // Tested before Instance(), so the manager is not asked for while it is quitting.
  if (SoundManager::IsQuitting()) return nullptr;
  return SoundManager::Instance().Get();
}
}  // namespace

void ShowProgress(float current, float max) {
  if (Cordon::Crosshair* crosshair = Cordon::Crosshair::Instance->Get())
    crosshair->UpdateRadialImage(current, max);
}

void PlayOnce(const std::string& id) {
  if (SoundManager* sound = Sound()) sound->PlayOneShot(id);
}

void StartLoop(const std::string& id) {
  if (SoundManager* sound = Sound()) sound->AddEffectClip(id);
}

void StartLoopOnce(const std::string& id) {
  if (SoundManager* sound = Sound()) sound->SetEffectClipOnce(id);
}

void StopLoop(const std::string& id) {
  if (SoundManager* sound = Sound()) sound->RemoveEffectClip(id);
}

}  // namespace Presentation::Gameplay::InteractionElements::Feedback
