/*
 * Gives each sound its own node with an audio source that is configured, started and then left
 * alone. A helper component on that node polls the source every frame and destroys the node when
 * playback is over. The mixer route is stored as a callback and asked at each play, so a different
 * group affects later sounds only.
 */
#include "shooter/audio/audio_service.h"

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"

namespace Shooter {

namespace {

/// Destroys its node once the source has stopped playing.
class DestroyWhenSilent : public Engine::Component {
 public:
  void OnFrame() override {
    auto* source = GetNode().GetComponent<Engine::AudioSource>();
    // A paused source counts as alive, so pausing a sound does not cost it its node.
    if (!source || (!source->IsPlaying() && !source->IsPaused()))
      Engine::Application::Current().GetWorld().Destroy(GetNode());
  }
  std::string TypeName() const override { return "DestroyWhenSilent"; }
};

}  // namespace

void AudioService::SetOutput(std::function<std::shared_ptr<Engine::AudioMixerGroup>()> value) {
  output = std::move(value);
}

Engine::Node* AudioService::PlayOneShot(const std::shared_ptr<Engine::AudioClip>& clip,
                                        const AudioSettings& settings, Engine::Node* parent) {
  if (!clip) return nullptr;
  Engine::World& world = Engine::Application::Current().GetWorld();
  std::string name = "Audio Source -> " + clip->Name();
  Engine::Node* node = nullptr;
  if (parent) {
    node = &parent->CreateChild(name);
  } else {
    Engine::Scene* scene = world.GetActiveScene();
    if (!scene) return nullptr;
    node = &scene->CreateRoot(name);
  }
  auto& source = node->AddComponent<Engine::AudioSource>();
  source.SetVolume(settings.volume);
  // The blend acts as a switch here: 0.5 still plays flat, 0.6 plays from the node's place.
  source.SetSpatial(settings.spatialBlend > 0.5f);
  const auto& route = output.Get();
  if (route) source.SetOutput(route());
  source.SetClip(clip);
  source.SetLoop(false);
  source.Play();
  // Added after Play, so its first check does not meet a source that has yet to start. Without it
  // the node stays until someone else destroys it.
  if (settings.autoDestroy) node->AddComponent<DestroyWhenSilent>();
  return node;
}

}  // namespace Shooter
