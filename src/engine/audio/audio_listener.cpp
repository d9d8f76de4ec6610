#include "engine/audio/audio_listener.h"

#include <algorithm>
#include <vector>

#include "engine/core/application.h"

namespace Engine {
namespace {

// Enabled listeners, oldest first. Non-owning: a listener leaves it when disabled, which every
// listener is before it is destroyed.
AppStatic<std::vector<AudioListener*>> listeners;

}  // namespace

AudioListener::~AudioListener() {
  if (Application::IsRunning()) std::erase(listeners.Get(), this);
}

void AudioListener::OnEnable() {
  listeners->push_back(this);
}

void AudioListener::OnDisable() {
  std::erase(listeners.Get(), this);
}

AudioListener* AudioListener::Active() {
  if (!Application::IsRunning() || listeners->empty()) return nullptr;
  return listeners->back();
}

}  // namespace Engine
