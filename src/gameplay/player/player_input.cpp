/*
 * Polls the keys and mouse each frame and forwards them to the character and the controls manager.
 * Firing is a small state machine around `fireHeld`: a press starts it, each further frame holds
 * it, and a release, a lost mouse capture or disabling the component finishes it.
 */
#include "gameplay/player/player_input.h"

#include "engine/core/node.h"
#include "engine/input/input.h"
#include "gameplay/core/controls_manager.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/player/character.h"
#include "shooter/core/services.h"

namespace Cordon {

void PlayerInput::OnFrame() {
  Character* character = GetNode().GetComponent<Character>();
  Presentation::ControlsManager* controls = Presentation::ControlsManager::Instance->Get();
  if (!character) return;
  Engine::Input& input = Engine::Input::Current();
  // The movement stick reads W A S D itself; the mouse is a trigger and a sight only while captured.
  bool captured = Shooter::Cursor::IsLocked();
  if (captured && input.WasMouseButtonPressed(1)) {
    fireHeld = true;
    if (controls) controls->FireStart();
  } else if (fireHeld && !input.IsMouseButtonHeld(1)) {
    fireHeld = false;
    if (controls) controls->FireFinish();
  }
  if (captured && input.WasMouseButtonPressed(3)) character->OnTryAiming(InputPhase::Performed);
  // Losing the capture ends the fire although the button may still be down; without this the
  // weapon would go on firing behind a free cursor.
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
  // Only changes are reported, one start and one cancel per hold; going from one Shift key to the
  // other with both briefly down reports nothing.
  if (shift != runHeld) character->OnTryRun(shift ? InputPhase::Started : InputPhase::Canceled);
  runHeld = shift;
}

void PlayerInput::OnDisable() {
  Release();
}

void PlayerInput::Release() {
  if (fireHeld) {
    if (Presentation::ControlsManager* controls = Presentation::ControlsManager::Instance->Get())
      controls->FireFinish();
  }
  fireHeld = false;
}

}  // namespace Cordon
