#pragma once
/// Keeps a body standing on the ground below it: a ray down from above its feet finds the ground's
/// slope, and the body tilts to it smoothly while it turns about the world's up axis by
/// `upAxisRotation`. Walking things (zombies) set the yaw; the fitter owns the node's rotation.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/physics/layers.h"

namespace Engine {

class GroundFitter : public Component {
 public:
  /// The heading in degrees about the world's up axis (0 looks along +z, 90 along +x).
  float upAxisRotation = 0;
  /// What counts as ground.
  LayerMask groundLayers = Layers::Bit(Layers::Ground);
  /// The ray starts this far above the node's position and reaches this far below it (metres).
  float rayStartHeight = 0.5f;
  float rayReach = 1.5f;
  /// How fast the tilt follows the ground (per second; higher is stiffer).
  float alignSpeed = 8;
  /// Slopes steeper than this tilt the body only this far (degrees).
  float maxTilt = 35;
  /// Rotation is left alone while false (for instance while an animation places the body).
  bool fitRotation = true;

  /// The ground's normal under the body at the last physics step (up where there is none).
  glm::vec3 GroundNormal() const { return groundNormal; }
  bool IsOverGround() const { return overGround; }
  /// The up direction the body leans to now.
  glm::vec3 CurrentUp() const { return up; }
  /// Turns the yaw to face a point (on the horizontal plane).
  void FaceTowards(glm::vec3 point);

  void OnEnable() override;
  /// Finds the ground below.
  void OnPhysicsStep() override;
  /// Moves the tilt toward the ground's slope; a subclass may hold it back (a zombie rising from the
  /// ground) by not calling this.
  void OnFrame() override;
  /// Writes the rotation, after whatever moved the node this frame.
  void OnLateFrame() override;
  std::string TypeName() const override { return "GroundFitter"; }

 private:
  void Probe();

  glm::vec3 groundNormal{0, 1, 0};
  glm::vec3 up{0, 1, 0};
  bool overGround = false;
};

}  // namespace Engine
