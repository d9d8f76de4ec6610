/*
 * Turns keyframe channels into bone transforms for one moment of a clip. ClipBinding resolves bone
 * names to indices beforehand; SampleClip then walks the channels, has SampleChannel find and
 * blend the keys around the time, and writes the outcome into the pose. Bones without a channel
 * keep what the caller put there, so the pose must be filled before sampling.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace Engine {

ClipBinding::ClipBinding(const AnimationClip& clip, const Skeleton& skeleton) {
  boneOfChannel.reserve(clip.channels.size());
  // Entry i belongs to channel i, so a binding fits only the clip it was made from.
  for (const ClipChannel& channel : clip.channels) boneOfChannel.push_back(skeleton.IndexOf(channel.bone));
}

namespace {

glm::quat ToQuat(const glm::vec4& v) {
  return glm::quat(v.w, v.x, v.y, v.z);
}

// Hermite spline between two keys, `span` seconds apart, at `t` in [0, 1].
glm::vec4 Hermite(const glm::vec4& p0, const glm::vec4& m0, const glm::vec4& p1, const glm::vec4& m1,
                  float span, float t) {
  const float t2 = t * t;
  const float t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * span * m0 + (-2 * t3 + 3 * t2) * p1 +
         (t3 - t2) * span * m1;
}

glm::vec4 SampleChannel(const ClipChannel& channel, float time, bool& isRotationBlend, glm::quat& rotation) {
  const std::vector<float>& times = channel.times;
  const bool cubic = channel.interpolation == ClipChannel::Interpolation::CubicSpline;
  // A cubic key takes three entries: key 2 has its value at index 7, between its tangents at 6 and
  // 8.
  auto value = [&](std::size_t key) { return channel.values[cubic ? key * 3 + 1 : key]; };
  isRotationBlend = false;
  if (times.size() == 1 || time <= times.front()) return value(0);
  if (time >= times.back()) return value(times.size() - 1);
  // upper_bound gives the first key later than the time: with times 0, 1, 2 and time 1 it is key
  // 2, so the blend starts at key 1 with t = 0. The end checks above ensure that both neighbours
  // exist.
  const std::size_t next =
      static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
  const std::size_t prev = next - 1;
  const float span = times[next] - times[prev];
  const float t = span > 0 ? (time - times[prev]) / span : 0;
  switch (channel.interpolation) {
    case ClipChannel::Interpolation::Step:
      return value(prev);
    case ClipChannel::Interpolation::CubicSpline:
      return Hermite(value(prev), channel.values[prev * 3 + 2], value(next), channel.values[next * 3], span,
                     t);
    case ClipChannel::Interpolation::Linear:
      break;
  }
  if (channel.property == ClipChannel::Property::Rotation) {
    isRotationBlend = true;
    rotation = glm::slerp(ToQuat(value(prev)), ToQuat(value(next)), t);
    return {};
  }
  return glm::mix(value(prev), value(next), t);
}

}  // namespace

void SampleClip(const AnimationClip& clip, const ClipBinding& binding, float time, Pose& pose) {
  time = std::clamp(time, 0.0f, clip.duration);
  for (std::size_t c = 0; c < clip.channels.size() && c < binding.boneOfChannel.size(); ++c) {
    const int bone = binding.boneOfChannel[c];
    const ClipChannel& channel = clip.channels[c];
    if (bone < 0 || static_cast<std::size_t>(bone) >= pose.bones.size() || channel.times.empty()) continue;
    bool slerped = false;
    glm::quat rotation;
    const glm::vec4 v = SampleChannel(channel, time, slerped, rotation);
    BoneTransform& out = pose.bones[static_cast<std::size_t>(bone)];
    switch (channel.property) {
      case ClipChannel::Property::Position:
        out.position = glm::vec3(v);
        break;
      case ClipChannel::Property::Scale:
        out.scale = glm::vec3(v);
        break;
      case ClipChannel::Property::Rotation:
        // Spline results and raw keys need not have unit length; a slerped rotation skips this
        // step.
        out.rotation = slerped ? rotation : glm::normalize(ToQuat(v));
        break;
    }
    out.animated = true;
  }
}

}  // namespace Engine
