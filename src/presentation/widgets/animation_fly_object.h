#pragma once
/// One currency's icons for the fly animation: the picture, how many icons it has, the idle ones waiting in
/// a queue, and the counter of the current burst with its pulse.

#include <deque>
#include <string>

#include <glm/vec3.hpp>

#include "engine/animation/tween.h"
#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "presentation/assets/asset_references.h"
#include "presentation/widgets/anim_target.h"

namespace Presentation::Widgets {

class AnimationFlyObject {
 public:
  AnimationFlyObject(Assets::SpriteReference sprite, int animObjectsCount, AnimTarget animTarget)
      : sprite(std::move(sprite)), animObjectsCount(animObjectsCount), animTarget(animTarget) {}

  void SetTarget(Engine::Ref<Engine::RectTransform> target) { targetTransform = target; }

  Assets::SpriteReference sprite;
  int animObjectsCount = 0;
  AnimTarget animTarget = AnimTarget::NONE;
  /// Icons not in flight, inactive.
  std::deque<Engine::Ref<Engine::Node>> animQueue;
  Engine::Ref<Engine::RectTransform> targetTransform;
  /// The counter's pulse while icons of this set fly; inactive when idle.
  Engine::Tween targetSequence;
  /// The counter's scale before its pulse began, which it returns to.
  glm::vec3 targetRestScale{1.0f};
};

}  // namespace Presentation::Widgets
