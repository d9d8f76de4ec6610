#include "gameplay/player/player_input.h"

#include <variant>

#include <glm/geometric.hpp>

#include "engine/core/node.h"
#include "engine/input/input.h"
#include "engine/ui/joystick.h"
#include "gameplay/core/controls_manager.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/player/character.h"
#include "shooter/core/services.h"

namespace Cordon {

namespace {
Engine::Joystick* MovementStick() {
  Presentation::ControlsManager* controls = Presentation::ControlsManager::Instance->Get();
  return controls ? controls->movementDynamicJoystick.Get() : nullptr;
}
}  // namespace

void PlayerInput::OnFrame() {
  Character* character = GetNode().GetComponent<Character>();
  Presentation::ControlsManager* controls = Presentation::ControlsManager::Instance->Get();
  if (!character) return;
  Engine::Input& input = Engine::Input::Current();
  using Engine::Keys::A, Engine::Keys::D, Engine::Keys::S, Engine::Keys::W;

  // W A S D drive the movement stick while no finger holds it.
  glm::vec2 keys(0);
  if (input.IsKeyHeld(D)) keys.x += 1;
  if (input.IsKeyHeld(A)) keys.x -= 1;
  if (input.IsKeyHeld(W)) keys.y += 1;
  if (input.IsKeyHeld(S)) keys.y -= 1;
  if (glm::length(keys) > 1) keys = glm::normalize(keys);
  if (Engine::Joystick* stick = MovementStick(); stick && (keys != glm::vec2(0) || keysMoved)) {
    stick->SetExternalInput(keys);
    keysMoved = keys != glm::vec2(0);
  }

  // The mouse is a trigger and a sight only while it is captured; as a finger it taps the controls.
  bool captured = Shooter::Cursor::IsLocked();
  for (const Engine::InputEvent& event : input.FrameEvents()) {
    const auto* pointer = std::get_if<Engine::PointerEvent>(&event);
    if (!pointer || pointer->id != Engine::kMousePointerId || !captured) continue;
    if (pointer->phase == Engine::PointerPhase::Down && pointer->button == 1) {
      fireHeld = true;
      if (controls) controls->FireStart();
    } else if (pointer->phase == Engine::PointerPhase::Up && pointer->button == 1 && fireHeld) {
      fireHeld = false;
      if (controls) controls->FireFinish();
    } else if (pointer->phase == Engine::PointerPhase::Down && pointer->button == 3) {
      character->OnTryAiming(InputPhase::Performed);
    }
  }
  if (fireHeld && !captured) {
    fireHeld = false;
    if (controls) controls->FireFinish();
  }
  if (fireHeld && controls) controls->FireHold();
  if (captured) character->OnLook(input.MouseDelta());

  if (input.WasKeyPressed(Engine::Keys::R)) character->OnTryPlayReload(InputPhase::Performed);
  if (input.WasKeyPressed(Engine::Keys::V)) character->OnTryMelee(InputPhase::Performed);
  if (input.WasKeyPressed(Engine::Keys::Space)) character->OnTryJump(InputPhase::Performed);
  bool shift = input.IsKeyHeld(Engine::Keys::LeftShift) || input.IsKeyHeld(Engine::Keys::RightShift);
  if (shift != runHeld) character->OnTryRun(shift ? InputPhase::Started : InputPhase::Canceled);
  runHeld = shift;
}

void PlayerInput::OnDisable() {
  Release();
}

void PlayerInput::Release() {
  if (Engine::Joystick* stick = MovementStick(); stick && keysMoved) stick->SetExternalInput({0, 0});
  keysMoved = false;
  if (fireHeld) {
    if (Presentation::ControlsManager* controls = Presentation::ControlsManager::Instance->Get()) controls->FireFinish();
  }
  fireHeld = false;
}

}  // namespace Cordon
