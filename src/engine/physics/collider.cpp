/*
 * Ties collider and rigid body components to the physics world: enabling adds the native object,
 * disabling takes it out, and a refresh does both so that the shape is built anew.
 */
#include "engine/physics/collider.h"

#include "engine/core/node.h"
#include "engine/physics/bullet_private.h"

namespace Engine {

Collider::Collider() = default;

Collider::~Collider() {
  if (native && native->inWorld && Application::IsRunning()) PhysicsWorld::Current().Remove(*this);
}

void Collider::OnEnable() {
  PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
  if (Application::IsRunning()) PhysicsWorld::Current().Remove(*this);
}

void Collider::Refresh() {
  if (!IsActiveAndEnabled()) return;
  PhysicsWorld::Current().Remove(*this);
  PhysicsWorld::Current().Add(*this);
}

Rigidbody* Collider::AttachedBody() const {
  return GetNode().GetComponent<Rigidbody>();
}

void Rigidbody::AddImpulse(glm::vec3 impulse) {
  if (auto* collider = GetNode().GetComponent<Collider>();
      collider && collider->GetNative() && collider->GetNative()->body) {
    // A sleeping body would not move from the impulse alone, so it is woken first.
    collider->GetNative()->body->activate(true);
    collider->GetNative()->body->applyCentralImpulse(ToBt(impulse));
  } else if (mass > 0) {
    // Without a native body the change is kept in `velocity`, which a dynamic body starts with
    // when it is added: an impulse of 10 on mass 2 adds 5.
    velocity += impulse / mass;
  }
}

void Rigidbody::OnEnable() {
  // A collider added before its body becomes a body now.
  if (auto* collider = GetNode().GetComponent<Collider>()) collider->Refresh();
}

}  // namespace Engine
