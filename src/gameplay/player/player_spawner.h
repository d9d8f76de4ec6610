#pragma once
/// Chooses on the level's first frame the spawn point the current mission names and spawns the player
/// there.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "gameplay/interactions/interaction_element.h"

namespace Presentation::Core::Player {

class PlayerSpawner : public Engine::Component {
 public:
  using SpawnPoint = Presentation::Gameplay::InteractionElements::Base::InteractionElement;

  /// The level's spawn points (kind PlayerSpawnPoint), from the spawner's children.
  std::vector<Engine::Ref<SpawnPoint>> spawnPoints;

  /// Fills `spawnPoints` from the children, inactive ones included.
  void FillSpawnPoints();
  /// 0 for an empty list, its only element, or a uniformly drawn one.
  static int GetSpawnId(const std::vector<int>& ids);
  void DisableAllSpawnPoints();

  void OnFirstFrame() override;
  std::string TypeName() const override { return "PlayerSpawner"; }
};

}  // namespace Presentation::Core::Player
