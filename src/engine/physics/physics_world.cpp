#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/physics/bullet_private.h"

namespace Engine {

namespace {

btTransform PlacementOf(const Node& node) {
  btTransform transform;
  transform.setOrigin(ToBt(node.GetPosition()));
  transform.setRotation(ToBt(node.GetRotation()));
  return transform;
}

int GroupOf(const Collider& collider) {
  return static_cast<int>(Layers::Bit(collider.GetNode().GetLayer()));
}

bool Accepts(const btCollisionObject* object, LayerMask mask, TriggerQuery triggers, const Node* ignore) {
  Collider* collider = ColliderOf(object);
  if (!collider || !collider->IsActiveAndEnabled()) return false;
  if (!(mask & Layers::Bit(collider->GetNode().GetLayer()))) return false;
  if (collider->isTrigger && triggers == TriggerQuery::Ignore) return false;
  if (ignore && (&collider->GetNode() == ignore || collider->GetNode().IsChildOf(*ignore))) return false;
  return true;
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, LayerMask mask, TriggerQuery triggers,
             const Node* ignore)
      : ClosestRayResultCallback(from, to), mask(mask), triggers(triggers), ignore(ignore) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers, ignore);
  }
  LayerMask mask;
  TriggerQuery triggers;
  const Node* ignore;
};

struct AllRays : btCollisionWorld::AllHitsRayResultCallback {
  AllRays(const btVector3& from, const btVector3& to, LayerMask mask, TriggerQuery triggers)
      : AllHitsRayResultCallback(from, to), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers, nullptr);
  }
  LayerMask mask;
  TriggerQuery triggers;
};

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
    if (normal.y() >= walkableY) return btScalar(1);
    m_closestHitFraction = result.m_hitFraction;
    m_hitCollisionObject = result.m_hitCollisionObject;
    m_hitNormalWorld = normal;
    m_hitPointWorld = result.m_hitPointLocal;
    return result.m_hitFraction;
  }
  bool onlyFacing = false;
  float walkableY = 2.0f;  // above 1: nothing is skipped as walkable
  LayerMask mask;
  TriggerQuery triggers;
  const Node* ignore;
};

struct Contacts : btCollisionWorld::ContactResultCallback {
  Contacts(const btCollisionObject* self, LayerMask mask, TriggerQuery triggers)
      : self(self), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != self && Accepts(object, mask, triggers, nullptr);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    if (point.getDistance() > 0) return 0;
    const btCollisionObject* other =
        a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
    if (Collider* collider = ColliderOf(other);
        collider && std::find(found.begin(), found.end(), collider) == found.end())
      found.push_back(collider);
    return 0;
  }
  const btCollisionObject* self;
  LayerMask mask;
  TriggerQuery triggers;
  std::vector<Collider*> found;
};

RaycastHit MakeHit(const btCollisionObject* object, const btVector3& point, const btVector3& normal,
                   float distance) {
  RaycastHit hit;
  hit.collider = Ref<Collider>(ColliderOf(object));
  hit.point = FromBt(point);
  hit.normal = glm::normalize(FromBt(normal));
  hit.distance = distance;
  return hit;
}

