#include "gameplay/player/aim_detection.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/node.h"
#include "state/remote/remote_config.h"

namespace Presentation::Core::Player {

void AimDetection::OnEnable() {
  if (!External::Analytics::RemoteConfig::SteeringSwipe()) GetNode().SetActive(false);
}

// Taking the press keeps the finger here, so that the drag that follows is this area's.
void AimDetection::OnPointerDown(Engine::PointerEventData&) {}

void AimDetection::OnBeginDrag(Engine::PointerEventData& data) {
  isDragBegin = true;
  OnDeltaMoveChange->Invoke(data.delta, true);
}

void AimDetection::OnDrag(Engine::PointerEventData& data) {
  lastMovePos = data.delta;
  OnDeltaMoveChange->Invoke(data.delta, true);
}

void AimDetection::OnEndDrag(Engine::PointerEventData& data) {
  OnDeltaMoveChange->Invoke(data.delta, false);
  isDragBegin = false;
}

void AimDetection::OnFrame() {
  if (!isDragBegin) return;
  // A finger that holds still stops the view.
  if (std::abs(glm::length(lastMovePos) - glm::length(lastUpdatedPos)) < 0.05f)
    OnDeltaMoveChange->Invoke(lastMovePos, false);
  lastUpdatedPos = lastMovePos;
}

}  // namespace Presentation::Core::Player
