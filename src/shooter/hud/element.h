#pragma once
/// The kit's HUD elements: they wait for the player's spawn, then bind to the character, its inventory
/// and the equipped weapon and tick every frame. The weapon picture and the crosshair are two of them.

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "shooter/motion/spring.h"

namespace Engine {
class Image;
class Node;
}  // namespace Engine

namespace Shooter {

class CharacterBehaviour;
class InventoryBehaviour;
class WeaponAttachmentManager;
class WeaponBehaviour;

class Element : public Engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 protected:
  /// Each frame once bound, after the equipped weapon was taken.
  virtual void Tick() {}
  /// The spawn's binding; elements extend it.
  virtual void OnPlayerSpawned();

  Engine::Ref<CharacterBehaviour> characterBehaviour;
  Engine::Ref<InventoryBehaviour> inventoryBehaviour;
  Engine::Ref<WeaponBehaviour> equippedWeapon;
  bool isSpawned = false;
};

/// The weapon and its attachments as pictures.
class ImageWeapon : public Element {
 public:
  glm::vec4 imageColor{1, 1, 1, 1};
  Engine::Ref<Engine::Image> imageWeaponBody, imageWeaponGrip, imageWeaponLaser, imageWeaponMuzzle,
      imageWeaponMagazine, imageWeaponScope, imageWeaponScopeDefault;
  Engine::Ref<WeaponAttachmentManager> attachmentManagerBehaviour;

  std::string TypeName() const override { return "ImageWeapon"; }

 protected:
  void Tick() override;
};

/// The crosshair: it widens while the player moves or fires and narrows while aiming, through a spring.
class CrosshairBehaviour : public Element {
 public:
  /// Scale at rest, and the growth at full movement and per shot.
  float scaleResting = 1;
  float scaleMoving = 0.45f;
  float scalePerShot = 0.12f;
  float scaleAiming = 0.6f;
  SpringSettings sizeSettings{18, 220, 1, 1};
  /// The part that widens; this node when unset.
  Engine::Ref<Engine::Node> scaled;

 protected:
  void OnCreate() override;
  void Tick() override;
  /// The spring's scale factor (1 at rest).
  float localScaleFactor = 1;
  Spring sizeSpring;
};

}  // namespace Shooter
