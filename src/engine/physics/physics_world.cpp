/*
 * Keeps a Bullet world matched to the collider components and answers rays, sweeps and overlap
 * queries from it. Adding a collider builds its shape and native object; a physics step then syncs
 * changed shapes and moved nodes, simulates, writes dynamic bodies back to their nodes and reports
 * trigger events. Queries sync moved nodes first, so they see placements changed since the last
 * step. The scratch vectors in `impl` are moved out while in use and handed back afterwards, which
 * keeps their storage from step to step.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/physics/bullet_private.h"

namespace Engine {

namespace {

// The node's scale is left out because a Bullet transform holds only rotation and origin;
// `MakeShape` and `Add` put the scale into the shape instead.
btTransform PlacementOf(const Node& node) {
  btTransform transform;
  transform.setOrigin(ToBt(node.GetPosition()));
  transform.setRotation(ToBt(node.GetRotation()));
  return transform;
}

// The layer's bit serves as the Bullet group, so layer 8 becomes 256. `Add` pairs it with a mask
// of -1, which admits every group.
int GroupOf(const Collider& collider) {
  return static_cast<int>(Layers::Bit(collider.GetNode().GetLayer()));
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, LayerMask mask, TriggerQuery triggers,
             const Node* ignore)
      : ClosestRayResultCallback(from, to), mask(mask), triggers(triggers), ignore(ignore) {}
  // Replaces Bullet's own group and mask test, so a candidate is turned down before its shape is
  // tested and can never hide one behind it.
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

// Gathers the colliders that touch `self`, each once. `found` refers either to `own` or to the
// caller's list, so an instance must not be copied: the copy would still write to the first one's
// list.
struct Contacts : btCollisionWorld::ContactResultCallback {
  Contacts(const btCollisionObject* self, LayerMask mask, TriggerQuery triggers)
      : self(self), mask(mask), triggers(triggers), found(own) {}
  /// Collects into `into` (cleared first) instead of a list of its own.
  Contacts(const btCollisionObject* self, LayerMask mask, TriggerQuery triggers, std::vector<Collider*>& into)
      : self(self), mask(mask), triggers(triggers), found(into) {
    found.clear();
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != self && Accepts(object, mask, triggers, nullptr);
  }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    // Bullet also reports points that are close but still apart; a positive distance is such a
    // gap.
    if (point.getDistance() > 0) return 0;
    // `self` can be on either side of the pair, so the other object has to be picked by
    // comparison.
    const btCollisionObject* other =
        a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
    // A pair can yield several points, such as four for a box lying flat, but the collider is
    // listed once.
    if (Collider* collider = ColliderOf(other);
        collider && std::find(found.begin(), found.end(), collider) == found.end())
      found.push_back(collider);
    return 0;
  }
  const btCollisionObject* self;
  LayerMask mask;
  TriggerQuery triggers;
  std::vector<Collider*> own;
  std::vector<Collider*>& found;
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
  // Slots 0 to 2 hold the centre, 3 to 5 the scale, 6 the trigger flag and 7 to 9 the sizes of the
  // kind. The trigger flag belongs here because `Add` builds a different native object for a
  // trigger. A new field that affects the shape must get a slot, or changes to it go unnoticed.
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

// Builds the shape in scaled local units, without the collider's centre. For triangle shapes the
// mesh data goes into `native`, because the Bullet shape only refers to it and the data must live
// as long as the shape.
std::unique_ptr<btCollisionShape> MakeShape(Collider& collider, Collider::Native& native) {
  glm::vec3 scale = glm::abs(collider.GetNode().GetLossyScale());
  switch (collider.Kind()) {
    case ShapeKind::Box: {
      auto& box = static_cast<BoxCollider&>(collider);
      glm::vec3 half = box.size * scale * 0.5f;
      // A box on a node with a body stays a solid convex shape, as Bullet's triangle mesh shape is
      // meant for things that do not move.
      if (collider.AttachedBody()) return std::make_unique<btBoxShape>(ToBt(half));
      // Static boxes become triangles of at most a few metres: sweeps against large boxes or large triangles
      // lose precision and let a character sink through the ground.
      native.mesh = std::make_unique<btTriangleMesh>();
      for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
          // The two axes that span the face: for axis 0 they are 1 and 2, for axis 2 they are 0
          // and 1.
          int u = (axis + 1) % 3, v = (axis + 2) % 3;
          // A side 10 long gives ceil(10 / 4) = 3 cells of about 3.33 each; a side of zero length
          // still gets one cell.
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
              // Each cell is split along the diagonal from (i, j) to (i + 1, j + 1), which both
              // triangles share.
              native.mesh->addTriangle(corner(i, j), corner(i + 1, j), corner(i + 1, j + 1));
              native.mesh->addTriangle(corner(i, j), corner(i + 1, j + 1), corner(i, j + 1));
            }
        }
      }
      return std::make_unique<btBvhTriangleMeshShape>(native.mesh.get(), true);
    }
    case ShapeKind::Sphere: {
      auto& sphere = static_cast<SphereCollider&>(collider);
      // A sphere cannot be stretched, so the largest axis decides: radius 0.5 under scale (1, 2,
      // 1) becomes 1.
      return std::make_unique<btSphereShape>(sphere.radius * std::max({scale.x, scale.y, scale.z}));
    }
    case ShapeKind::Capsule: {
      auto& capsule = static_cast<CapsuleCollider&>(collider);
      float radius = capsule.radius * std::max(scale.x, scale.z);
      // Bullet's capsule height covers only the part between the cap centres. Height 2 with radius
      // 0.5 gives 1; a height below two radii gives 0, which is a plain sphere.
      float height = std::max(0.0f, capsule.height * scale.y - 2 * radius);
      return std::make_unique<btCapsuleShape>(radius, height);
    }
    case ShapeKind::Mesh: {
      auto& mesh = static_cast<MeshCollider&>(collider);
      if (mesh.indices.size() < 3) return std::make_unique<btEmptyShape>();
      native.mesh = std::make_unique<btTriangleMesh>();
      // Leftover indices that do not fill a triangle are ignored: 7 indices make two triangles. An
      // index past the vertices makes `at` throw.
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
  impl->world.getPairCache()->setOverlapFilterCallback(&impl->pairFilter);
}

PhysicsWorld::~PhysicsWorld() {
  OnShutdown();
}

// The world is created and registered on first use. The reference is taken before the move, since
// `world` is empty after it.
PhysicsWorld& PhysicsWorld::Current() {
  Application& app = Application::Current();
  if (auto* found = app.FindSystem<PhysicsWorld>()) return *found;
  auto world = std::make_shared<PhysicsWorld>();
  PhysicsWorld& ref = *world;
  app.AddSystem(std::move(world));
  return ref;
}

// Also runs from the destructor, where a second call finds the list already empty. Clearing
// `inWorld` on colliders that outlive the world turns a later `Remove` into a no-op.
void PhysicsWorld::OnShutdown() {
  for (auto& ref : impl->colliders)
    if (Collider* collider = ref.Get(); collider && collider->native && collider->native->inWorld) {
      impl->world.removeCollisionObject(collider->native->object.get());
      collider->native->inWorld = false;
    }
  impl->colliders.clear();
}

// Does nothing for a collider that is already in, so changed settings need `Refresh`, which
// removes it first. Bullet keeps plain pointers to the shape, motion state and object; `native`
// owns them all and passes to the collider at the end without their addresses changing.
void PhysicsWorld::Add(Collider& collider) {
  if (collider.native && collider.native->inWorld) return;
  auto native = std::make_unique<Collider::Native>();
  native->shape = MakeShape(collider, *native);
  btCollisionShape* shape = native->shape.get();
  // Bullet shapes sit around their object's origin, so an off-centre collider is wrapped in a
  // compound that shifts it. Centre (0, 1, 0) under scale 2 shifts it by 2.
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
  // A trigger becomes a plain collision object even beside a `Rigidbody`, so its node's placement
  // drives it.
  if (body && body->IsEnabled() && !collider.isTrigger) {
    // Bullet takes mass 0 to mean immovable, so a dynamic body gets at least 0.001.
    float mass = body->isKinematic ? 0.0f : std::max(0.001f, body->mass);
    btVector3 inertia(0, 0, 0);
    // Bullet computes no inertia for a moving triangle mesh, so a mesh keeps zero.
    if (mass > 0 && collider.Kind() != ShapeKind::Mesh) shape->calculateLocalInertia(mass, inertia);
    native->motion = std::make_unique<btDefaultMotionState>(placement);
    auto rigid = std::make_unique<btRigidBody>(mass, native->motion.get(), shape, inertia);
    if (body->isKinematic) {
      rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      // The game can move a kinematic body at any moment, so it must not fall asleep.
      rigid->setActivationState(DISABLE_DEACTIVATION);
    } else {
      rigid->setLinearVelocity(ToBt(body->velocity));
      if (!body->useGravity) rigid->setGravity(btVector3(0, 0, 0));
      if (body->continuousCollision) {
        // Motion of more than half its size in a step is swept with a sphere inside the shape.
        btVector3 centre;
        btScalar radius = 0;
        shape->getBoundingSphere(centre, radius);
        // With a bounding radius of 0.1 the sweep starts at 0.05 of motion per step and uses a
        // sphere of 0.08.
        rigid->setCcdMotionThreshold(radius * 0.5f);
        rigid->setCcdSweptSphereRadius(radius * 0.8f);
      }
    }
    // `body` is only a view of what `object` owns; other methods take a null `body` to mean a
    // plain collision object.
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
  // Being in `fresh` lets the next query notice fields set just after the component was added,
  // without waiting for a physics step.
  impl->fresh.emplace_back(&collider);
  collider.GetNode().WatchTransform(true);
}

// The Bullet world must let go of the object before `native` is reset, as it holds a plain pointer
// to it. The transform watch is released here to match the one taken in `Add`.
void PhysicsWorld::Remove(Collider& collider) {
  if (!collider.native || !collider.native->inWorld) return;
  if (collider.native->body)
    impl->world.removeRigidBody(collider.native->body);
  else
    impl->world.removeCollisionObject(collider.native->object.get());
  collider.native->inWorld = false;
  collider.native.reset();
  std::erase(impl->colliders, Ref<Collider>(&collider));
  std::erase(impl->fresh, Ref<Collider>(&collider));
  collider.GetNode().WatchTransform(false);
  // With its pairs dropped, a removed collider causes no exit event, and one that is added again
  // by a refresh enters anew.
  std::erase_if(impl->overlaps,
                [&](const Impl::Overlap& o) { return o.trigger == &collider || o.other == &collider; });
}

// Moves the native object to where its node is now, whatever its kind. `SyncStatics` leaves
// dynamic bodies out, so calling this directly is how such a body is teleported.
void PhysicsWorld::Sync(Collider& collider) {
  if (!collider.native || !collider.native->inWorld) return;
  Collider::Native& native = *collider.native;
  btTransform placement = PlacementOf(collider.GetNode());
  if (native.body) {
    native.body->setWorldTransform(placement);
    // Bullet reads a kinematic body's placement from its motion state during a step, so a stale
    // one would pull the body back.
    if (native.motion) native.motion->setWorldTransform(placement);
  } else {
    native.object->setWorldTransform(placement);
  }
  // The broadphase box has to follow at once, or queries before the next step would look for the
  // object at its old place.
  impl->world.updateSingleAabb(native.object.get());
  native.syncedVersion = collider.GetNode().TransformVersion();
}

namespace {

// Scales that come from animated bones wobble in their last digits; that is no change of shape.
bool SameShape(const std::array<float, 10>& a, const std::array<float, 10>& b) {
  // The tolerance grows with the value: 0.0001 up to a size of 1, and 0.005 for a size of 50.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::abs(a[i] - b[i]) > 1e-4f * std::max(1.0f, std::abs(a[i]))) return false;
  return true;
}

}  // namespace

void PhysicsWorld::RefreshChangedShapes(const std::vector<Ref<Collider>>& colliders) {
  // Over a copy: a refresh takes the collider out and adds it again.
  std::vector<Ref<Collider>> snapshot = std::move(impl->collidersScratch);
  snapshot.assign(colliders.begin(), colliders.end());
  for (auto& ref : snapshot) {
    Collider* collider = ref.Get();
    if (collider && collider->native && !SameShape(collider->native->shapeKey, ShapeKeyOf(*collider)))
      collider->Refresh();
  }
  snapshot.clear();
  impl->collidersScratch = std::move(snapshot);
}

// Brings moved nodes into Bullet and is cheap enough to run before each query, because it visits
// only fresh colliders and nodes reported as moved.
void PhysicsWorld::SyncStatics() {
  if (!impl->fresh.empty()) RefreshChangedShapes(impl->fresh);
  std::vector<Ref<Node>> moved = std::move(impl->movedScratch);
  Application::Current().GetWorld().TakeMovedNodes(moved);
  for (auto& ref : moved) {
    Node* node = ref.Get();
    if (!node) continue;
    const uint64_t version = node->TransformVersion();
    node->ForEachComponent<Collider>([&](Collider& collider) {
      if (!collider.native || !collider.native->inWorld) return;
      Collider::Native& native = *collider.native;
      // The simulation owns a dynamic body's placement. Setting its node's position alone does not
      // move it, and the next step writes the body's placement back to the node.
      if (native.body && !native.body->isStaticOrKinematicObject()) return;
      if (native.syncedVersion != version) Sync(collider);
    });
  }
  moved.clear();
  impl->movedScratch = std::move(moved);
}

void PhysicsWorld::SyncAll() {
  // The pass over all colliders covers the fresh ones too, so their separate check in
  // `SyncStatics` would be repeated work.
  impl->fresh.clear();
  RefreshChangedShapes(impl->colliders);
  impl->fresh.clear();  // the rebuilt ones were added again
  SyncStatics();
}

void PhysicsWorld::OnPhysicsStep(double step) {
  impl->world.setGravity(ToBt(gravity));
  SyncAll();
  // With 0 substeps Bullet advances by exactly `step` instead of dividing the time into fixed
  // steps of its own.
  impl->world.stepSimulation(static_cast<btScalar>(step), 0);
  // Bodies moved by the simulation carry their nodes.
  std::vector<Ref<Collider>> snapshot = std::move(impl->collidersScratch);
  snapshot.assign(impl->colliders.begin(), impl->colliders.end());
  for (auto& ref : snapshot) {
    Collider* collider = ref.Get();
    if (!collider || !collider->native || !collider->native->body) continue;
    btRigidBody* body = collider->native->body;
    if (body->isStaticOrKinematicObject()) continue;
    const btTransform& t = body->getWorldTransform();
    Node& node = collider->GetNode();
    node.SetPosition(FromBt(t.getOrigin()));
    node.SetRotation(FromBt(t.getRotation()));
    // Copying the speed back lets game code read it, and a body rebuilt by a refresh continues
    // with it.
    if (Rigidbody* rb = collider->AttachedBody()) rb->velocity = FromBt(body->getLinearVelocity());
    collider->native->syncedVersion = node.TransformVersion();
  }
  snapshot.clear();
  impl->collidersScratch = std::move(snapshot);
  ReportTriggers();
}

// Compares the pairs touching now with those of the last step. A pair only in the old list exits,
// one only in the new list enters and one in both stays; exits are reported before the rest.
void PhysicsWorld::ReportTriggers() {
  // This step's overlaps are built in the storage of the step before last; the last step's are kept
  // aside to compare.
  std::vector<Impl::Overlap> now = std::move(impl->overlapsScratch);
  now.clear();
  std::vector<Ref<Collider>> snapshot = std::move(impl->collidersScratch);
  snapshot.assign(impl->colliders.begin(), impl->colliders.end());
  for (auto& ref : snapshot) {
    Collider* trigger = ref.Get();
    if (!trigger || !trigger->isTrigger || !trigger->native || !trigger->IsActiveAndEnabled()) continue;
    Contacts contacts(trigger->native->object.get(), Layers::All, TriggerQuery::Ignore,
                      impl->contactsScratch);
    impl->world.contactTest(trigger->native->object.get(), contacts);
    for (Collider* other : contacts.found) now.push_back({Ref<Collider>(trigger), Ref<Collider>(other)});
  }
  snapshot.clear();
  impl->collidersScratch = std::move(snapshot);
  std::swap(impl->overlaps, impl->previousOverlaps);
  // A copy, because a handler may remove a collider and `Remove` then erases from
  // `impl->overlaps`. The loops below walk `now` and `before`, which that leaves alone.
  impl->overlaps.assign(now.begin(), now.end());
  const std::vector<Impl::Overlap>& before = impl->previousOverlaps;
  std::vector<Component*>& handlers = impl->handlersScratch;
  auto notify = [&handlers](const Impl::Overlap& overlap, int kind) {
    Collider* trigger = overlap.trigger.Get();
    Collider* other = overlap.other.Get();
    if (!trigger || !other) return;
    // Both sides hear of it: the trigger's node and the node that entered.
    for (Node* node : {&trigger->GetNode(), &other->GetNode()}) {
      Collider& counterpart = node == &trigger->GetNode() ? *other : *trigger;
      handlers.clear();
      // The components are listed first so that handlers do not run in the middle of the walk over
      // them.
      node->ForEachComponent<Component>([&handlers](Component& c) { handlers.push_back(&c); });
      for (Component* c : handlers) {
        auto* handler = dynamic_cast<TriggerHandler*>(c);
        if (!handler || !c->IsActiveAndEnabled()) continue;
        if (kind == 0) handler->OnTriggerEnter(counterpart);
        if (kind == 1) handler->OnTriggerStay(counterpart);
        if (kind == 2) handler->OnTriggerExit(counterpart);
        // A handler may have destroyed one of the two colliders, which would leave `counterpart`
        // and the nodes dangling, so the remaining handlers are not called.
        if (!overlap.trigger || !overlap.other) return;
      }
    }
  };
  for (auto& overlap : before)
    if (std::find(now.begin(), now.end(), overlap) == now.end()) notify(overlap, 2);
  for (auto& overlap : now)
    notify(overlap, std::find(before.begin(), before.end(), overlap) == before.end() ? 0 : 1);
  now.clear();
  impl->overlapsScratch = std::move(now);
}

// Finds the nearest hit. `direction` may have any length, as only `maxDistance` sets the reach. On
// a miss, a near-zero direction or a reach of zero or less, `hit` is left as it was.
bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, RaycastHit& hit,
                           LayerMask mask, TriggerQuery triggers, const Node* ignore) {
  if (glm::length(direction) < 1e-6f || maxDistance <= 0) return false;
  SyncStatics();
  glm::vec3 dir = glm::normalize(direction);
  btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
  ClosestRay callback(from, to, mask, triggers, ignore);
  impl->world.rayTest(from, to, callback);
  if (!callback.hasHit()) return false;
  // Bullet reports the hit as a fraction of the ray: 0.25 of a reach of 20 is a distance of 5.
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
  // Bullet gathers hits in the order it visits objects, so they are sorted to put the nearest
  // first.
  std::sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  return hits;
}

// `hit.distance` is how far the sphere's centre travels before touching, not the distance to
// `hit.point`: a sphere of radius 0.5 starting 10 above flat ground reports about 9.5.
bool PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                              RaycastHit& hit, LayerMask mask, TriggerQuery triggers, const Node* ignore) {
  if (glm::length(direction) < 1e-6f || maxDistance <= 0) return false;
  SyncStatics();
  glm::vec3 dir = glm::normalize(direction);
  btSphereShape sphere(radius);
  btTransform from, to;
  // A default-constructed `btTransform` is uninitialised, so the rotation must be set before the
  // origin is filled in.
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
  // The probe is never added to the world; it exists only for this test and can live on the stack.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  btTransform placement;
  placement.setIdentity();
  placement.setOrigin(ToBt(center));
  probe.setWorldTransform(placement);
  Contacts contacts(&probe, mask, triggers);
  impl->world.contactTest(&probe, contacts);
  // The pointers do not keep their colliders alive, so use them before anything can destroy those.
  return contacts.found;
}

bool PhysicsWorld::CheckSphere(glm::vec3 center, float radius, LayerMask mask, TriggerQuery triggers) {
  return !OverlapSphere(center, radius, mask, triggers).empty();
}

}  // namespace Engine
