/*
 * Keeps a screen marker over a target node and writes the distance beside it. The player's spawn
 * supplies the body and camera and hides the marker; enabling it with a target shows it, and each
 * late frame projects that target, clamps the point to the screen and converts it to canvas units.
 * The references may go stale at any time, so each frame tests them before use.
 */
#include "gameplay/missions/objective_marker.h"

#include <fmt/core.h>

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "gameplay/player/character.h"
#include "gameplay/player/player_manager.h"

namespace Presentation::Gameplay {

void ObjectiveMarker::OnCreate() {
  Instance = Engine::Ref<ObjectiveMarker>(this);
  // A rect transform assigned beforehand is kept; otherwise the node's own is taken.
  if (!rectTransform) rectTransform = GetNode().GetComponent<Engine::RectTransform>();
}

void ObjectiveMarker::OnEnable() {
  State::Player::PlayerManager::PlayerSpawned->Subscribe(*this, [this] { OnPlayerSpawn(); });
}

void ObjectiveMarker::OnDisable() {
  State::Player::PlayerManager::PlayerSpawned->UnsubscribeOwner(*this);
}

void ObjectiveMarker::Enable(Engine::Node& newTarget) {
  GetNode().SetActive(true);
  target = Engine::Ref<Engine::Node>(newTarget);
}

void ObjectiveMarker::Hide() {
  GetNode().SetActive(false);
}

void ObjectiveMarker::OnPlayerSpawn() {
  if (Cordon::Character* character = Cordon::Character::Instance->Get()) {
    playerTransform = Engine::Ref<Engine::Node>(character->GetNode());
    cam = Engine::Ref<Engine::Camera>(character->GetCameraWorld());
  }
  // Hidden even when no character was found.
  Hide();
}

// On a 1080 by 1920 screen with a half size of 50, a target behind at x = 300 lies left of 540 and
// goes to x = 1030, y = 50. One in front at x = 1200 is clamped to 1030. The screen must be at
// least as large as the marker, or the clamp bounds cross.
glm::vec2 ObjectiveMarker::Place(glm::vec2 screen, bool behind, glm::vec2 half, glm::ivec2 screenSize) {
  glm::vec2 at = screen;
  if (behind) {
    // Behind the player the projection is mirrored: the marker goes to the opposite side.
    at.x =
        screen.x < static_cast<float>(screenSize.x / 2) ? static_cast<float>(screenSize.x) - half.x : half.x;
    at.y = half.y;
  }
  const glm::vec2 size(screenSize);
  return {glm::clamp(at.x, half.x, size.x - half.x), glm::clamp(at.y, half.y, size.y - half.y)};
}

void ObjectiveMarker::OnLateFrame() {
  Engine::Node* aim = target.Get();
  Engine::Camera* camera = cam.Get();
  Engine::Node* player = playerTransform.Get();
  Engine::RectTransform* rect = rectTransform.Get();
  // The target went with its nest, or the player with its level: nothing to point at.
  if (!aim || !camera || !player || !rect) return;
  Engine::Canvas* canvas = rect->GetCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  const glm::vec2 screenSize = camera->ScreenSize();
  const glm::vec3 targetPosition = aim->GetPosition();
  const glm::vec3 playerPosition = player->GetPosition();

  const glm::vec3 projected = camera->WorldToScreenPoint(targetPosition);
  // Screen points count from the top; the placement works from the bottom.
  const glm::vec2 fromBottom(projected.x, screenSize.y - projected.y);
  // Measured from the player's body, not the camera. A target exactly to the side gives 0 and
  // counts as in front.
  const bool behind = glm::dot(targetPosition - playerPosition, player->Forward()) < 0;
  // The rect's size is in canvas units; the scale turns it into pixels, as `Place` expects.
  const glm::vec2 half = rect->Size() * scale * 0.5f;
  const glm::vec2 placed = Place(fromBottom, behind, half, glm::ivec2(screenSize));

  // The marker hangs from the canvas's top left corner, in canvas units.
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0.5f, 0.5f};
  // Undoes both conversions. On a screen 1920 high, a point 400 from the top is 1520 from the
  // bottom; here it becomes 400 again, and with a scale of 2 it is stored as 200.
  rect->anchoredPosition = glm::vec2(placed.x, screenSize.y - placed.y) / scale;
  if (Engine::Text* label = distanceText.Get())
    label->text = fmt::format("{}m", static_cast<int>(glm::distance(playerPosition, targetPosition)));
}

}  // namespace Presentation::Gameplay
