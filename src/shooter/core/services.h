#pragma once
/// The kit's services: the game mode (who the player is, and the notification that announces a spawn),
/// the weapon-lowering state, the cursor, and the kit's log of missing references.

#include <string>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Shooter {

class CharacterBehaviour;

class GameModeService {
 public:
  /// The character the player controls, or null.
  CharacterBehaviour* GetPlayerCharacter() const;
  void SetPlayerCharacter(CharacterBehaviour* character);

  /// The notification raised right after the player spawned; the game points it at its own. HUD elements
  /// subscribe to it when enabled. Without one they never bind.
  Engine::Event<>* playerSpawned = nullptr;

 private:
  Engine::Ref<CharacterBehaviour> playerCharacter;
};

class ServiceLocator {
 public:
  static GameModeService& GameMode() { return gameMode.Get(); }

 private:
  inline static Engine::AppStatic<GameModeService> gameMode;
};

/// A component that misses something its template should have set: one error naming it and the field.
void LogMissingReference(const Engine::Component& component, const std::string& field);

/// Whether the weapon is held low (nothing lowers it in the game; the motion and the character ask).
class WeaponLowering : public Engine::Component {
 public:
  bool lowered = false;
  bool IsLowered() const { return lowered; }
  std::string TypeName() const override { return "WeaponLowering"; }
};

/// The system pointer: hidden and captured while the player looks around with the mouse, free otherwise.
/// The platform frees it by itself while the window has no focus or the mouse acts as a finger.
namespace Cursor {
void SetLocked(bool locked);
/// Whether the mouse is captured for looking now.
bool IsLocked();
}  // namespace Cursor

}  // namespace Shooter
