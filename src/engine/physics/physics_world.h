#pragma once
/// The collision world: rays, sphere checks and sweeps against the colliders of the running application, the
/// simulation of bodies, and trigger events, stepped at the frame loop's physics rate.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/application.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace Engine {

struct RaycastHit {
  Ref<Collider> collider;
  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
  Node* GetNode() const { return collider ? &collider->GetNode() : nullptr; }
};

enum class TriggerQuery { Ignore, Collide };

class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The running application's (added on first use).
  static PhysicsWorld& Current();

  glm::vec3 gravity{0, -9.81f, 0};

  /// The nearest hit along a ray of at most `maxDistance` metres; triggers are skipped unless asked for.
  bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit,
               LayerMask mask = Layers::DefaultRaycast, TriggerQuery triggers = TriggerQuery::Ignore,
               const Node* ignore = nullptr);
  /// Every hit along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                     LayerMask mask = Layers::DefaultRaycast,
                                     TriggerQuery triggers = TriggerQuery::Ignore);
  /// The first hit of a sphere swept along a ray (fast projectiles use this and never tunnel).
  bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance, RaycastHit& hit,
                  LayerMask mask = Layers::DefaultRaycast, TriggerQuery triggers = TriggerQuery::Ignore,
                  const Node* ignore = nullptr);
  /// Colliders that overlap a sphere.
  std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, LayerMask mask = Layers::All,
                                       TriggerQuery triggers = TriggerQuery::Collide);
  bool CheckSphere(glm::vec3 center, float radius, LayerMask mask = Layers::All,
                   TriggerQuery triggers = TriggerQuery::Ignore);

  void OnPhysicsStep(double step) override;
  void OnShutdown() override;

  // Colliders enter and leave the world as they are enabled and disabled.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// Moves a collider's shape to its node's placement now (after a teleport).
  void Sync(Collider& collider);

  struct Impl;
  Impl& GetImpl() { return *impl; }

 private:
  friend class CharacterController;
  /// Before a query: moved static and kinematic colliders follow their nodes; fresh colliders are
  /// rebuilt when their fields changed.
  void SyncStatics();
  /// Before a step: also every collider whose size, centre or scale changed is rebuilt.
  void SyncAll();
  void ReportTriggers();
  void RefreshChangedShapes(const std::vector<Ref<Collider>>& colliders);
  std::unique_ptr<Impl> impl;
};

/// Moves an upright capsule by collide-and-slide: it slides along walls, climbs steps up to `stepOffset`, and
/// stands on ground no steeper than `slopeLimit`.
class CharacterController : public Component {
 public:
  float radius = 0.35f;
  float height = 1.8f;
  float stepOffset = 0.35f;
  float slopeLimit = 50.0f;  // degrees
  float skinWidth = 0.06f;
  LayerMask collideWith = Layers::All & ~(Layers::Bit(Layers::Player) | Layers::Bit(Layers::IgnoreRaycast));

  /// Moves by `motion` (metres) now. Returns whether anything was touched.
  bool Move(glm::vec3 motion);
  bool IsGrounded() const { return grounded; }
  glm::vec3 GroundNormal() const { return groundNormal; }

 private:
  glm::vec3 Depenetrate(glm::vec3 position);
  glm::vec3 MoveOnce(glm::vec3 position, glm::vec3 motion, bool& touched);
  glm::vec3 SlideAlong(glm::vec3 from, glm::vec3 motion, float stepTop, bool& touched);
  glm::vec3 MoveVertically(glm::vec3 from, float distance, bool& touched, float supportTop = 1e30f);
  bool grounded = false;
  glm::vec3 groundNormal{0, 1, 0};
};

}  // namespace Engine
