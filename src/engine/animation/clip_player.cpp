/*
 * Samples the current clip into a pose and writes it to the bones. Play rebuilds skeleton, binding
 * and pose together, since the last two are made from the skeleton. OnFrame and Seek then move the
 * time and write again.
 */
#include "engine/animation/clip_player.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/node.h"

namespace Engine {

bool ClipPlayer::Play(std::string_view name, bool shouldLoop) {
  for (const auto& clip : clips) {
    if (clip && clip->name == name) {
      // Bones are looked up again for each clip, so nodes added since then are found.
      skeleton = Skeleton(GetNode());
      current = clip;
      binding = ClipBinding(*clip, skeleton);
      pose = skeleton.CurrentPose();
      loop = shouldLoop;
      time = 0;
      WritePose();
      return true;
    }
  }
  return false;
}

void ClipPlayer::Seek(float seconds) {
  time = seconds;
  WritePose();
}

void ClipPlayer::OnFrame() {
  if (!current) return;
  time += static_cast<float>(Application::Current().GetTime().DeltaTime()) * speed;
  WritePose();
}

void ClipPlayer::WritePose() {
  if (!current) return;
  float at = time;
  // fmod keeps the sign of the time, so the duration is added to bring negative times into range:
  // -0.5 in a 2 second clip samples at 1.5.
  if (loop && current->duration > 0)
    at = std::fmod(std::fmod(time, current->duration) + current->duration, current->duration);
  SampleClip(*current, binding, at, pose);
  skeleton.Apply(pose);
}

}  // namespace Engine
