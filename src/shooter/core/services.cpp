/*
 * Keeps the reference to the player's character, writes missing references to the log, and hands
 * cursor capture to the input system.
 */
#include "shooter/core/services.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/input/input.h"

#include "shooter/core/character_behaviour.h"

namespace Shooter {

CharacterBehaviour* GameModeService::GetPlayerCharacter() const {
  return playerCharacter.Get();
}
void GameModeService::SetPlayerCharacter(CharacterBehaviour* character) {
  playerCharacter = character;
}

// The component must sit on a node, since the message names that node.
void LogMissingReference(const Engine::Component& component, const std::string& field) {
  Engine::Log::Error("[Shooter] " + component.TypeName() + " on " + component.GetNode().GetName() +
                     " misses its reference: " + field);
}

namespace Cursor {

// No copy of the state is kept here: IsLocked asks the input system and does not repeat the last
// request.
void SetLocked(bool locked) {
  Engine::Input::Current().SetCursorCaptured(locked);
}
bool IsLocked() {
  return Engine::Input::Current().IsCursorCaptured();
}

}  // namespace Cursor

}  // namespace Shooter
