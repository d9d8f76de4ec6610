/*
 * Binds HUD elements to the player and refreshes them every frame. Enabling an element subscribes
 * it to the spawn notification, whose handler stores the character and inventory; from then on
 * each frame fetches the equipped weapon and calls the element's Tick. The weapon picture copies
 * sprite names from the weapon and its attachments, while the crosshair turns the character's
 * state into a target for a spring that scales a node.
 */
#include "shooter/hud/element.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "shooter/attachments/attachments.h"
#include "shooter/core/character_behaviour.h"
#include "shooter/core/services.h"
#include "shooter/core/weapon_behaviour.h"

namespace Shooter {

// The notification must be set in the game mode before this runs, because it is looked up only
// here and not retried later.
void Element::OnEnable() {
  if (Engine::Event<>* spawned = ServiceLocator::GameMode().playerSpawned)
    spawned->Subscribe(*this, [this] { OnPlayerSpawned(); });
}

void Element::OnDisable() {
  if (Engine::Event<>* spawned = ServiceLocator::GameMode().playerSpawned) spawned->UnsubscribeOwner(*this);
}

void Element::OnPlayerSpawned() {
  characterBehaviour = ServiceLocator::GameMode().GetPlayerCharacter();
  // Without a character the inventory becomes null too, which keeps OnFrame idle even though
  // isSpawned is set.
  inventoryBehaviour = characterBehaviour ? characterBehaviour->GetInventory() : nullptr;
  isSpawned = true;
}

void Element::OnFrame() {
  if (!inventoryBehaviour || !isSpawned) return;
  // Asked anew each frame, so a weapon switch shows up without a notification of its own.
  equippedWeapon = inventoryBehaviour->GetEquipped();
  Tick();
}

void ImageWeapon::Tick() {
  // The tint comes before the weapon check, so it reaches the images even with empty hands.
  for (Engine::Image* image : GetNode().GetComponentsInChildren<Engine::Image>()) image->color = imageColor;
  if (!equippedWeapon) return;
  if (imageWeaponBody) imageWeaponBody->sprite = equippedWeapon->GetSpriteBody();
  attachmentManagerBehaviour = equippedWeapon->GetAttachmentManager();
  WeaponAttachmentManager* attachments = attachmentManagerBehaviour.Get();
  // A null or empty sprite name disables the image and leaves its old sprite in place; a later
  // valid name enables it again.
  auto show = [](const Engine::Ref<Engine::Image>& image, const std::string* sprite) {
    if (!image) return;
    bool visible = sprite && !sprite->empty();
    if (visible) image->sprite = *sprite;
    image->SetEnabled(visible);
  };
  auto spriteOf = [](auto* attachment) -> const std::string* {
    return attachment ? &attachment->sprite : nullptr;
  };
  Scope* scopeDefault = attachments ? attachments->GetEquippedScopeDefault() : nullptr;
  Scope* scope = attachments ? attachments->GetEquippedScope() : nullptr;
  show(imageWeaponScopeDefault, spriteOf(scopeDefault));
  // When the equipped scope is the default one, the default's image already shows it, so this one
  // is hidden.
  show(imageWeaponScope, scope == scopeDefault ? nullptr : spriteOf(scope));
  show(imageWeaponMagazine, spriteOf(attachments ? attachments->GetEquippedMagazine() : nullptr));
  show(imageWeaponLaser, spriteOf(attachments ? attachments->GetEquippedLaser() : nullptr));
  show(imageWeaponGrip, spriteOf(attachments ? attachments->GetEquippedGrip() : nullptr));
  show(imageWeaponMuzzle, spriteOf(attachments ? attachments->GetEquippedMuzzle() : nullptr));
}

void CrosshairBehaviour::OnCreate() {
  sizeSpring.Reset();
  localScaleFactor = 1;
}

void CrosshairBehaviour::Tick() {
  CharacterBehaviour* character = characterBehaviour.Get();
  if (!character) return;
  float target = scaleResting;
  // The cap keeps a diagonal input of (1, 1), length about 1.41, from widening more than full
  // movement along one axis.
  target += scaleMoving * std::min(1.0f, glm::length(character->GetInputMovement()));
  target += scalePerShot * static_cast<float>(std::min(character->GetShotsFired(), 6));
  // Aiming scales the whole sum. With the default values, full movement and two shots give 1 +
  // 0.45 + 0.24 = 1.69, and aiming makes that 1.014.
  if (character->IsAiming()) target *= scaleAiming;
  // The spring works on the offset from 1, which is added back after evaluation.
  sizeSpring.SetTarget(glm::vec3(target - 1));
  float dt = static_cast<float>(Engine::Application::Current().GetTime().DeltaTime());
  localScaleFactor = 1 + sizeSpring.Evaluate(sizeSettings, dt).x;
  Engine::Node& widened = scaled ? *scaled : GetNode();
  widened.SetLocalScale(glm::vec3(localScaleFactor, localScaleFactor, 1));
}

}  // namespace Shooter
