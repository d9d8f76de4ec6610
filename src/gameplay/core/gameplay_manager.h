#pragma once
/// The state every gameplay component of the level reads or raises: the pause, the restarts and three
/// debug switches. The manager itself lives for the whole run; its statics are not reset between levels.

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "foundation/singletons/mono_manager.h"

namespace State::Game {

class GameplayManager : public State::Core::MonoManager<GameplayManager> {
 public:
  /// true = pause. The manager's own handler is the first one of the run, so later handlers already see
  /// the new `IsPaused`.
  inline static Engine::AppStatic<Engine::Event<bool>> PauseAction;
  /// The running mission restarts (the lose popup's retry).
  inline static Engine::AppStatic<Engine::Event<>> RestartAction;
  /// Raised by the level root at the end of a restart: every enabled interaction element resets.
  inline static Engine::AppStatic<Engine::Event<>> RestartInteraction;

  inline static Engine::AppStatic<bool> IsPaused{false};
  /// Debug: the player takes no damage.
  inline static Engine::AppStatic<bool> PlayerGodMode{false};
  /// Debug: zombies take no damage.
  inline static Engine::AppStatic<bool> EnemyGodMode{false};
  /// Debug: false keeps every zombie patrolling.
  inline static Engine::AppStatic<bool> EnemyAttack{true};

  static void GodModeStatus(bool status) { PlayerGodMode = status; }

  void Init() override {}
  void Link() override;

 private:
  static void OnPauseAction(bool isPaused) { IsPaused = isPaused; }
  static void OnPlayerSpawn() { PauseAction->Invoke(false); }
};

}  // namespace State::Game
