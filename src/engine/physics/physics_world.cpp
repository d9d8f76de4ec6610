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

// What the shape is built from: a collider whose fields were set after it entered the world (the usual
// `AddComponent<BoxCollider>().size = ...`) is rebuilt when this changes.
std::array<float, 10> ShapeKeyOf(const Collider& collider) {
  std::array<float, 10> key{};
  glm::vec3 scale = collider.GetNode().GetLossyScale();
  key = {collider.center.x,
         collider.center.y,
         collider.center.z,
         scale.x,
         scale.y,
         scale.z,
         collider.isTrigger ? 1.0f : 0.0f,
         0,
         0,
         0};
  switch (collider.Kind()) {
    case ShapeKind::Box: {
      glm::vec3 size = static_cast<const BoxCollider&>(collider).size;
      key[7] = size.x, key[8] = size.y, key[9] = size.z;
      break;
    }
    case ShapeKind::Sphere:
      key[7] = static_cast<const SphereCollider&>(collider).radius;
      break;
    case ShapeKind::Capsule:
      key[7] = static_cast<const CapsuleCollider&>(collider).radius;
      key[8] = static_cast<const CapsuleCollider&>(collider).height;
      break;
    case ShapeKind::Mesh: {
      auto& mesh = static_cast<const MeshCollider&>(collider);
      key[7] = static_cast<float>(mesh.vertices.size());
      key[8] = static_cast<float>(mesh.indices.size());
      key[9] = mesh.vertices.empty() ? 0.0f : mesh.vertices.front().x + mesh.vertices.back().z;
      break;
    }
  }
  return key;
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
  native->shapeKey = ShapeKeyOf(collider);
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
    if (collider->native->shapeKey != ShapeKeyOf(*collider)) {
      collider->Refresh();
      continue;
    }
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

namespace {

// Contacts of the character's capsule that overlap it, with the way out of each.
struct Penetrations : btCollisionWorld::ContactResultCallback {
  Penetrations(const btCollisionObject* self, LayerMask mask, const Node* ignore)
      : self(self), mask(mask), ignore(ignore) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != self && Accepts(object, mask, TriggerQuery::Ignore, ignore);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (point.getDistance() >= 0) return 0;
    // Which side of the pair the capsule is on varies with the pair's algorithm: the way out is the one
    // that leads from the contact towards the capsule's axis.
    glm::vec3 normal = glm::normalize(FromBt(point.m_normalWorldOnB));
    glm::vec3 contact = (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
    glm::vec3 axis(bottom.x, std::clamp(contact.y, bottom.y, top.y), bottom.z);
    if (glm::dot(normal, axis - contact) < 0) normal = -normal;
    float depth = -point.getDistance();
    if (depth > deepest) {
      deepest = depth;
      push = normal * depth;
    }
    return 0;
  }
  glm::vec3 bottom{0}, top{0};  // the ends of the capsule's axis
  const btCollisionObject* self;
  LayerMask mask;
  const Node* ignore;
  float deepest = 0;
  glm::vec3 push{0};
};

}  // namespace

glm::vec3 CharacterController::Depenetrate(glm::vec3 position) {
  auto& impl = PhysicsWorld::Current().GetImpl();
  btCapsuleShape capsule(radius, std::max(0.0f, height - 2 * radius));
  btCollisionObject probe;
  probe.setCollisionShape(&capsule);
  for (int iteration = 0; iteration < 4; ++iteration) {
    btTransform placement;
    placement.setIdentity();
    placement.setOrigin(ToBt(position + glm::vec3(0, height * 0.5f, 0)));
    probe.setWorldTransform(placement);
    Penetrations contacts(&probe, collideWith, &GetNode());
    contacts.bottom = position + glm::vec3(0, radius, 0);
    contacts.top = position + glm::vec3(0, std::max(radius, height - radius), 0);
    impl.world.contactTest(&probe, contacts);
    if (contacts.deepest < 1e-4f) break;
    position += contacts.push + glm::normalize(contacts.push) * (skinWidth * 0.5f);
  }
  return position;
}

glm::vec3 CharacterController::SlideAlong(glm::vec3 from, glm::vec3 motion, float stepTop, bool& touched) {
  auto& impl = PhysicsWorld::Current().GetImpl();
  btCapsuleShape capsule(radius, std::max(0.0f, height - 2 * radius));
  glm::vec3 lift(0, height * 0.5f, 0);
  glm::vec3 position = from;
  glm::vec3 firstWall(0);
  const glm::vec3 intended = motion;
  for (int iteration = 0; iteration < 4 && glm::length(motion) > 1e-5f; ++iteration) {
    btTransform start, end;
    start.setIdentity();
    end.setIdentity();
    start.setOrigin(ToBt(position + lift));
    end.setOrigin(ToBt(position + lift + motion));
    ClosestSweep callback(start.getOrigin(), end.getOrigin(), collideWith, TriggerQuery::Ignore, &GetNode());
    callback.onlyFacing = true;
    callback.walkableY = std::cos(glm::radians(slopeLimit));
    callback.walkableBelow = stepTop;
    impl.world.convexSweepTest(&capsule, start, end, callback);
    if (!callback.hasHit()) {
      position += motion;
      break;
    }
    touched = true;
    float length = glm::length(motion);
    glm::vec3 dir = motion / length;
    // Walls are vertical for the slide: the ground is the vertical passes' business, so the slide never
    // pushes the character down into it.
    glm::vec3 normal = FromBt(callback.m_hitNormalWorld);
    glm::vec3 wall(normal.x, 0, normal.z);
    wall = glm::length(wall) > 1e-4f ? glm::normalize(wall) : -dir;
    // Stop a skin away from the wall measured along its normal: backing off along a grazing motion would
    // leave the capsule touching the wall, and a sweep that starts in contact misses it.
    float into = std::max(-glm::dot(dir, wall), 0.05f);
    float reach = callback.m_closestHitFraction * length;
    float travel = std::clamp(reach - skinWidth / into, 0.0f, reach);
    position += dir * travel;
    glm::vec3 rest = motion - dir * travel;
    rest -= wall * glm::dot(rest, wall);
    if (iteration > 0 && glm::dot(firstWall, wall) < 0.99f) {
      // In a crease between two walls only the motion along both survives: with upright walls, none.
      glm::vec3 crease = glm::cross(firstWall, wall);
      crease.y = 0;
      rest = glm::length(crease) > 1e-4f ? glm::normalize(crease) * glm::dot(rest, glm::normalize(crease))
                                         : glm::vec3(0);
    }
    if (iteration == 0) firstWall = wall;
    rest.y = 0;
    // Never slide backwards against the intended motion (jitter in corners).
    if (glm::dot(rest, intended) <= 0) break;
    motion = rest;
  }
  return position;
}

glm::vec3 CharacterController::MoveVertically(glm::vec3 from, float distance, bool& touched,
                                              float supportTop) {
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
    float walkableY = std::cos(glm::radians(slopeLimit));
    for (glm::vec3 offset : offsets) {
      float lift = radius - std::sqrt(radius * radius - glm::dot(offset, offset));
      RaycastHit hit;
      if (!physics.Raycast(centre + offset, {0, -1, 0}, radius - lift + reach, hit, collideWith,
                           TriggerQuery::Ignore, &GetNode()))
        continue;
      float gap = hit.distance - (radius - lift);
      // The ring adds only ground that can be stood on: a steep face beside the character is a wall.
      if (offset != glm::vec3(0) && (hit.normal.y < walkableY || hit.point.y > supportTop)) continue;
      if (gap < free) {
        free = gap;
        normal = hit.normal;
      }
    }
    // The rays see only five points under the sphere; a sweep of the sphere finds the edge of a step that
    // lies between them. A sweep can miss at shared triangle edges, so it only adds to what the rays found.
    RaycastHit edge;
    float inset = 0.01f;  // walls stay a skin away sideways, so the full sphere does not catch them
    if (physics.SphereCast(centre, radius - inset, {0, -1, 0}, reach, edge, collideWith, TriggerQuery::Ignore,
                           &GetNode()) &&
        edge.distance - inset < free - 1e-3f && edge.point.y <= supportTop) {
      glm::vec2 out(edge.point.x - centre.x, edge.point.z - centre.z);
      glm::vec3 surface = edge.normal;
      if (glm::length(out) > 1e-4f) {
        // At an edge the sweep's normal leans; the face beyond the edge says whether it can be stood on.
        glm::vec2 beyond = glm::vec2(edge.point.x, edge.point.z) + glm::normalize(out) * 0.03f;
        RaycastHit top;
        if (physics.Raycast({beyond.x, edge.point.y + 0.1f, beyond.y}, {0, -1, 0}, 0.2f, top, collideWith,
                            TriggerQuery::Ignore, &GetNode()))
          surface = top.normal;
      }
      free = edge.distance - inset;
      normal = surface;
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

glm::vec3 CharacterController::MoveOnce(glm::vec3 position, glm::vec3 motion, bool& touched) {
  bool wasGrounded = grounded;
  grounded = false;
  glm::vec3 horizontal(motion.x, 0, motion.z);
  // Up by the step height, across, then down by the step height plus any fall: steps are climbed and the
  // character stays on slopes going down.
  float up = motion.y > 0 ? motion.y : 0.0f;
  float lift = (wasGrounded || motion.y <= 0) ? stepOffset : 0.0f;
  glm::vec3 raised = MoveVertically(position, up + lift, touched);
  float raisedBy = raised.y - position.y - up;
  float stepTop = position.y + std::max(up + lift, 0.0f) + 0.01f;
  glm::vec3 across = SlideAlong(raised, horizontal, stepTop, touched);
  float down = std::max(0.0f, raisedBy) + (motion.y < 0 ? -motion.y : 0.0f);
  // What the sphere may rest on beside its centre: no higher than a step above the ground it left.
  float supportTop = position.y - skinWidth + stepOffset + 0.01f;
  glm::vec3 landed = MoveVertically(across, -down, touched, supportTop);
  if (grounded && groundNormal.y < std::cos(glm::radians(slopeLimit))) grounded = false;
  if (!grounded && across.y > position.y + 1e-4f && landed.y > position.y + 1e-4f) {
    // Raised but not landed on anything walkable (the lift carried the capsule onto a steep face): the climb
    // does not count, so walk without it.
    bool flatTouched = false;
    glm::vec3 flat = SlideAlong(position, horizontal, position.y + 0.01f, flatTouched);
    landed = MoveVertically(flat, motion.y < 0 ? motion.y : -1e-4f, flatTouched, supportTop);
    touched = touched || flatTouched;
  }
  if (!grounded && wasGrounded && motion.y <= 0) {
    // Walking off a small ledge or down a slope: look a step further down before falling.
    bool probeTouched = false;
    glm::vec3 probe = MoveVertically(landed, -stepOffset, probeTouched, supportTop);
    if (grounded) landed = probe;
  }
  return landed;
}

bool CharacterController::Move(glm::vec3 motion) {
  bool touched = false;
  PhysicsWorld::Current().SyncStatics();
  glm::vec3 position = Depenetrate(GetNode().GetPosition());
  // Long moves (a slow frame, a dash) go in pieces of a fraction of the radius, so that the step and slope
  // handling sees the same geometry at any frame rate.
  float across = glm::length(glm::vec2(motion.x, motion.z));
  int pieces = std::clamp(static_cast<int>(std::ceil(across / (radius * 0.5f))), 1, 64);
  for (int i = 0; i < pieces; ++i)
    position = MoveOnce(position, motion / static_cast<float>(pieces), touched);
  GetNode().SetPosition(position);
  if (auto* collider = GetNode().GetComponent<Collider>()) PhysicsWorld::Current().Sync(*collider);
  return touched;
}

}  // namespace Engine