std::unique_ptr<btCollisionShape> MakeShape(Collider& collider, Collider::Native& native) {
  glm::vec3 scale = glm::abs(collider.GetNode().GetLossyScale());
  switch (collider.Kind()) {
    case ShapeKind::Box: {
      auto& box = static_cast<BoxCollider&>(collider);
      glm::vec3 half = box.size * scale * 0.5f;
      if (collider.AttachedBody()) return std::make_unique<btBoxShape>(ToBt(half));
      // Static boxes become triangles of at most a few metres: sweeps against large boxes or large triangles
      // lose precision and let a character sink through the ground.
      native.mesh = std::make_unique<btTriangleMesh>();
      for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
          int u = (axis + 1) % 3, v = (axis + 2) % 3;
          int cellsU = std::max(1, static_cast<int>(std::ceil(2 * half[u] / 4.0f)));
          int cellsV = std::max(1, static_cast<int>(std::ceil(2 * half[v] / 4.0f)));
          auto corner = [&](int i, int j) {
            glm::vec3 p;
            p[axis] = side * half[axis];
            p[u] = -half[u] + 2 * half[u] * static_cast<float>(i) / static_cast<float>(cellsU);
            p[v] = -half[v] + 2 * half[v] * static_cast<float>(j) / static_cast<float>(cellsV);
            return ToBt(p);
          };
          for (int i = 0; i < cellsU; ++i)
            for (int j = 0; j < cellsV; ++j) {
              native.mesh->addTriangle(corner(i, j), corner(i + 1, j), corner(i + 1, j + 1));
              native.mesh->addTriangle(corner(i, j), corner(i + 1, j + 1), corner(i, j + 1));
            }
        }
      }
      return std::make_unique<btBvhTriangleMeshShape>(native.mesh.get(), true);
    }
    case ShapeKind::Sphere: {
      auto& sphere = static_cast<SphereCollider&>(collider);
      return std::make_unique<btSphereShape>(sphere.radius * std::max({scale.x, scale.y, scale.z}));
    }
    case ShapeKind::Capsule: {
      auto& capsule = static_cast<CapsuleCollider&>(collider);
      float radius = capsule.radius * std::max(scale.x, scale.z);
      float height = std::max(0.0f, capsule.height * scale.y - 2 * radius);
      return std::make_unique<btCapsuleShape>(radius, height);
    }
    case ShapeKind::Mesh: {
      auto& mesh = static_cast<MeshCollider&>(collider);
      if (mesh.indices.size() < 3) return std::make_unique<btEmptyShape>();
      native.mesh = std::make_unique<btTriangleMesh>();
      for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        native.mesh->addTriangle(ToBt(mesh.vertices.at(mesh.indices[i]) * scale),
                                 ToBt(mesh.vertices.at(mesh.indices[i + 1]) * scale),
                                 ToBt(mesh.vertices.at(mesh.indices[i + 2]) * scale));
      }
      return std::make_unique<btBvhTriangleMeshShape>(native.mesh.get(), true);
    }
  }
  return std::make_unique<btEmptyShape>();
}

}  // namespace

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {
  impl->world.setGravity(ToBt(gravity));
}

PhysicsWorld::~PhysicsWorld() {
  OnShutdown();
}

PhysicsWorld& PhysicsWorld::Current() {
  Application& app = Application::Current();
  if (auto* found = app.FindSystem<PhysicsWorld>()) return *found;
  auto world = std::make_shared<PhysicsWorld>();
  PhysicsWorld& ref = *world;
  app.AddSystem(std::move(world));
  return ref;
}

void PhysicsWorld::OnShutdown() {
  for (auto& ref : impl->colliders)
    if (Collider* collider = ref.Get(); collider && collider->native && collider->native->inWorld) {
      impl->world.removeCollisionObject(collider->native->object.get());
      collider->native->inWorld = false;
    }
  impl->colliders.clear();
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.native && collider.native->inWorld) return;
  auto native = std::make_unique<Collider::Native>();
  native->shape = MakeShape(collider, *native);
  btCollisionShape* shape = native->shape.get();
  if (collider.center != glm::vec3(0)) {
    native->offset = std::make_unique<btCompoundShape>();
    btTransform local;
    local.setIdentity();
    local.setOrigin(ToBt(collider.center * collider.GetNode().GetLossyScale()));
    native->offset->addChildShape(local, shape);
    shape = native->offset.get();
  }
  Rigidbody* body = collider.AttachedBody();
  btTransform placement = PlacementOf(collider.GetNode());
  if (body && body->IsEnabled() && !collider.isTrigger) {
    float mass = body->isKinematic ? 0.0f : std::max(0.001f, body->mass);
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && collider.Kind() != ShapeKind::Mesh) shape->calculateLocalInertia(mass, inertia);
    native->motion = std::make_unique<btDefaultMotionState>(placement);
    auto rigid = std::make_unique<btRigidBody>(mass, native->motion.get(), shape, inertia);
    if (body->isKinematic) {
      rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      rigid->setActivationState(DISABLE_DEACTIVATION);
    } else {
      rigid->setLinearVelocity(ToBt(body->velocity));
      if (!body->useGravity) rigid->setGravity(btVector3(0, 0, 0));
    }
    native->body = rigid.get();
    native->object = std::move(rigid);
    native->object->setUserPointer(&collider);
    impl->world.addRigidBody(native->body, GroupOf(collider), -1);
    if (!body->useGravity) native->body->setGravity(btVector3(0, 0, 0));
  } else {
    native->object = std::make_unique<btCollisionObject>();
    native->object->setCollisionShape(shape);
    native->object->setWorldTransform(placement);
    native->object->setUserPointer(&collider);
    if (collider.isTrigger)
      native->object->setCollisionFlags(native->object->getCollisionFlags() |
                                        btCollisionObject::CF_NO_CONTACT_RESPONSE);
    impl->world.addCollisionObject(native->object.get(), GroupOf(collider), -1);
  }
  native->syncedVersion = collider.GetNode().TransformVersion();
  native->inWorld = true;
  collider.native = std::move(native);
  impl->colliders.emplace_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  if (!collider.native || !collider.native->inWorld) return;
  if (collider.native->body)
    impl->world.removeRigidBody(collider.native->body);
  else
    impl->world.removeCollisionObject(collider.native->object.get());
  collider.native->inWorld = false;
  collider.native.reset();
  std::erase(impl->colliders, Ref<Collider>(&collider));
  std::erase_if(impl->overlaps,
                [&](const Impl::Overlap& o) { return o.trigger == &collider || o.other == &collider; });
}

