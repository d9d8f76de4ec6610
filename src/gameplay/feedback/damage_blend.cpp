/*
 * Lights one of four corner images to show where a hit came from. The controller takes the
 * player's node and world camera on each spawn event; SetBlend then turns an enemy position into a
 * corner and enables that corner's element. Each element counts its own time and hides itself
 * again. Until both references are filled, SetBlend does nothing.
 */
#include "gameplay/feedback/damage_blend.h"

#include "engine/core/node.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/player/character.h"
#include "gameplay/player/player_manager.h"

namespace Cordon {

void DamageBlendElement::Enable() {
  timer = 0;
  isActive = true;
  GetNode().SetActive(true);
}

void DamageBlendElement::Disable() {
  timer = 0;
  isActive = false;
  GetNode().SetActive(false);
}

void DamageBlendElement::OnFrame() {
  if (!isActive || State::Game::GameplayManager::IsPaused.Get()) return;
  timer += static_cast<float>(Engine::Application::Current().GetTime().DeltaTime());
  // At 60 frames a second the 0.5 s are used up after about 30 frames.
  if (timer >= ActionTime) Disable();
}

void DamageBlendController::OnCreate() {
  Instance = Engine::Ref<DamageBlendController>(this);
}

void DamageBlendController::OnEnable() {
  State::Player::PlayerManager::PlayerSpawned->Subscribe(*this, [this] { OnPlayerSpawn(); });
}

void DamageBlendController::OnDisable() {
  // The handler captures `this`, so the subscription made in OnEnable has to end here.
  State::Player::PlayerManager::PlayerSpawned->UnsubscribeOwner(*this);
}

void DamageBlendController::OnPlayerSpawn() {
  Engine::Ref<Character> character = Character::Instance.Get();
  if (!character) return;
  playerTransform = Engine::Ref<Engine::Node>(character->GetNode());
  cam = Engine::Ref<Engine::Camera>(character->GetCameraWorld());
}

DamageBlendController::Corner DamageBlendController::CornerFor(float screenX, int screenWidth, bool behind) {
  // The half is an integer: a width of 1920 splits at 960, and x = 960 itself counts as right.
  bool rightHalf = screenX >= static_cast<float>(screenWidth / 2);
  if (!behind) return rightHalf ? Corner::TopRight : Corner::TopLeft;
  // A point behind the camera projects mirrored: its right half is the player's left.
  return rightHalf ? Corner::BottomLeft : Corner::BottomRight;
}

void DamageBlendController::SetBlend(glm::vec3 enemyPosition) {
  if (!cam || !playerTransform) return;
  float screenX = cam->WorldToScreenPoint(enemyPosition).x;
  int width = static_cast<int>(cam->ScreenSize().x);
  glm::vec3 playerPosition = playerTransform->GetPosition();
  // Negative means more than 90 degrees off the player's facing; an enemy exactly to the side
  // gives 0 and counts as in front.
  bool behind = glm::dot(enemyPosition - playerPosition, playerTransform->Forward()) < 0;
  Engine::Ref<DamageBlendElement> element;
  switch (CornerFor(screenX, width, behind)) {
    case Corner::TopLeft:
      element = topLeftElement;
      break;
    case Corner::TopRight:
      element = topRightElement;
      break;
    case Corner::BottomLeft:
      element = bottomLeftElement;
      break;
    case Corner::BottomRight:
      element = bottomRightElement;
      break;
  }
  // A corner without an assigned element is skipped.
  if (element) element->Enable();
}

}  // namespace Cordon
