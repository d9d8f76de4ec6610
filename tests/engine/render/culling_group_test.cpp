#include "engine/render/culling_group.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/application.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

struct Change {
  bool visible;
  int band;
  bool operator==(const Change&) const = default;
};

TEST(CullingGroup, MembersHearWhenTheyEnterOrLeaveTheViewAndTheirDistanceBand) {
  Application app(ApplicationOptions{.logToFile = false});
  Scene& scene = app.GetWorld().CreateScene("Level");
  Node& eye = scene.CreateRoot("Camera");
  Camera& camera = eye.AddComponent<Camera>();
  auto& group = scene.CreateRoot("Culling").AddComponent<CullingGroup>();
  group.targetCamera = Ref<Camera>(camera);
  group.distanceReferencePoint = Ref<Node>(eye);
  group.boundingDistances = {20};

  Node& zombie = scene.CreateRoot("Zombie");
  zombie.SetPosition({0, 0, 10});
  auto& member = zombie.AddComponent<CullingGroupMember>();
  member.radius = 1;
  std::vector<Change> heard;
  member.onStateChanged = [&heard](bool visible, int band) { heard.push_back({visible, band}); };

  app.Step(1.0 / 60);
  app.Step(1.0 / 60);  // nothing changed: nothing heard
  EXPECT_EQ(heard, (std::vector<Change>{{true, 0}}));
  EXPECT_TRUE(member.IsVisible());

  struct Case {
    glm::vec3 at;
    Change expected;
  };
  for (const Case& c : {Case{{0, 0, 40}, {true, 1}},      // beyond the band's limit
                        Case{{0, 0, 20.5f}, {true, 0}},   // its sphere reaches into the band
                        Case{{0, 0, -10}, {false, 0}},    // behind the camera
                        Case{{0, 0, -0.5f}, {true, 0}},   // its sphere reaches in front
                        Case{{0, 0, 300}, {false, 1}},    // past the far clip
                        Case{{12, 0, 5}, {false, 0}}}) {  // off to the side
    heard.clear();
    zombie.SetPosition(c.at);
    app.Step(1.0 / 60);
    ASSERT_EQ(heard.size(), 1u) << c.at.x << "," << c.at.z;
    EXPECT_EQ(heard[0], c.expected) << c.at.x << "," << c.at.z;
  }

  // Disabled members are not judged; enabled again they hear their state afresh.
  heard.clear();
  zombie.SetPosition({0, 0, 5});
  zombie.SetActive(false);
  app.Step(1.0 / 60);
  EXPECT_TRUE(heard.empty());
  zombie.SetActive(true);
  app.Step(1.0 / 60);
  EXPECT_EQ(heard, (std::vector<Change>{{true, 0}}));

  // A member of another scene belongs to that scene's group.
  Node& other = app.GetWorld().CreateScene("Menu").CreateRoot("Far");
  other.SetPosition({0, 0, 5});
  int otherHeard = 0;
  other.AddComponent<CullingGroupMember>().onStateChanged = [&otherHeard](bool, int) { ++otherHeard; };
  app.Step(1.0 / 60);
  EXPECT_EQ(otherHeard, 0);

  // Without a camera nothing is visible.
  heard.clear();
  eye.SetActive(false);
  app.Step(1.0 / 60);
  EXPECT_EQ(heard, (std::vector<Change>{{false, 0}}));
}

}  // namespace
}  // namespace Engine
