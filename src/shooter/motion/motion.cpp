/*
 * Holds what the procedural motions share, and the applier that adds them up. A motion registers
 * with an applier on creation and leaves it on destruction. Each late frame the applier ticks
 * every enabled motion, which sets spring targets, then reads location and rotation, which
 * advances the springs, and writes the weighted sum over the node's resting placement. Character
 * state is looked up through the game mode at each call, so motions hold no reference to the
 * player.
 */
#include "shooter/motion/motion.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/node.h"
#include "shooter/core/character_behaviour.h"
#include "shooter/core/movement_behaviour.h"
#include "shooter/core/services.h"
#include "shooter/core/weapon_behaviour.h"

namespace Shooter {

void Motion::OnCreate() {
  if (!motionApplier) motionApplier = GetNode().GetComponentInParent<MotionApplier>();
  if (motionApplier) motionApplier->Add(*this);
}

void Motion::OnDestroy() {
  if (motionApplier) motionApplier->Remove(*this);
}

CharacterBehaviour* Motion::Character() const {
  return ServiceLocator::GameMode().GetPlayerCharacter();
}

WeaponBehaviour* Motion::EquippedWeapon() const {
  CharacterBehaviour* character = Character();
  if (!character) return nullptr;
  InventoryBehaviour* inventory = character->GetInventory();
  return inventory ? inventory->GetEquipped() : nullptr;
}

MovementBehaviour* Motion::Movement() const {
  CharacterBehaviour* character = Character();
  return character ? character->GetNode().GetComponent<MovementBehaviour>() : nullptr;
}

// The order decides when several states hold at once: running wins over aiming, and aiming over
// crouching.
FeelStateType Motion::CurrentFeelState() const {
  CharacterBehaviour* character = Character();
  if (!character) return FeelStateType::Standing;
  if (character->IsRunning()) return FeelStateType::Running;
  if (character->IsAiming()) return FeelStateType::Aiming;
  if (character->IsCrouching()) return FeelStateType::Crouching;
  return FeelStateType::Standing;
}

float Motion::AnimatorFloat(std::string_view name) const {
  CharacterBehaviour* character = Character();
  if (!character) return 0;
  auto* animator = character->GetNode().GetComponentInChildren<Engine::Animator>();
  return animator ? animator->GetFloat(name) : 0;
}

// The settings are copied, so the pointer need not outlive the call. Null keeps the previous copy
// but stops the springs from advancing.
void Motion::Play(const SpringSettings* settings) {
  isPlaying = settings != nullptr;
  if (settings) playing = *settings;
}

void Motion::Advance() {
  uint64_t frame = Engine::Application::Current().GetTime().FrameCount();
  // Location and rotation are read separately and both call Advance; without this check the
  // springs would step twice in a frame. The initial value of advancedFrame lets the very first
  // frame through.
  if (frame == advancedFrame) return;
  advancedFrame = frame;
  float dt = static_cast<float>(Engine::Application::Current().GetTime().DeltaTime());
  springLocation.Evaluate(playing, dt);
  springRotation.Evaluate(playing, dt);
}

glm::vec3 Motion::GetLocation() {
  if (!isPlaying) return glm::vec3(0);
  Advance();
  return springLocation.Value();
}

glm::vec3 Motion::GetEulerAngles() {
  if (!isPlaying) return glm::vec3(0);
  Advance();
  return springRotation.Value();
}

// --- applier

void MotionApplier::OnCreate() {
  // Taken once, so later changes to the node's local placement from outside are overwritten by
  // OnLateFrame.
  restLocation = GetNode().GetLocalPosition();
  restEuler = GetNode().GetLocalEuler();
}

void MotionApplier::Add(Motion& motion) {
  // A motion listed twice would contribute twice.
  if (std::find(motions.begin(), motions.end(), Engine::Ref<Motion>(motion)) == motions.end())
    motions.emplace_back(motion);
}

void MotionApplier::Remove(Motion& motion) {
  std::erase(motions, Engine::Ref<Motion>(motion));
}

void MotionApplier::OnLateFrame() {
  glm::vec3 location(0);
  glm::vec3 euler(0);
  // Drops references that have become null, since the loop below dereferences each one unchecked.
  std::erase_if(motions, [](const Engine::Ref<Motion>& m) { return !m; });
  for (const Engine::Ref<Motion>& ref : motions) {
    Motion& motion = *ref;
    if (!motion.IsActiveAndEnabled()) continue;
    // Tick has to come before the reads, so that the springs move toward this frame's targets.
    motion.Tick();
    // With alpha 0.5, a location of 0.04 adds 0.02.
    location += motion.GetLocation() * motion.alpha;
    euler += motion.GetEulerAngles() * motion.alpha;
  }
  // Starting from rest each time keeps the offsets from piling up over frames. With no active
  // motion the node returns to its resting placement.
  GetNode().SetLocalPosition(restLocation + location);
  GetNode().SetLocalEuler(restEuler + euler);
}

}  // namespace Shooter
