#pragma once
/// Tells its members when they enter or leave a camera's view and distance bands, so that costly
/// things (health bars over zombies) run only for what the player can see.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {

class Camera;

/// One member's sphere; `onStateChanged` hears (visible, distance band index) when either changes.
class CullingGroupMember : public Component {
 public:
  float radius = 1;  // metres, around the node's position
  std::function<void(bool visible, int band)> onStateChanged;
  bool IsVisible() const { return visible; }
  int DistanceBand() const { return band; }

  void OnEnable() override;
  void OnDisable() override;
  std::string TypeName() const override { return "CullingGroupMember"; }

 private:
  friend class CullingGroup;
  bool visible = false;
  int band = -1;
};

/// Evaluates its scene's members once a frame, after the frame callbacks.
class CullingGroup : public Component {
 public:
  Ref<Camera> targetCamera;
  /// Distances are measured from here.
  Ref<Node> distanceReferencePoint;
  /// Band limits in metres, ascending; beyond the last a member is in band `size()`.
  std::vector<float> boundingDistances;

  void OnLateFrame() override;
  std::string TypeName() const override { return "CullingGroup"; }
};

}  // namespace Engine
