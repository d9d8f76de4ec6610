/*
 * Checks that a node's cached world placement stays right when its ancestors move, turn, scale or
 * change, and that such changes reach the queue of moved nodes and the physics colliders. Reading
 * a placement fills the cache, so where a test reads and where it leaves that out is part of what
 * it tries: a second change on a subtree already marked dirty takes a shorter path. The expected
 * positions follow from the parents' offsets, rotations and scales.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/application.h"
#include "engine/physics/physics_world.h"

using namespace Engine;

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A positive angle turns +Z towards +X, so 90 degrees takes (0, 0, 2) to (2, 0, 0).
glm::quat Yaw(float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

class TransformTest : public ::testing::Test {
 protected:
  // Taking empties the queue for all nodes. Asking about one node therefore discards the others,
  // and asking twice without a change in between gives false the second time.
  bool Moved(const Node& node) {
    std::vector<Ref<Node>> taken;
    app.GetWorld().TakeMovedNodes(taken);
    return std::any_of(taken.begin(), taken.end(), [&](const Ref<Node>& n) { return n.Get() == &node; });
  }

  Application app{ApplicationOptions{.logToFile = false}};
  Scene& scene = app.GetWorld().CreateScene("Level");
};

}  // namespace

TEST_F(TransformTest, AChildFollowsEveryMoveOfItsAncestorsAndOfItsOwnPlace) {
  Node& root = scene.CreateRoot("Root");
  Node& arm = root.CreateChild("Arm");
  Node& hand = arm.CreateChild("Hand");
  arm.SetLocalPosition({0, 0, 1});
  hand.SetLocalPosition({0, 0, 1});
  ExpectNear(hand.GetPosition(), {0, 0, 2});  // the cache is filled here
  root.SetLocalRotation(Yaw(90));
  ExpectNear(hand.GetPosition(), {2, 0, 0});
  ExpectNear(hand.Forward(), {1, 0, 0});
  // A second change before anyone looked stops early; the subtree is still seen moved.
  root.SetLocalPosition({5, 0, 0});
  arm.SetLocalScale({2, 2, 2});
  // The root stands at 5, the arm is 1 further along the turned axis, and the arm's scale doubles
  // the hand's offset of 1 to 2.
  ExpectNear(hand.GetPosition(), {5 + 1 + 2, 0, 0});
  ExpectNear(hand.GetLossyScale(), {2, 2, 2});
  // The arm is at (6, 0, 0) and its scale makes the local height of 1 a world height of 2. The yaw
  // of -90 cancels the root's 90, so the hand faces +Z again.
  hand.SetLocalTransform({0, 1, 0}, Yaw(-90), {1, 1, 1});
  ExpectNear(hand.GetPosition(), {6, 2, 0});
  ExpectNear(hand.Forward(), {0, 0, 1});
}

TEST_F(TransformTest, ReparentingMovesTheWholeSubtreeWithItsNewParent) {
  Node& left = scene.CreateRoot("Left");
  Node& right = scene.CreateRoot("Right");
  left.SetPosition({-10, 0, 0});
  right.SetPosition({10, 0, 0});
  right.SetLocalRotation(Yaw(180));
  Node& body = left.CreateChild("Body");
  Node& head = body.CreateChild("Head");
  head.SetLocalPosition({0, 1, 1});
  ExpectNear(head.GetPosition(), {-10, 1, 1});

  // By default the local placement is kept, so the head's offset (0, 1, 1) is turned by 180
  // degrees to (0, 1, -1) and added to the new parent's 10.
  body.SetParent(&right);
  ExpectNear(head.GetPosition(), {10, 1, -1});
  ExpectNear(head.Forward(), {0, 0, -1});
  right.SetPosition({20, 0, 0});
  ExpectNear(head.GetPosition(), {20, 1, -1});
  // Keeping the world placement: nothing moves now, and later it follows the new parent.
  body.SetParent(&left, true);
  ExpectNear(head.GetPosition(), {20, 1, -1});
  // Left goes from -10 to 0, and this shift of 10 takes the head from 20 to 30.
  left.SetPosition({0, 0, 0});
  ExpectNear(head.GetPosition(), {30, 1, -1});
  // Left is at the origin and not turned, so local and world placement are the same and the head
  // stays put.
  body.SetParent(nullptr);
  ExpectNear(head.GetPosition(), {30, 1, -1});
  left.SetPosition({-50, 0, 0});
  ExpectNear(head.GetPosition(), {30, 1, -1});
}

TEST_F(TransformTest, AWatchedNodeIsQueuedOnceForEveryRoundOfChangesAbove) {
  Node& root = scene.CreateRoot("Root");
  Node& middle = root.CreateChild("Middle");
  Node& leaf = middle.CreateChild("Leaf");
  leaf.WatchTransform(true);
  const uint64_t before = leaf.TransformVersion();
  root.SetLocalPosition({1, 0, 0});
  middle.SetLocalPosition({0, 1, 0});  // stops early, as the subtree is dirty and queued
  EXPECT_GT(leaf.TransformVersion(), before);
  EXPECT_TRUE(Moved(leaf));
  // Taken, it must be queued again by the next change even though nobody read its placement.
  const uint64_t taken = leaf.TransformVersion();
  middle.SetLocalPosition({0, 2, 0});
  EXPECT_GT(leaf.TransformVersion(), taken);
  EXPECT_TRUE(Moved(leaf));
  EXPECT_FALSE(Moved(leaf));

  // Moved under a parent whose own subtree was changed and queued already.
  Node& other = scene.CreateRoot("Other");
  Node& watched = other.CreateChild("Watched");
  watched.WatchTransform(true);
  other.SetLocalPosition({3, 0, 0});
  EXPECT_TRUE(Moved(watched));
  // Marks the subtree under middle as dirty before Other joins it. The reparenting must still
  // reach the watched node, though its new parent has already been dealt with.
  root.SetLocalPosition({0, 0, 0});
  other.SetParent(&middle);
  EXPECT_TRUE(Moved(watched));
  root.SetLocalPosition({2, 0, 0});
  EXPECT_TRUE(Moved(watched));
  // The root's 2 and Other's own 3 add up along x, and the height of 2 comes from middle.
  ExpectNear(watched.GetPosition(), {2 + 3, 2, 0});

  // A node watched only after its parent's change was spread still hears of the next one.
  Node& late = middle.CreateChild("Late");
  root.SetLocalPosition({4, 0, 0});
  late.WatchTransform(true);
  root.SetLocalPosition({5, 0, 0});
  EXPECT_TRUE(Moved(late));
}

TEST_F(TransformTest, AColliderFollowsItsParentsMovesAndReparentingForRays) {
  PhysicsWorld& physics = PhysicsWorld::Current();
  Node& cart = scene.CreateRoot("Cart");
  Node& other = scene.CreateRoot("Other");
  other.SetPosition({0, 0, 40});
  Node& box = cart.CreateChild("Box");
  box.SetLocalPosition({0, 0, 10});
  box.AddComponent<BoxCollider>().size = {1, 1, 1};
  RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_NEAR(hit.distance, 9.5f, 0.01f);
  cart.SetPosition({0, 0, 5});
  // A second move with no ray in between, so it meets a collider already waiting to be updated.
  cart.SetPosition({0, 0, 10});
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_NEAR(hit.distance, 19.5f, 0.01f);
  box.SetParent(&other);
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  EXPECT_NEAR(hit.distance, 49.5f, 0.01f);
  // Swings the box from (0, 0, 50) to (10, 0, 40), out of the first ray's path and into that of a
  // ray along +X.
  other.SetLocalRotation(Yaw(90));
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
  ASSERT_TRUE(physics.Raycast({0, 0, 40}, {1, 0, 0}, 100, hit));
  EXPECT_NEAR(hit.distance, 9.5f, 0.01f);
}