void PhysicsWorld::Sync(Collider& collider) {
  if (!collider.native || !collider.native->inWorld) return;
  Collider::Native& native = *collider.native;
  btTransform placement = PlacementOf(collider.GetNode());
  if (native.body) {
    native.body->setWorldTransform(placement);
    if (native.motion) native.motion->setWorldTransform(placement);
  } else {
    native.object->setWorldTransform(placement);
  }
  impl->world.updateSingleAabb(native.object.get());
  native.syncedVersion = collider.GetNode().TransformVersion();
}

void PhysicsWorld::SyncStatics() {
  for (auto& ref : std::vector(impl->colliders)) {
    Collider* collider = ref.Get();
    if (!collider || !collider->native) continue;
    Collider::Native& native = *collider->native;
    bool dynamic = native.body && !native.body->isStaticOrKinematicObject();
    if (dynamic) continue;
    if (native.syncedVersion != collider->GetNode().TransformVersion()) Sync(*collider);
  }
}

void PhysicsWorld::OnPhysicsStep(double step) {
  impl->world.setGravity(ToBt(gravity));
  SyncStatics();
  impl->world.stepSimulation(static_cast<btScalar>(step), 0);
  // Bodies moved by the simulation carry their nodes.
  for (auto& ref : std::vector(impl->colliders)) {
    Collider* collider = ref.Get();
    if (!collider || !collider->native || !collider->native->body) continue;
    btRigidBody* body = collider->native->body;
    if (body->isStaticOrKinematicObject()) continue;
    const btTransform& t = body->getWorldTransform();
    Node& node = collider->GetNode();
    node.SetPosition(FromBt(t.getOrigin()));
    node.SetRotation(FromBt(t.getRotation()));
    if (Rigidbody* rb = collider->AttachedBody()) rb->velocity = FromBt(body->getLinearVelocity());
    collider->native->syncedVersion = node.TransformVersion();
  }
  ReportTriggers();
}

