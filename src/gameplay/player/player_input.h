#pragma once
/// The desktop's keys and mouse, fed into the same paths as the on-screen controls (the movement stick
/// reads W A S D itself): the captured mouse turns the view, left button fires, right button aims,
/// R reloads, V swings the knife, Shift runs and Space jumps. It sits on the player.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Cordon {

class Character;

class PlayerInput : public Engine::Component {
 public:
  void OnFrame() override;
  void OnDisable() override;
  std::string TypeName() const override { return "PlayerInput"; }

 private:
  void Release();

  bool fireHeld = false;
  bool runHeld = false;
};

}  // namespace Cordon
