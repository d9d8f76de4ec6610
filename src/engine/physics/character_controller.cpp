#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/physics/bullet_private.h"

namespace Engine {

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
  // Rising by the motion's own upward part (a jump) is no climb.
  if (!grounded && across.y > position.y + up + 1e-4f && landed.y > position.y + up + 1e-4f) {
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
