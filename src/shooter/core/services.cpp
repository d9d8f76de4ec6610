#include "shooter/core/services.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/graphics/graphics_system.h"
#include "engine/platform/window.h"

#include "shooter/core/character_behaviour.h"

namespace Shooter {

CharacterBehaviour* GameModeService::GetPlayerCharacter() const {
  return playerCharacter.Get();
}
void GameModeService::SetPlayerCharacter(CharacterBehaviour* character) {
  playerCharacter = character;
}

void LogMissingReference(const Engine::Component& component, const std::string& field) {
  Engine::Log::Error("[Shooter] " + component.TypeName() + " on " + component.GetNode().GetName() +
                     " misses its reference: " + field);
}

namespace Cursor {

namespace {
Engine::AppStatic<bool> locked{false};
Engine::AppStatic<bool> neverCapture{false};

void Apply() {
  Engine::GraphicsSystem* graphics = Engine::GraphicsSystem::Current();
  if (!graphics) return;
  graphics->GetWindow().SetMouseCaptured(locked.Get() && !neverCapture.Get());
}
}  // namespace

void SetLocked(bool value) {
  locked = value;
  Apply();
}
bool IsLocked() {
  return locked.Get() && !neverCapture.Get();
}
void SetNeverCapture(bool never) {
  neverCapture = never;
  Apply();
}
bool NeverCaptures() {
  return neverCapture.Get();
}

}  // namespace Cursor

}  // namespace Shooter
