/*
 * Exercises one-shot sounds and the two-bone arm solver, each in its own application and scene.
 * The sound test needs frames to run before a finished clip's node can go. The arm test calls the
 * solver directly and measures the pose through node transforms, so it runs no frames.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/application.h"
#include "engine/core/node.h"
#include "shooter/audio/audio_service.h"
#include "shooter/core/arms_kinematics.h"

using namespace Shooter;

TEST(OneShots, PlayOnANodeNamedAfterTheClipAndCleanUpWhenAsked) {
  Engine::Application app{Engine::ApplicationOptions{.logToFile = false}};
  Engine::Scene& scene = app.GetWorld().CreateScene("Level");
  app.GetWorld().SetActiveScene(scene);
  // 441 mono samples at 44100 Hz last 0.01 s, so the clip ends well within the 30 frames run
  // below.
  auto clip = Engine::AudioClip::FromSamples("Reload1", std::vector<int16_t>(441, 0), 1, 44100);
  Engine::Node* kept = AudioService::PlayOneShot(clip, {.autoDestroy = false});
  Engine::Node* cleaned = AudioService::PlayOneShot(clip, {.autoDestroy = true});
  EXPECT_EQ(AudioService::PlayOneShot(nullptr, {}), nullptr);
  ASSERT_NE(kept, nullptr);
  ASSERT_NE(cleaned, nullptr);
  EXPECT_EQ(kept->GetName(), "Audio Source -> Reload1");
  // The refs turn false once their node is destroyed, which the raw pointers could not show.
  Engine::Ref<Engine::Node> keptRef(kept), cleanedRef(cleaned);
  app.RunFrames(30);
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(cleanedRef) << "a tenth of a second of sound is over after half a second";
}

TEST(ArmReach, BendsTheArmSoThatTheWristMeetsItsTarget) {
  Engine::Application app{Engine::ApplicationOptions{.logToFile = false}};
  Engine::Node& root = app.GetWorld().CreateScene("Level").CreateRoot("Arms");
  Engine::Node& upper = root.CreateChild("UpperArm");
  Engine::Node& lower = upper.CreateChild("LowerArm");
  lower.SetLocalPosition({0, 0.3f, 0});  // bones point along their y
  Engine::Node& target = root.CreateChild("Hand");
  // The target is about 0.374 from the shoulder, short of the straight arm's 0.6, so the elbow has
  // to bend.
  target.SetPosition({0.2f, 0.3f, 0.1f});
  Engine::Node& pole = root.CreateChild("Pole");
  pole.SetPosition({0.5f, 0.3f, -0.4f});
  ArmsKinematics::Arm arm{upper, lower, target, pole, 0.3f};

  ArmsKinematics::Solve(arm, 0);
  EXPECT_NEAR(glm::length(lower.TransformPoint({0, 0.3f, 0}) - glm::vec3(0, 0.6f, 0)), 0, 1e-4f)
      << "weight 0 leaves the pose alone";
  ArmsKinematics::Solve(arm, 1);
  glm::vec3 wrist = lower.TransformPoint({0, 0.3f, 0});
  EXPECT_NEAR(glm::length(wrist - target.GetPosition()), 0, 2e-3f);
  EXPECT_NEAR(glm::length(lower.GetPosition() - upper.GetPosition()), 0.3f, 1e-4f)
      << "bones keep their length";
}
