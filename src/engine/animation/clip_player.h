#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"

namespace Engine {

/// Plays one clip at a time on the bones below its node, each frame. A stand-in until a full animator
/// with layers and states takes over; it uses the same sampling.
class ClipPlayer : public Component {
 public:
  /// Clips it can play, usually a loaded model's.
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  float speed = 1;

  /// Starts `name` from its beginning; false when there is no such clip.
  bool Play(std::string_view name, bool loop = true);
  void Stop() { current.reset(); }
  bool IsPlaying() const { return current && (loop || time < current->duration); }
  const AnimationClip* Current() const { return current.get(); }
  float Time() const { return time; }
  /// Moves the playing clip to `seconds` and writes the pose at once.
  void Seek(float seconds);

  void OnFrame() override;
  std::string TypeName() const override { return "ClipPlayer"; }

 private:
  void WritePose();

  std::shared_ptr<const AnimationClip> current;
  Skeleton skeleton;
  ClipBinding binding;
  Engine::Pose pose;
  float time = 0;
  bool loop = true;
};

}  // namespace Engine
