#pragma once
/// A physical projectile: it flies from where it was created, falls with gravity, and sweeps its path
/// every physics step, so even a fast bullet meets a thin target. What a hit does is the game's.

#include <string>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"

namespace Shooter {

class Projectile : public Engine::Component {
 public:
  /// Metres per second; set by whoever fires it.
  glm::vec3 velocity{0};
  /// Radius of the swept sphere, metres.
  float radius = 0.02f;
  /// Gravity's share (bullets barely drop over a street).
  float gravityScale = 0.1f;
  /// Seconds until it goes by itself.
  float destroyAfter = 5;
  Engine::LayerMask collideWith =
      Engine::Layers::DefaultRaycast & ~Engine::Layers::Bit(Engine::Layers::Projectile);
  /// Nothing at or below this node is hit (the shooter).
  Engine::Ref<Engine::Node> ignore;

  void OnCreate() override;
  /// Its life starts here, so that whoever creates it can set `destroyAfter` first.
  void OnFirstFrame() override;
  void OnPhysicsStep() override;

 protected:
  /// The first contact; the projectile stops flying once this returned.
  virtual void OnCollision(const Engine::RaycastHit& hit) = 0;
  /// Destroys the projectile at the end of the frame.
  void DestroySelf();

 private:
  bool stopped = false;
};

}  // namespace Shooter
