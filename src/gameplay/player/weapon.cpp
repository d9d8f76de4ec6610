/*
 * Turns the owned weapon's stats and the equipped attachments into a weapon that can shoot.
 * InitWeapon binds the source of the stats; OnPlayerSpawn then takes the attachments and loads the
 * stats, whether the spawn event or the first frame triggers it. Fire spends a round, plays the
 * muzzle effect and launches projectiles along the camera's view. Reload only starts the sound and
 * the animation, and FillAmmunition is what raises the count. The current count lives here while
 * the magazine attachment holds the total, so both must be kept in step.
 */
#include "gameplay/player/weapon.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/player/character.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/player/projectile.h"
#include "presentation/assets/asset_manager.h"
#include "shooter/attachments/attachments.h"
#include "shooter/audio/audio_service.h"
#include "shooter/core/services.h"
#include "state/weapons/weapon_base.h"

namespace Cordon {

using Stat = ContentWeapons::WeaponStatType;
using State::Game::GameplayManager;

namespace {

// A template registered in the world wins over a prefab of the same name. An empty name gives an
// empty template, which callers test before instantiating.
Engine::Template FindTemplate(const std::string& name) {
  if (name.empty()) return {};
  Engine::Template found = Engine::World::FindTemplate(name);
  if (found) return found;
  return Presentation::Assets::AssetManager::Instance()->GetPrefab(name);
}

}  // namespace

void Weapon::InitWeapon(std::shared_ptr<State::Weapons::WeaponBase> owned) {
  weapon = std::move(owned);
}

void Weapon::OnCreate() {
  GetAnimator();
  GetAttachmentManager();
  if (auto* character = Shooter::ServiceLocator::GameMode().GetPlayerCharacter()) {
    // The camera is looked up only here. If the character has none yet, playerCamera stays empty
    // and Fire returns at its first check.
    if (Engine::Camera* camera = character->GetCameraWorld()) playerCamera = camera->GetNode();
  }
}

Engine::Animator* Weapon::GetAnimator() const {
  if (!animator) animator = GetNode().GetComponentInChildren<Engine::Animator>(true);
  return animator.Get();
}

Shooter::WeaponAttachmentManager* Weapon::GetAttachmentManager() const {
  if (!attachmentManager) attachmentManager = GetNode().GetComponent<Shooter::WeaponAttachmentManager>();
  return attachmentManager.Get();
}

void Weapon::OnEnable() {
  State::Player::PlayerManager::PlayerSpawned->Subscribe(*this, [this] { OnPlayerSpawn(); });
  GameplayManager::PauseAction->Subscribe(*this, [this](bool paused) { OnPauseAction(paused); });
}

void Weapon::OnDisable() {
  State::Player::PlayerManager::PlayerSpawned->UnsubscribeOwner(*this);
  GameplayManager::PauseAction->UnsubscribeOwner(*this);
}

void Weapon::OnFirstFrame() {
  // The spawn event may have been raised before this weapon subscribed, so the first frame catches
  // up. A second run repeats the setup and refills the weapon.
  auto manager = State::Player::PlayerManager::Instance();
  if (manager && manager->IsPlayerSpawned()) OnPlayerSpawn();
}

void Weapon::TakeAttachments() {
  if (!GetAttachmentManager()) return;
  scopeBehaviour = attachmentManager->GetEquippedScope();
  magazineBehaviour = attachmentManager->GetEquippedMagazine();
  muzzleBehaviour = attachmentManager->GetEquippedMuzzle();
  laserBehaviour = attachmentManager->GetEquippedLaser();
  gripBehaviour = attachmentManager->GetEquippedGrip();
}

void Weapon::OnPlayerSpawn() {
  TakeAttachments();
  LoadContentParameters();
}

void Weapon::OnPauseAction(bool paused) {
  if (animator) animator->speed = paused ? 0.0f : 1.0f;
}

void Weapon::LoadContentParameters() {
  // Until InitWeapon has bound an owned weapon, the template values stay in force.
  if (!weapon) return;
  automaticReloadOnEmpty = weapon->content->autoReload;
  if (attachmentManager) magazineBehaviour = attachmentManager->GetEquippedMagazine();
  int capacity = static_cast<int>(weapon->GetStatValue(Stat::Capacity));
  // A load leaves the weapon full: a capacity of 30 sets both the count and the magazine's total
  // to 30. The integer casts here drop fractions, so a damage of 12.9 becomes 12.
  ammunitionCurrent = capacity;
  if (magazineBehaviour) magazineBehaviour->ammunitionTotal = capacity;
  roundsPerMinutes = static_cast<int>(weapon->GetStatValue(Stat::FireRate));
  weaponDamage = static_cast<int>(weapon->GetStatValue(Stat::Damage));
  mobilityModifer = weapon->GetStatValue(Stat::Mobility);
  weaponRange = static_cast<int>(weapon->GetStatValue(Stat::Range));
}

int Weapon::GetAmmunitionCurrent() const {
  return ammunitionCurrent;
}
int Weapon::GetAmmunitionTotal() const {
  return magazineBehaviour ? magazineBehaviour->ammunitionTotal : 0;
}
int Weapon::GetWeaponDamage() const {
  return weaponDamage;
}
int Weapon::GetWeaponRange() const {
  return weaponRange;
}

Shooter::AudioClipRef Weapon::GetAudioClipFire() const {
  return muzzleBehaviour ? muzzleBehaviour->audioClipFire : nullptr;
}

Shooter::Scope* Weapon::Scope() const {
  if (scopeBehaviour) return scopeBehaviour.Get();
  // Before the spawn took the attachments, the manager knows the scope already.
  if (Shooter::WeaponAttachmentManager* attachments = GetAttachmentManager())
    if (Shooter::Scope* scope = attachments->GetEquippedScope()) return scope;
  // The camera asks every frame: one error per weapon says it.
  if (!reportedNoScope) Engine::Log::Error("Weapon has no scope equipped!");
  // The flag silences only the log. The search above still runs on later calls, so a scope
  // equipped afterwards is found.
  reportedNoScope = true;
  return nullptr;
}

float Weapon::GetFieldOfViewMultiplierAim() const {
  Shooter::Scope* scope = Scope();
  return scope ? scope->fieldOfViewMultiplierAim : 1.0f;
}

float Weapon::GetFieldOfViewMultiplierAimWeapon() const {
  Shooter::Scope* scope = Scope();
  return scope ? scope->fieldOfViewMultiplierAimWeapon : 1.0f;
}

void Weapon::Fire(float spreadMultiplier) {
  // Returning here, before the count changes, means a weapon without a muzzle or camera spends no
  // round.
  if (!muzzleBehaviour || !playerCamera) return;
  if (animator && animator->controller) animator->Play("Fire", 0, 0);
  int total = GetAmmunitionTotal();
  if (ammunitionCurrent - 1 < 0) {
    ammunitionCurrent = 0;
    SetSlideBack(1);
  } else {
    // Normally 30 becomes 29. The cap matters when the total is lower than the count: 20 rounds
    // against a total of 10 leaves 10, and with no magazine the total is 0, so the count drops to
    // 0 and the slide locks back.
    ammunitionCurrent = std::min(ammunitionCurrent - 1, total);
    if (ammunitionCurrent == 0) SetSlideBack(1);
  }
  muzzleBehaviour->Effect();
  Engine::Template projectileTemplate = FindTemplate(prefabProjectile);
  if (!projectileTemplate) return;
  Engine::Node& camera = *playerCamera;
  Engine::Random& random = Engine::Application::Current().GetRandom();
  Engine::World& world = Engine::Application::Current().GetWorld();
  // Projectiles fly beside the player in the level, never in the hands.
  Shooter::CharacterBehaviour* character = Shooter::ServiceLocator::GameMode().GetPlayerCharacter();
  Engine::Node* parent = character ? character->GetNode().GetParent() : nullptr;
  // One call costs one round however many projectiles it launches; a shotCount of 8 sends out
  // eight, each with its own spread.
  for (int i = 0; i < shotCount; ++i) {
    // Draws outside the unit sphere are thrown away, because keeping the corners of the cube would
    // favour diagonal directions.
    glm::vec3 r;
    do {
      r = {random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
    } while (glm::dot(r, r) > 1);
    // A spread of 1 leans the shot by up to a degree off the centre.
    glm::vec3 offset(r.x * spread * spreadMultiplier, r.y * spread * spreadMultiplier, 0);
    Engine::Node& shot = world.Instantiate(projectileTemplate, parent);
    shot.SetPosition(camera.GetPosition());
    // The offset is pitch and yaw in degrees, applied in the camera's own frame. With spread 0.25,
    // multiplier 2 and r.x 0.5 the pitch is 0.25 degrees. The rotation must be set before the
    // velocity is taken from Forward.
    shot.SetRotation(camera.GetRotation() * glm::quat(glm::radians(offset)));
    if (auto* projectile = shot.GetComponent<Projectile>()) {
      projectile->velocity = shot.Forward() * projectileImpulse;
      if (character) projectile->ignore = character->GetNode();
    }
  }
}

void Weapon::Reload() {
  if (animator && animator->controller) animator->SetBool("Reloading", true);
  Shooter::AudioService::PlayOneShot(HasAmmunition() ? audioClipReload : audioClipReloadEmpty,
                                     {.autoDestroy = false, .volume = 1, .spatialBlend = 0});
  // A cycled reload starts with the open state whether or not rounds remain. The count is
  // untouched here, so HasAmmunition still describes the weapon as it was before the reload.
  const char* state = cycledReload ? "Reload Open" : HasAmmunition() ? "Reload" : "Reload Empty";
  if (animator && animator->controller) animator->Play(state, 0, 0);
}

void Weapon::FillAmmunition(int amount) {
  int total = GetAmmunitionTotal();
  // Zero means fill completely, not add nothing. Other amounts are added and capped: 28 of 30 plus
  // 5 gives 30.
  ammunitionCurrent = amount == 0 ? total : std::clamp(ammunitionCurrent + amount, 0, total);
}

void Weapon::SetSlideBack(int back) {
  if (animator && animator->controller) animator->SetBool("Slide Back", back != 0);
}

void Weapon::EjectCasing() {
  if (prefabCasing.empty() || !socketEjection) return;
  Engine::Template casing = FindTemplate(prefabCasing);
  if (!casing) return;
  Engine::Node* parent = nullptr;
  if (auto* character = Shooter::ServiceLocator::GameMode().GetPlayerCharacter())
    parent = character->GetNode().GetParent();
  // Parented beside the player, like the projectiles, so the casing does not follow the weapon
  // after leaving it.
  Engine::Node& node = Engine::Application::Current().GetWorld().Instantiate(casing, parent);
  node.SetPosition(socketEjection->GetPosition());
  node.SetRotation(socketEjection->GetRotation());
}

}  // namespace Cordon
