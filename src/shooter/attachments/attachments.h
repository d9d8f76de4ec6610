#pragma once
/// The parts a weapon carries: scope, magazine, muzzle, laser and grip, and the manager that knows which
/// of them the weapon has on. Each is a component on its own node under the weapon.

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Engine {
class AudioClip;
class Node;
}  // namespace Engine

namespace Shooter {

class Scope : public Engine::Component {
 public:
  /// Spread of the shots while aiming through this scope.
  float spreadMultiplier = 0.25f;
  /// Look speed while aiming.
  float lookSensitivityMultiplier = 0.6f;
  /// Field-of-view factors of the world view and of the weapon view while aiming.
  float fieldOfViewMultiplierAim = 0.8f;
  float fieldOfViewMultiplierAimWeapon = 0.75f;
  /// Where the weapon moves while aiming, so that the sight sits on the screen's centre.
  glm::vec3 offsetAimingLocation{0};
  glm::vec3 offsetAimingRotation{0};
  float swayMultiplier = 0.5f;
  std::string sprite;

  Engine::Event<> aimStarted;
  Engine::Event<> aimStopped;
  void OnAim() { aimStarted.Invoke(); }
  void OnAimStop() { aimStopped.Invoke(); }
  std::string TypeName() const override { return "Scope"; }
};

class Magazine : public Engine::Component {
 public:
  int ammunitionTotal = 10;
  std::string sprite;
  std::string TypeName() const override { return "Magazine"; }
};

class Muzzle : public Engine::Component {
 public:
  std::shared_ptr<Engine::AudioClip> audioClipFire;
  std::string sprite;
  /// The flash shown for a moment after each shot; may be none.
  Engine::Ref<Engine::Node> flash;
  /// Seconds the flash stays.
  float flashTime = 0.05f;

  /// The shot's sound, and the flash shown (turned at random about the barrel) and hidden again.
  void Effect();
  void OnCreate() override;
  std::string TypeName() const override { return "Muzzle"; }

 private:
  uint64_t hideCall = 0;
};

class Laser : public Engine::Component {
 public:
  std::string sprite;
  std::string TypeName() const override { return "Laser"; }
};

class Grip : public Engine::Component {
 public:
  std::string sprite;
  std::string TypeName() const override { return "Grip"; }
};

/// The attachments the weapon has on. Unset ones are taken from the weapon's subtree when it is created;
/// each may stay none.
class WeaponAttachmentManager : public Engine::Component {
 public:
  Engine::Ref<Scope> scopeDefault;
  Engine::Ref<Scope> scope;
  Engine::Ref<Magazine> magazine;
  Engine::Ref<Muzzle> muzzle;
  Engine::Ref<Laser> laser;
  Engine::Ref<Grip> grip;

  // Each getter finds its part first if needed: the character asks while the weapon is still being made.
  Scope* GetEquippedScope() const { return Found().scope.Get(); }
  Scope* GetEquippedScopeDefault() const { return Found().scopeDefault.Get(); }
  Magazine* GetEquippedMagazine() const { return Found().magazine.Get(); }
  Muzzle* GetEquippedMuzzle() const { return Found().muzzle.Get(); }
  Laser* GetEquippedLaser() const { return Found().laser.Get(); }
  Grip* GetEquippedGrip() const { return Found().grip.Get(); }

  void OnCreate() override { FindParts(); }
  std::string TypeName() const override { return "WeaponAttachmentManager"; }

 private:
  void FindParts();
  const WeaponAttachmentManager& Found() const {
    if (!searched) const_cast<WeaponAttachmentManager*>(this)->FindParts();
    return *this;
  }
  bool searched = false;
};

}  // namespace Shooter
