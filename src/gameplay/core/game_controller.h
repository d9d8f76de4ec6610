#pragma once
/// The level's root: after the player has spawned it initialises the level's three controllers in a
/// fixed order, and on a restart it restarts them. Other code reaches the mission and spawner
/// controllers only through `GameController::Instance`.

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Engine {
class CullingGroup;
}
namespace Presentation::Gameplay {
class MissionElementsController;
class MissionGameplayController;
}  // namespace Presentation::Gameplay
namespace Presentation::Core::Enemies {
class EnemySpawnersController;
}

namespace Presentation::Core {

/// The contract of the level's three controllers: `Init` after the spawn, `Restart` after a loss.
class IGameController {
 public:
  virtual ~IGameController() = default;
  virtual void Init() = 0;
  virtual void Restart() = 0;
};

class GameController : public Engine::Component {
 public:
  /// The level's root; set when the component is created, kept after the level is gone (test it).
  inline static Engine::AppStatic<Engine::Ref<GameController>> Instance;
  /// Raised one end-of-frame after the controllers were initialised.
  inline static Engine::AppStatic<Engine::Event<>> OnControllersInit;

  Engine::Ref<Enemies::EnemySpawnersController> enemySpawnersController;
  Engine::Ref<Gameplay::MissionElementsController> missionElementsController;
  Engine::Ref<Gameplay::MissionGameplayController> missionGameplayController;
  /// Decides which zombie health bars are shown.
  Engine::Ref<Engine::CullingGroup> cullingGroupProxy;

  void InitControllers();
  void RestartControllers();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "GameController"; }
};

}  // namespace Presentation::Core