void PhysicsWorld::ReportTriggers() {
  std::vector<Impl::Overlap> now;
  for (auto& ref : std::vector(impl->colliders)) {
    Collider* trigger = ref.Get();
    if (!trigger || !trigger->isTrigger || !trigger->native || !trigger->IsActiveAndEnabled()) continue;
    Contacts contacts(trigger->native->object.get(), Layers::All, TriggerQuery::Ignore);
    impl->world.contactTest(trigger->native->object.get(), contacts);
    for (Collider* other : contacts.found) now.push_back({Ref<Collider>(trigger), Ref<Collider>(other)});
  }
  std::vector<Impl::Overlap> before = std::move(impl->overlaps);
  impl->overlaps = now;
  auto notify = [](const Impl::Overlap& overlap, int kind) {
    Collider* trigger = overlap.trigger.Get();
    Collider* other = overlap.other.Get();
    if (!trigger || !other) return;
    // Both sides hear of it: the trigger's node and the node that entered.
    for (Node* node : {&trigger->GetNode(), &other->GetNode()}) {
      Collider& counterpart = node == &trigger->GetNode() ? *other : *trigger;
      for (Component* c : node->GetAllComponents()) {
        auto* handler = dynamic_cast<TriggerHandler*>(c);
        if (!handler || !c->IsActiveAndEnabled()) continue;
        if (kind == 0) handler->OnTriggerEnter(counterpart);
        if (kind == 1) handler->OnTriggerStay(counterpart);
        if (kind == 2) handler->OnTriggerExit(counterpart);
        if (!overlap.trigger || !overlap.other) return;
      }
    }
  };
  for (auto& overlap : before)
    if (std::find(now.begin(), now.end(), overlap) == now.end()) notify(overlap, 2);
  for (auto& overlap : now)
    notify(overlap, std::find(before.begin(), before.end(), overlap) == before.end() ? 0 : 1);
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit,
                           LayerMask mask, TriggerQuery triggers, const Node* ignore) {
  if (glm::length(direction) < 1e-6f || maxDistance <= 0) return false;
  SyncStatics();
  glm::vec3 dir = glm::normalize(direction);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
  ClosestRay callback(from, to, mask, triggers, ignore);
  impl->world.rayTest(from, to, callback);
  if (!callback.hasHit()) return false;
  hit = MakeHit(callback.m_collisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
                callback.m_closestHitFraction * maxDistance);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 LayerMask mask, TriggerQuery triggers) {
  std::vector<RaycastHit> hits;
  if (glm::length(direction) < 1e-6f || maxDistance <= 0) return hits;
  SyncStatics();
  glm::vec3 dir = glm::normalize(direction);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
  AllRays callback(from, to, mask, triggers);
  impl->world.rayTest(from, to, callback);
  for (int i = 0; i < callback.m_collisionObjects.size(); ++i)
    hits.push_back(MakeHit(callback.m_collisionObjects[i], callback.m_hitPointWorld[i],
                           callback.m_hitNormalWorld[i], callback.m_hitFractions[i] * maxDistance));
  std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  return hits;
}

bool PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                              RaycastHit& hit, LayerMask mask, TriggerQuery triggers, const Node* ignore) {
  if (glm::length(direction) < 1e-6f || maxDistance <= 0) return false;
  SyncStatics();
  glm::vec3 dir = glm::normalize(direction);
  btSphereShape sphere(radius);
  btTransform from, to;
  from.setIdentity();
  to.setIdentity();
  from.setOrigin(ToBt(origin));
  to.setOrigin(ToBt(origin + dir * maxDistance));
  ClosestSweep callback(from.getOrigin(), to.getOrigin(), mask, triggers, ignore);
  impl->world.convexSweepTest(&sphere, from, to, callback);
  if (!callback.hasHit()) return false;
  hit = MakeHit(callback.m_hitCollisionObject, callback.m_hitPointWorld, callback.m_hitNormalWorld,
                callback.m_closestHitFraction * maxDistance);
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                                   TriggerQuery triggers) {
  SyncStatics();
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  btTransform placement;
  placement.setIdentity();
  placement.setOrigin(ToBt(center));
  probe.setWorldTransform(placement);
  Contacts contacts(&probe, mask, triggers);
  impl->world.contactTest(&probe, contacts);
  return contacts.found;
}

bool PhysicsWorld::CheckSphere(glm::vec3 center, float radius, LayerMask mask, TriggerQuery triggers) {
  return !OverlapSphere(center, radius, mask, triggers).empty();
}

// --- the character controller

glm::vec3 CharacterController::SlideAlong(glm::vec3 from, glm::vec3 motion, bool& touched, bool vertical) {
  if (vertical) return MoveVertically(from, motion.y, touched);
  PhysicsWorld& physics = PhysicsWorld::Current();
  auto& impl = physics.GetImpl();
  float capsuleHeight = std::max(0.0f, height - 2 * radius);
  btCapsuleShape capsule(radius, capsuleHeight);
  glm::vec3 lift(0, height * 0.5f, 0);
  glm::vec3 position = from;
  for (int iteration = 0; iteration < 4 && glm::length(motion) > 1e-5f; ++iteration) {
    btTransform start, end;
    start.setIdentity();
    end.setIdentity();
    start.setOrigin(ToBt(position + lift));
    end.setOrigin(ToBt(position + lift + motion));
    ClosestSweep callback(start.getOrigin(), end.getOrigin(), collideWith, TriggerQuery::Ignore, &GetNode());
    callback.onlyFacing = true;
    callback.walkableY = std::cos(glm::radians(slopeLimit));
    impl.world.convexSweepTest(&capsule, start, end, callback);
    if (!callback.hasHit()) {
      position += motion;
      break;
    }
    touched = true;
    float length = glm::length(motion);
    float travel = std::max(0.0f, callback.m_closestHitFraction * length - skinWidth);
    glm::vec3 dir = motion / length;
    position += dir * travel;
    glm::vec3 normal = glm::normalize(FromBt(callback.m_hitNormalWorld));
    // Walls stop the part of the motion that goes into them; the rest slides along.
    glm::vec3 rest = motion - dir * travel;
    // Walls are vertical for the slide: the ground is the vertical passes' business, so the slide never
    // pushes the character down into it.
    glm::vec3 wall = glm::normalize(glm::vec3(normal.x, 0, normal.z) + glm::vec3(1e-6f, 0, 0));
    rest -= wall * glm::dot(rest, wall);
    rest.y = 0;
    motion = rest;
  }
  return position;
}

