#pragma once
/// Collision shapes on nodes. A collider follows its node's world placement; one on a node with a `Rigidbody`
/// is moved by the simulation instead. A trigger takes no contacts and reports who enters, stays and leaves.

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"

namespace Engine {

class Rigidbody;

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;
  bool isTrigger = false;
  glm::vec3 center{0};

  virtual ShapeKind Kind() const = 0;
  /// Rebuilds the shape after its size changed.
  void Refresh();
  Rigidbody* AttachedBody() const;

  void OnEnable() override;
  void OnDisable() override;

  struct Native;
  Native* GetNative() const { return native.get(); }

 private:
  friend class PhysicsWorld;
  std::unique_ptr<Native> native;
};

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1};
  ShapeKind Kind() const override { return ShapeKind::Box; }
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  ShapeKind Kind() const override { return ShapeKind::Sphere; }
};

/// Upright along y: `height` includes both caps.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  ShapeKind Kind() const override { return ShapeKind::Capsule; }
};

/// Static triangles (level collision); in the node's local space.
class MeshCollider : public Collider {
 public:
  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> indices;
  ShapeKind Kind() const override { return ShapeKind::Mesh; }
};

/// A body the simulation moves (dynamic), or one that the game moves and others collide with (kinematic).
class Rigidbody : public Component {
 public:
  float mass = 1.0f;
  bool isKinematic = false;
  bool useGravity = true;
  /// Sweeps the body's motion each step so that a fast one (a thrown grenade) never passes through thin
  /// walls. Read when the body enters the world.
  bool continuousCollision = false;
  glm::vec3 velocity{0};

  void AddImpulse(glm::vec3 impulse);
  void OnEnable() override;
};

/// Receives trigger events of the colliders on its node.
struct TriggerHandler {
  virtual ~TriggerHandler() = default;
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
};

}  // namespace Engine
