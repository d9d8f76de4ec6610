#pragma once
// Bullet lives only behind this header, inside the engine's physics sources.

#include <array>
#include <memory>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace Engine {

inline btVector3 ToBt(glm::vec3 v) {
  return {v.x, v.y, v.z};
}
inline glm::vec3 FromBt(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(glm::quat q) {
  return {q.x, q.y, q.z, q.w};
}
inline glm::quat FromBt(const btQuaternion& q) {
  return {q.w(), q.x(), q.y(), q.z()};
}

struct Collider::Native {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCompoundShape> offset;  // wraps the shape when `center` is not zero
  std::unique_ptr<btTriangleMesh> mesh;
  std::unique_ptr<btCollisionObject> object;
  std::unique_ptr<btDefaultMotionState> motion;
  btRigidBody* body = nullptr;  // the object, when it is a body
  uint64_t syncedVersion = 0;
  std::array<float, 10> shapeKey{};  // the sizes the shape was built with
  bool inWorld = false;
};

/// Keeps pairs only where the simulation needs them: at least one side a moving (dynamic) body. Static
/// colliders, hit boxes on animated bones and kinematic bodies never push each other; triggers and
/// queries test overlaps on their own.
struct SimulatedPairsOnly : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    auto moving = [](const btBroadphaseProxy* proxy) {
      auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
      return object && btRigidBody::upcast(object) && !object->isStaticOrKinematicObject();
    };
    return moving(a) || moving(b);
  }
};

struct PhysicsWorld::Impl {
  SimulatedPairsOnly pairFilter;  // outlives the pair cache that calls it
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  std::vector<Ref<Collider>> colliders;
  struct Overlap {
    Ref<Collider> trigger;
    Ref<Collider> other;
    bool operator==(const Overlap&) const = default;
  };
  std::vector<Overlap> overlaps;
  /// Colliders added since the last full check, whose fields may still be set (shapes are checked for
  /// them before every query).
  std::vector<Ref<Collider>> fresh;
  // Storage that the steps and queries reuse.
  std::vector<Ref<Collider>> collidersScratch;
  std::vector<Ref<Node>> movedScratch;
  std::vector<Overlap> overlapsScratch;
  std::vector<Overlap> previousOverlaps;
  std::vector<Collider*> contactsScratch;
  std::vector<Component*> handlersScratch;
};

inline Collider* ColliderOf(const btCollisionObject* object) {
  return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

/// Whether a query (ray, sweep, overlap) sees an object: live, on the mask's layers, a trigger only when
/// asked, and not `ignore` or below it.
inline bool Accepts(const btCollisionObject* object, LayerMask mask, TriggerQuery triggers,
                    const Node* ignore) {
  Collider* collider = ColliderOf(object);
  if (!collider || !collider->IsActiveAndEnabled()) return false;
  if (!(mask & Layers::Bit(collider->GetNode().GetLayer()))) return false;
  if (collider->isTrigger && triggers == TriggerQuery::Ignore) return false;
  if (ignore && (&collider->GetNode() == ignore || collider->GetNode().IsChildOf(*ignore))) return false;
  return true;
}

/// The nearest hit of a swept shape that the filter accepts. With `onlyFacing`, surfaces the motion runs
/// along do not stop it; with `walkableY` at most 1, walkable ground met sideways does not either.
struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
  ClosestSweep(const btVector3& from, const btVector3& to, LayerMask mask, TriggerQuery triggers,
               const Node* ignore)
      : ClosestConvexResultCallback(from, to), mask(mask), triggers(triggers), ignore(ignore) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers, ignore);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    btVector3 normal = normalInWorldSpace ? result.m_hitNormalLocal
                                          : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                result.m_hitNormalLocal;
    btVector3 motion = m_convexToWorld - m_convexFromWorld;
    // Triangles face either way: the normal that counts is the one against the motion.
    if (normal.dot(motion) > 0) normal = -normal;
    // A surface the motion runs along (the ground under a walk) does not stop it.
    if (onlyFacing && -normal.dot(motion) < 1e-3f * motion.length()) return btScalar(1);
    // Walkable ground met by a sideways sweep (at the edges between its triangles) is not a wall.
    // Only ground low enough to step onto counts: a walkable-looking normal at the top edge of a high ledge
    // is still the ledge.
    if (normal.y() >= walkableY && result.m_hitPointLocal.y() <= walkableBelow) return btScalar(1);
    m_closestHitFraction = result.m_hitFraction;
    m_hitCollisionObject = result.m_hitCollisionObject;
    m_hitNormalWorld = normal;
    m_hitPointWorld = result.m_hitPointLocal;
    return result.m_hitFraction;
  }
  bool onlyFacing = false;
  float walkableY = 2.0f;  // above 1: nothing is skipped as walkable
  float walkableBelow = 1e30f;
  LayerMask mask;
  TriggerQuery triggers;
  const Node* ignore;
};

}  // namespace Engine
