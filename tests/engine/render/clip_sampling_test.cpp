/*
 * Checks that clips are sampled, played and blended into the right bone poses. A hand-made clip is
 * bound to a small skeleton and sampled at chosen times, a model from disk is played and sought
 * through its player, and two literal poses are blended. Sampling writes into a pose, while the
 * player turns the model's nodes themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/core/application.h"
#include "engine/render/model.h"

namespace Engine {
namespace {

// Arm rises by 1 in the first second and moves 4 along z in the next, while turning 90 degrees
// about y over both. Hand has the same position keys but jumps between them.
AnimationClip Lift() {
  AnimationClip clip;
  clip.name = "Lift";
  clip.duration = 2;
  ClipChannel up;
  up.bone = "Arm";
  up.times = {0, 1, 2};
  // Keys are four floats wide: a position leaves the last at 0, a rotation fills x, y, z, w.
  up.values = {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 1, 4, 0}};
  clip.channels.push_back(up);
  ClipChannel turn;
  turn.bone = "Arm";
  turn.property = ClipChannel::Property::Rotation;
  const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  turn.times = {0, 2};
  turn.values = {{0, 0, 0, 1}, {quarter.x, quarter.y, quarter.z, quarter.w}};
  clip.channels.push_back(turn);
  ClipChannel step = up;
  step.bone = "Hand";
  step.interpolation = ClipChannel::Interpolation::Step;
  clip.channels.push_back(step);
  ClipChannel stray = up;
  stray.bone = "Tail";  // not in the skeleton
  clip.channels.push_back(stray);
  return clip;
}

TEST(ClipSampling, KeysBlendLinearlyStepAndHoldAtTheEnds) {
  Application app(ApplicationOptions{});
  Node& root = app.GetWorld().CreateScene("Test").CreateRoot("Body");
  root.CreateChild("Arm").CreateChild("Hand");
  const Skeleton skeleton(root);
  const AnimationClip clip = Lift();
  const ClipBinding binding(clip, skeleton);
  // The channel for Tail was pushed last and finds no bone, which the binding marks with -1.
  EXPECT_EQ(binding.boneOfChannel.back(), -1);

  struct Case {
    float time;
    glm::vec3 arm;
    float yaw;
    glm::vec3 hand;
  };
  // At 0.5 the arm is halfway to its second key and a quarter through its turn (22.5 degrees),
  // while the hand still holds its first key. Times -1 and 9 lie outside the clip and give the
  // first and last keys.
  for (const Case& c : {Case{-1, {0, 0, 0}, 0, {0, 0, 0}}, Case{0.5f, {0, 0.5f, 0}, 22.5f, {0, 0, 0}},
                        Case{1.5f, {0, 1, 2}, 67.5f, {0, 1, 0}}, Case{9, {0, 1, 4}, 90, {0, 1, 4}}}) {
    // A new pose for each case, so nothing sampled earlier can carry over.
    Pose pose = skeleton.CurrentPose();
    SampleClip(clip, binding, c.time, pose);
    const BoneTransform& arm = pose.bones[static_cast<std::size_t>(skeleton.IndexOf("Arm"))];
    const BoneTransform& hand = pose.bones[static_cast<std::size_t>(skeleton.IndexOf("Hand"))];
    EXPECT_NEAR(glm::distance(arm.position, c.arm), 0, 1e-4) << c.time;
    EXPECT_NEAR(glm::degrees(glm::angle(arm.rotation)), c.yaw, 1e-2) << c.time;
    EXPECT_NEAR(glm::distance(hand.position, c.hand), 0, 1e-4) << c.time;
  }
}

TEST(ClipSampling, AZombieWalksItsLegsAndLoopsTheClip) {
  Application app(ApplicationOptions{});
  Node& root = app.GetWorld().CreateScene("Test").CreateRoot("Root");
  Node& zombie = InstantiateModel(
      LoadModel(std::filesystem::path(CORDON_TEST_ASSET_DIR) / "models" / "enemies" / "zombie_1.glb"), root);
  auto* player = zombie.GetComponent<ClipPlayer>();
  ASSERT_NE(player, nullptr);
  Node* leg = zombie.Find("Skeleton/Root/Hips/UpperLeg_L");
  if (!leg) {
    // Searches depth first by name when the path does not match. It is a std::function because the
    // lambda has to call itself.
    std::function<Node*(Node&)> find = [&](Node& n) -> Node* {
      if (n.GetName() == "UpperLeg_L") return &n;
      for (Node* child : n.GetChildren())
        if (Node* found = find(*child)) return found;
      return nullptr;
    };
    leg = find(zombie);
  }
  ASSERT_NE(leg, nullptr);
  ASSERT_TRUE(player->Play("Walk"));
  const float duration = player->Current()->duration;
  const glm::quat start = leg->GetLocalRotation();
  // No frame is run before the leg is read again, so Seek itself has to pose the nodes.
  player->Seek(duration * 0.5f);
  EXPECT_GT(glm::degrees(glm::angle(glm::inverse(start) * leg->GetLocalRotation())), 5.0f);
  player->Seek(duration * 1.0f + 0.0f);
  const glm::quat looped = leg->GetLocalRotation();
  EXPECT_LT(glm::degrees(glm::angle(glm::inverse(start) * looped)), 1.0f);
  EXPECT_FALSE(player->Play("Dance"));
}

TEST(ClipSampling, BlendingTakesEachSideWhereOnlyItIsAnimated) {
  Pose a;
  a.bones = {{{0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}, true}, {{5, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}, true}, {}};
  Pose b;
  b.bones = {{{2, 0, 0}, {1, 0, 0, 0}, {3, 3, 3}, true}, {}, {{0, 7, 0}, {1, 0, 0, 0}, {1, 1, 1}, true}};
  const Pose mixed = Pose::Blend(a, b, 0.25f);
  // A quarter of the way from 0 to 2 is 0.5, and from scale 1 to 3 is 1.5. The other two bones are
  // animated on one side and keep that side's value whole: 5, not 5 * 0.75 = 3.75.
  EXPECT_FLOAT_EQ(mixed.bones[0].position.x, 0.5f);
  EXPECT_FLOAT_EQ(mixed.bones[0].scale.y, 1.5f);
  EXPECT_FLOAT_EQ(mixed.bones[1].position.x, 5);
  EXPECT_FLOAT_EQ(mixed.bones[2].position.y, 7);
}

}  // namespace
}  // namespace Engine