glm::vec3 CharacterController::MoveVertically(glm::vec3 from, float distance, bool& touched) {
  if (std::abs(distance) < 1e-6f) return from;
  PhysicsWorld& physics = PhysicsWorld::Current();
  // Look past the motion by twice the skin, so that ground kept a skin away is still found.
  float reach = std::abs(distance) + 2 * skinWidth;
  float free = reach;
  glm::vec3 normal(0, 1, 0);
  if (distance < 0) {
    // Downwards by rays from the bottom sphere's centre: rays against triangles are exact where sweeps miss
    // at shared edges. Off-centre rays allow for the sphere's curve.
    glm::vec3 centre = from + glm::vec3(0, radius, 0);
    const float ring = radius * 0.7f;
    const glm::vec3 offsets[5] = {{0, 0, 0}, {ring, 0, 0}, {-ring, 0, 0}, {0, 0, ring}, {0, 0, -ring}};
    for (glm::vec3 offset : offsets) {
      float lift = radius - std::sqrt(radius * radius - glm::dot(offset, offset));
      RaycastHit hit;
      if (!physics.Raycast(centre + offset, {0, -1, 0}, radius - lift + reach, hit, collideWith,
                           TriggerQuery::Ignore, &GetNode()))
        continue;
      float gap = hit.distance - (radius - lift);
      if (gap < free) {
        free = gap;
        normal = hit.normal;
      }
    }
  } else {
    RaycastHit hit;
    glm::vec3 top = from + glm::vec3(0, height - radius, 0);
    if (physics.SphereCast(top, radius * 0.9f, {0, 1, 0}, reach, hit, collideWith, TriggerQuery::Ignore,
                           &GetNode())) {
      free = hit.distance;
      normal = hit.normal;
    }
  }
  glm::vec3 dir(0, distance > 0 ? 1.0f : -1.0f, 0);
  float travel = std::clamp(free - skinWidth, std::min(0.0f, free - skinWidth), std::abs(distance));
  if (free < reach && free - skinWidth <= std::abs(distance) + skinWidth) {
    touched = true;
    if (distance < 0 && normal.y >= std::cos(glm::radians(slopeLimit))) {
      grounded = true;
      groundNormal = normal;
    }
  }
  return from + dir * travel;
}

bool CharacterController::Move(glm::vec3 motion) {
  bool touched = false;
  bool wasGrounded = grounded;
  grounded = false;
  glm::vec3 position = GetNode().GetPosition();
  glm::vec3 horizontal(motion.x, 0, motion.z);
  // Up by the step height, across, then down by the step height plus any fall: steps are climbed and the
  // character stays on slopes going down.
  float up = motion.y > 0 ? motion.y : 0.0f;
  float lift = (wasGrounded || motion.y <= 0) ? stepOffset : 0.0f;
  glm::vec3 raised = SlideAlong(position, {0, up + lift, 0}, touched, true);
  float raisedBy = raised.y - position.y - up;
  glm::vec3 across = SlideAlong(raised, horizontal, touched, false);
  float down = std::max(0.0f, raisedBy) + (motion.y < 0 ? -motion.y : 0.0f);
  glm::vec3 landed = SlideAlong(across, {0, -down, 0}, touched, true);
  if (!grounded && wasGrounded && motion.y <= 0) {
    // Walking off a small ledge: look a step further down before falling.
    bool probeTouched = false;
    glm::vec3 probe = SlideAlong(landed, {0, -stepOffset, 0}, probeTouched, true);
    if (grounded) landed = probe;
  }
  GetNode().SetPosition(landed);
  if (auto* collider = GetNode().GetComponent<Collider>()) PhysicsWorld::Current().Sync(*collider);
  return touched;
}

}  // namespace Engine
