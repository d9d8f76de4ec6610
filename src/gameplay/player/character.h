#pragma once
/// The player: a first-person body with the world and weapon cameras, the arms, the inventory with the
/// equipped weapon and the movement. Input comes from the level's controls; the weapon fires by itself
/// while the screen-centre ray rests on an aimable zombie or nest within range.
///
/// What the rest of the level uses is declared first; the character's own rules follow.

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Engine {
class Camera;
}

namespace Cordon {

class Weapon;

class Character : public Engine::Component {
 public:
  /// The last character created; test it, the level may be gone.
  inline static Engine::AppStatic<Engine::Ref<Character>> Instance;
  /// The health after a change; raised on damage (also 0) and on respawn.
  inline static Engine::AppStatic<Engine::Event<float>> TakeDamageAction;

  /// Zombies' attacks. Ignored in god mode; at 0 the level pauses and the lose popup opens.
  void TakeDamage(int damage);
  /// Health back to the maximum, with the health notification.
  void Respawn();
  Engine::Camera* GetCameraWorld() const;
  Engine::Camera* GetCameraDepth() const;
  /// The weapon in the hands, or none.
  Weapon* GetEquippedWeapon() const;

  /// Current health, 0..`MaxHealth`.
  int PlayerHealth = 0;
  int MaxHealth() const;

  std::string TypeName() const override { return "Character"; }
};

}  // namespace Cordon
