#pragma once
/// Two-bone reach of both arms toward the hand targets on the weapon, blended by the animator's floats
/// "Alpha IK Hand Left" and "Alpha IK Hand Right". Runs at the end of the frame, after the clips posed
/// the arms.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine {
class Animator;
class Node;
}  // namespace Engine

namespace Shooter {

class ArmsKinematics : public Engine::Component {
 public:
  struct Arm {
    Engine::Ref<Engine::Node> upper;
    Engine::Ref<Engine::Node> lower;
    /// Where the wrist should be.
    Engine::Ref<Engine::Node> target;
    /// Which way the elbow bends.
    Engine::Ref<Engine::Node> pole;
    /// Metres from the elbow to the wrist.
    float lowerLength = 0.3f;
  };
  Engine::Ref<Engine::Animator> animator;
  Arm left, right;

  void OnLateFrame() override;
  std::string TypeName() const override { return "ArmsKinematics"; }

  /// Turns `upper` and `lower` so that the wrist reaches toward `target` by `weight` (0..1).
  static void Solve(const Arm& arm, float weight);

 protected:
  /// The game stops the arms while the level is paused.
  virtual bool IsHeld() const { return false; }
};

}  // namespace Shooter
