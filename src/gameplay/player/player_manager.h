#pragma once
/// Puts the player character into the level and back to its start after a restart.

#include <glm/glm.hpp>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "foundation/singletons/mono_manager.h"

namespace Engine {
class Node;
}
namespace Cordon {
class Character;
}

namespace State::Player {

class PlayerManager : public State::Core::MonoManager<PlayerManager> {
 public:
  /// Raised once per spawn, right after the character was instantiated. Handlers run in the order they
  /// were added; the level start relies on it (the gameplay manager first, then the level, then the
  /// player's own components).
  inline static Engine::AppStatic<Engine::Event<>> PlayerSpawned;

  /// True after the first spawn of the run; never reset. Set after `PlayerSpawned` was raised.
  bool IsPlayerSpawned() const { return isPlayerSpawned; }

  void SpawnPlayer(glm::vec3 position, Engine::Node& parent);
  /// Destroys the spawned character at once.
  void RemovePlayer();
  /// Handler of the restart: full health, back to the remembered spawn position.
  void RespawnPlayer();
  void TeleportPlayer(glm::vec3 position);

  Engine::Ref<Cordon::Character> spawnedPlayer;
  glm::vec3 spawnPosition{0};

  void Init() override;
  void Link() override {}

 private:
  bool isPlayerSpawned = false;
};

}  // namespace State::Player
