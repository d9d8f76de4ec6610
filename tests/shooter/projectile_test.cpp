/*
 * Fires projectiles at box colliders in a small range and records the names of the nodes they hit.
 * The recording projectile destroys itself on a hit, so the tests watch its node through a ref and
 * read the names from the range. One test covers a fast hit, the other a miss that ends by
 * timeout.
 */
#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/physics/collider.h"
#include "shooter/physics/projectile.h"

namespace {

class RecordingProjectile : public Shooter::Projectile {
 public:
  // Points at the range's list, which outlives the bullet; it must be set before a collision can
  // happen.
  std::vector<std::string>* hits = nullptr;
  void OnCollision(const Engine::RaycastHit& hit) override {
    hits->push_back(hit.GetNode()->GetName());
    DestroySelf();
  }
};

struct Range {
  Engine::Application app{Engine::ApplicationOptions{.logToFile = false}};
  Engine::Scene& scene = app.GetWorld().CreateScene("Level");
  Engine::Node& Box(const std::string& name, glm::vec3 at, glm::vec3 size) {
    Engine::Node& node = scene.CreateRoot(name);
    node.SetPosition(at);
    node.AddComponent<Engine::BoxCollider>().size = size;
    return node;
  }
  std::vector<std::string> hits;
  RecordingProjectile& Shoot(glm::vec3 from, glm::vec3 velocity) {
    Engine::Node& node = scene.CreateRoot("Bullet");
    node.SetPosition(from);
    auto& projectile = node.AddComponent<RecordingProjectile>();
    projectile.velocity = velocity;
    projectile.hits = &hits;
    return projectile;
  }
};

}  // namespace

TEST(Projectiles, AFastBulletMeetsAThinTargetInsteadOfPassingThrough) {
  Range range;
  range.Box("Head", {0, 1.6f, 20}, {0.12f, 0.12f, 0.12f});
  // At 60 frames a second the bullet covers about 6.7 units a frame, far more than the target's
  // 0.12 depth.
  auto& bullet = range.Shoot({0, 1.6f, 0}, {0, 0, 400});
  Engine::Ref<Engine::Node> node(bullet.GetNode());
  range.app.RunFrames(30);
  EXPECT_FALSE(node) << "the bullet is gone after its hit";
  EXPECT_EQ(range.hits, std::vector<std::string>{"Head"});
}

TEST(Projectiles, PassTheShooterAndGoByThemselvesWhenTheyHitNothing) {
  Range range;
  Engine::Node& shooter = range.Box("Shooter", {0, 1, 0}, {1, 2, 1});
  auto& bullet = range.Shoot({0, 1.6f, 0}, {0, 0, 50});
  // The bullet starts inside the shooter's box, so without this it could hit its own shooter.
  bullet.ignore = shooter;
  bullet.destroyAfter = 0.5f;
  Engine::Ref<Engine::Node> node(bullet.GetNode());
  // 20 frames are about 0.33 s, or 16.7 units at speed 50, still short of the 0.5 s lifetime; 30
  // more go past it.
  range.app.RunFrames(20);
  ASSERT_TRUE(node);
  EXPECT_TRUE(range.hits.empty());
  EXPECT_GT(node->GetPosition().z, 10);
  range.app.RunFrames(30);
  EXPECT_FALSE(node);
}
