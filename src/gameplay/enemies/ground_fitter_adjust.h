#pragma once
/// Keeps a body on the ground: its node is tilted to the ground's slope under it and turned about the up
/// axis by `upAxisRotation`. The navigation agent moves the owner; this only poses the body model.

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/layers.h"

namespace Presentation::Core::Enemies {

class BaseEnemy;

class GroundFitter : public Engine::Component {
 public:
  /// The body's yaw in degrees (0 faces +z), 0 to 360.
  float upAxisRotation = 0;
  Engine::LayerMask groundLayers = Engine::Layers::Bit(Engine::Layers::Ground);
  /// How far above the feet the ground ray starts, and how far below them it reaches (metres).
  float raycastHeight = 0.5f;
  float raycastDistance = 1.5f;
  /// How quickly the tilt follows the slope (per second), and the steepest tilt taken (degrees).
  float tiltSpeed = 8;
  float maxTilt = 25;
  /// Seconds between two looks at the ground; the slope changes slowly under a walking body, and each
  /// look is a ray through the whole collision world.
  float samplePeriod = 0.25f;

  void OnFrame() override;
  std::string TypeName() const override { return "GroundFitter"; }

 protected:
  /// Samples the ground and poses the node.
  void FitToGround(float deltaTime);

 private:
  glm::vec3 groundNormal{0, 1, 0};
  glm::vec3 sampledNormal{0, 1, 0};
  /// Counts down to the next look; starts anywhere within a period so that a crowd spreads its rays.
  float untilSample = -1;
};

/// The zombie's fitter: it starts fitting once the zombie has risen from the ground.
class GroundFitterAdjust : public GroundFitter {
 public:
  Engine::Ref<BaseEnemy> baseEnemy;

  /// Turns the body to the player while the player is in sight or attack range.
  void LookAtPlayer();

  void OnCreate() override;
  void OnFrame() override;
  std::string TypeName() const override { return "GroundFitterAdjust"; }
};

}  // namespace Presentation::Core::Enemies
