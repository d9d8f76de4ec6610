#pragma once
// Bullet lives only behind this header, inside the engine's physics sources.

#include <array>
#include <memory>

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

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

struct PhysicsWorld::Impl {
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
};

inline Collider* ColliderOf(const btCollisionObject* object) {
  return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

}  // namespace Engine
