#pragma once
/// One-shot sounds of the kit (reloads, empty clicks, bolts): each plays on a node of its own, through the
/// mixer group the game names for effects, and can clean itself up when the clip ends.

#include <functional>
#include <memory>

#include "engine/core/application.h"

namespace Engine {
class AudioClip;
class AudioMixerGroup;
class Node;
}  // namespace Engine

namespace Shooter {

struct AudioSettings {
  /// Destroys the node when the clip has finished.
  bool autoDestroy = true;
  float volume = 1;
  /// 0 plays flat, 1 from the node's place in the world.
  float spatialBlend = 0;
};

class AudioService {
 public:
  /// Where the one-shots are routed; the game points it at its effect group. Null plays straight out.
  static void SetOutput(std::function<std::shared_ptr<Engine::AudioMixerGroup>()> output);
  /// Plays `clip` once on a new node "Audio Source -> " + the clip's name under `parent` (a root of the
  /// active scene when null). Nothing for a null clip; returns the node, or null.
  static Engine::Node* PlayOneShot(const std::shared_ptr<Engine::AudioClip>& clip,
                                   const AudioSettings& settings, Engine::Node* parent = nullptr);

 private:
  inline static Engine::AppStatic<std::function<std::shared_ptr<Engine::AudioMixerGroup>()>> output;
};

}  // namespace Shooter
