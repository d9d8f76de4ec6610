#include "gameplay/player/player_manager.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/player/character.h"
#include "gameplay/player/movement.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/sound/sound_manager.h"
#include "shooter/audio/audio_service.h"
#include "shooter/core/services.h"
#include "state/ads/ad_manager.h"

namespace State::Player {

void PlayerManager::Init() {
  Game::GameplayManager::RestartAction->Subscribe(*this, [this] { RespawnPlayer(); });
  // The kit's HUD elements bind to the player on this same notification.
  Shooter::ServiceLocator::GameMode().playerSpawned = &PlayerSpawned.Get();
  // The kit's one-shots follow the player's effect volume.
  Shooter::AudioService::SetOutput([]() -> std::shared_ptr<Engine::AudioMixerGroup> {
    auto sound = Presentation::Sound::SoundManager::Instance();
    return sound && sound->Mixer() ? sound->Mixer()->FindGroup("Effect") : nullptr;
  });
}

void PlayerManager::SpawnPlayer(glm::vec3 position, Engine::Node& parent) {
  Shooter::ServiceLocator::GameMode().playerSpawned = &PlayerSpawned.Get();
  spawnPosition = position;
  if (isPlayerSpawned) RemovePlayer();
  Engine::Template source = Presentation::Assets::AssetManager::Instance()->GetPrefab("Player");
  if (!source) return;
  // The template is built inactive: place it before it comes alive, so that its creation sees the spawn.
  glm::vec3 local = parent.InverseTransformPoint(position);
  glm::quat rotation = glm::inverse(parent.GetRotation());
  Engine::Template placed{source.name, [source, local, rotation](Engine::Node& root) {
                            source.build(root);
                            root.SetLocalPosition(local);
                            root.SetLocalRotation(rotation);
                          }};
  Engine::Node& node = Engine::Application::Current().GetWorld().Instantiate(placed, &parent);
  spawnedPlayer = node.GetComponent<Cordon::Character>();
  if (!spawnedPlayer) {
    Engine::Log::Error("[PlayerManager] The template \"Player\" has no Character");
    return;
  }
  PlayerSpawned->Invoke();
  isPlayerSpawned = true;
  if (auto ads = External::AdManager::Instance()) ads->IncreaseInterstitialCounter();
}

void PlayerManager::RemovePlayer() {
  // The character of an earlier level went with its scene; only a live one is destroyed here.
  if (Cordon::Character* character = spawnedPlayer.Get())
    Engine::Application::Current().GetWorld().DestroyImmediate(character->GetNode());
  spawnedPlayer.Reset();
}

void PlayerManager::RespawnPlayer() {
  Cordon::Character* character = spawnedPlayer.Get();
  if (!character) return;
  Cordon::Movement* movement = character->GetNode().GetComponent<Cordon::Movement>();
  if (movement) movement->SetEnabled(false);
  character->Respawn();
  character->GetNode().SetPosition(spawnPosition);
  if (movement) movement->SetEnabled(true);
}

void PlayerManager::TeleportPlayer(glm::vec3 position) {
  if (Cordon::Character* character = spawnedPlayer.Get()) character->GetNode().SetPosition(position);
}

}  // namespace State::Player
