/*
 * Each physics step adds gravity to the velocity, sweeps a sphere along that step's path, and then
 * either moves the node the whole way or leaves it at the contact and passes the hit to
 * OnCollision. A hit or DestroySelf ends the flight for good, while the timer started on the first
 * frame keeps running.
 */
#include "shooter/physics/projectile.h"

#include <glm/geometric.hpp>

#include "engine/core/application.h"
#include "engine/core/node.h"

namespace Shooter {

void Projectile::OnCreate() {
  GetNode().SetLayer(Engine::Layers::Projectile);
}

void Projectile::OnFirstFrame() {
  // The timer tests this reference because a hit may have destroyed the node before the time is
  // up.
  Engine::Ref<Engine::Node> self(GetNode());
  CallLater(destroyAfter, [self] {
    if (self) Engine::Application::Current().GetWorld().Destroy(*self);
  });
}

void Projectile::OnPhysicsStep() {
  if (stopped) return;
  Engine::Application& app = Engine::Application::Current();
  float step = static_cast<float>(app.GetTime().FixedDeltaTime());
  Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Current();
  velocity += physics.gravity * gravityScale * step;
  float distance = glm::length(velocity) * step;
  // Leaves before the direction is computed, which would divide by a zero speed.
  if (distance <= 0) return;
  glm::vec3 from = GetNode().GetPosition();
  glm::vec3 direction = velocity / glm::length(velocity);
  Engine::RaycastHit hit;
  if (physics.SphereCast(from, radius, direction, distance, hit, collideWith, Engine::TriggerQuery::Ignore,
                         ignore.Get())) {
    GetNode().SetPosition(from + direction * hit.distance);
    stopped = true;
    OnCollision(hit);
    return;
  }
  GetNode().SetPosition(from + direction * distance);
}

void Projectile::DestroySelf() {
  stopped = true;
  Engine::Application::Current().GetWorld().Destroy(GetNode());
}

}  // namespace Shooter
