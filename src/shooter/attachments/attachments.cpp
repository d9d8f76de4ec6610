/*
 * Plays a shot's sound and brief flash, and fills a weapon's unset attachments from its subtree.
 */
#include "shooter/attachments/attachments.h"

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "shooter/audio/audio_service.h"

namespace Shooter {

void Muzzle::OnCreate() {
  if (flash) flash->SetActive(false);
}

void Muzzle::Effect() {
  if (audioClipFire)
    AudioService::PlayOneShot(audioClipFire, {.autoDestroy = true, .volume = 1, .spatialBlend = 0});
  if (!flash) return;
  float roll = static_cast<float>(Engine::Application::Current().GetRandom().Range(0.0f, 360.0f));
  flash->SetLocalEuler({0, 0, roll});
  flash->SetActive(true);
  // A shot during the flash restarts the timer: with 0.05 s, shots at 0 and 0.03 hide it at 0.08,
  // not 0.05.
  CancelCall(hideCall);
  Engine::Ref<Engine::Node> shown = flash;
  hideCall = CallLater(flashTime, [shown] {
    if (shown) shown->SetActive(false);
  });
}

void WeaponAttachmentManager::FindParts() {
  // Set even when parts are missing, so the getters search only once; parts already assigned are
  // kept.
  searched = true;
  Engine::Node& node = GetNode();
  if (!scope) scope = node.GetComponentInChildren<Scope>(true);
  // Runs after the scope search, so the default may be the scope just found.
  if (!scopeDefault) scopeDefault = scope;
  if (!magazine) magazine = node.GetComponentInChildren<Magazine>(true);
  if (!muzzle) muzzle = node.GetComponentInChildren<Muzzle>(true);
  if (!laser) laser = node.GetComponentInChildren<Laser>(true);
  if (!grip) grip = node.GetComponentInChildren<Grip>(true);
}

}  // namespace Shooter
