#pragma once

#include <string>
#include <vector>

#include "engine/animation/pose.h"

namespace Engine {

/// Keyframes of one property of one bone, in our space.
struct ClipChannel {
  enum class Property { Position, Rotation, Scale };
  enum class Interpolation { Step, Linear, CubicSpline };

  std::string bone;
  Property property = Property::Position;
  Interpolation interpolation = Interpolation::Linear;
  std::vector<float> times;  // seconds, rising
  /// One value per key (x, y, z[, w]); cubic splines hold in-tangent, value, out-tangent per key.
  /// Rotations are quaternions stored as (x, y, z, w).
  std::vector<glm::vec4> values;
};

/// A named clip: channels over bones found by name, so that models sharing a skeleton share clips.
struct AnimationClip {
  std::string name;
  float duration = 0;  // seconds
  std::vector<ClipChannel> channels;
};

/// Which skeleton bone each channel of a clip moves (-1: the skeleton lacks it). Make it once per clip
/// and skeleton; sampling through it costs no name look-ups.
struct ClipBinding {
  ClipBinding() = default;
  ClipBinding(const AnimationClip& clip, const Skeleton& skeleton);
  std::vector<int> boneOfChannel;
};

/// Writes the clip's value at `time` (seconds, clamped to the clip) into the bones it animates.
/// `pose` must have the skeleton's size.
void SampleClip(const AnimationClip& clip, const ClipBinding& binding, float time, Pose& pose);

}  // namespace Engine
