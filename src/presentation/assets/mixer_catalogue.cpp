/*
 * Loads each audio mixer once and shares the running or finished task with everyone who asks for
 * the same key. A failed load is logged and stays in the map as a null result, so it is not tried
 * again.
 */
#include "presentation/assets/mixer_catalogue.h"

#include <map>
#include <stdexcept>

#include "engine/audio/audio_mixer.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace Presentation::Assets {

namespace {

using MixerTask = Engine::Task<std::shared_ptr<Engine::AudioMixer>>;

Engine::AppStatic<std::map<std::string, MixerTask>> loads;

MixerTask LoadMixer(std::string key) {
  auto wait = Engine::NextFrame();
  co_await wait;
  std::optional<std::string> name = Engine::Resources::NameOfKey(key);
  if (!name) {
    Engine::Log::Error("[MixerCatalogue] No audio mixer under the catalogue key \"" + key + "\"");
    co_return nullptr;
  }
  std::shared_ptr<Engine::AudioMixer> mixer;
  // An exception from loading ends here as a log line, leaving `mixer` null; awaiting callers get
  // null instead of a throw.
  try {
    mixer = Engine::AudioMixer::Load(Engine::Resources::PathOf(*name));
  } catch (const std::exception& error) {
    Engine::Log::Error(std::string("[MixerCatalogue] ") + error.what());
  }
  co_return mixer;
}

}  // namespace

MixerTask MixerCatalogue::Load(const std::string& key) {
  auto& started = loads.Get();
  if (auto found = started.find(key); found != started.end()) return found->second;
  // The load belongs to the application, not to the routine that happened to ask first.
  Engine::Unscoped unscoped;
  MixerTask task = LoadMixer(key);
  // Stored at once, while the load is still pending, so a second request joins it.
  started.emplace(key, task);
  return task;
}

}  // namespace Presentation::Assets
