/*
 * Turns decibel settings into the linear factors that sources multiply into their volume, and
 * builds the tree of groups from JSON. Load parses a file and hands it to FromJson, which adds
 * groups first and then binds parameter names to them. SetFloat and GetFloat reach a group through
 * that binding. A changed level is pushed to the live sources at once, and Gain is worked out
 * afresh from the tree whenever a source asks, so no product is cached that could go stale.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

namespace Engine {

float DecibelsToGain(float decibels) {
  if (!(decibels > SilentDecibels)) return 0.0f;  // also NaN
  // For example, -6 dB gives about 0.501, 0 dB gives 1, and 35 dB is capped to 20 dB, which gives
  // 10.
  return std::pow(10.0f, std::min(decibels, MaxDecibels) / 20.0f);
}

AudioMixerGroup::AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent)
    : name(std::move(name)), parent(std::move(parent)) {}

void AudioMixerGroup::SetDecibels(float value) {
  // std::clamp would let NaN through, since its comparisons with NaN are all false.
  if (std::isnan(value)) value = SilentDecibels;
  value = std::clamp(value, SilentDecibels, MaxDecibels);
  // Skips the walk over every live source when nothing changes.
  if (value == decibels) return;
  decibels = value;
  AudioSource::RefreshAllGains();
}

float AudioMixerGroup::Gain() const {
  float gain = 1.0f;
  // Factors multiply up to the root: Music at -6 dB under Master at -6 dB gives about 0.251, and
  // one silent group makes the whole product 0. The walk ends because a parent is set only at
  // construction.
  for (const AudioMixerGroup* group = this; group; group = group->parent.get()) {
    gain *= DecibelsToGain(group->decibels);
  }
  return gain;
}

AudioMixer::AudioMixer(std::string name) : name(std::move(name)) {}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string_view groupName,
                                                      std::shared_ptr<AudioMixerGroup> parent) {
  if (FindGroup(groupName)) {
    throw std::invalid_argument(fmt::format("mixer {} already has a group {}", name, groupName));
  }
  auto group = std::make_shared<AudioMixerGroup>(std::string(groupName), std::move(parent));
  groups.push_back(group);
  return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) const {
  auto found =
      std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g->Name() == groupName; });
  return found == groups.end() ? nullptr : *found;
}

void AudioMixer::Expose(std::string parameter, std::shared_ptr<AudioMixerGroup> group) {
  if (!group) throw std::invalid_argument(fmt::format("mixer {}: {} exposes no group", name, parameter));
  // A parameter exposed twice ends up with the later group; several parameters may share one
  // group.
  exposed[std::move(parameter)] = std::move(group);
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
  auto found = exposed.find(parameter);
  if (found == exposed.end()) {
    Log::Warning(fmt::format("Mixer {} has no exposed parameter {}", name, parameter));
    return false;
  }
  found->second->SetDecibels(decibels);
  return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
  auto found = exposed.find(parameter);
  if (found == exposed.end()) return false;
  decibels = found->second->Decibels();
  return true;
}

std::shared_ptr<AudioMixer> AudioMixer::FromJson(std::string name, const nlohmann::json& description) {
  // The name is copied, not moved, because the handlers below still need it.
  auto mixer = std::make_shared<AudioMixer>(name);
  try {
    for (const auto& entry : description.at("groups")) {
      std::shared_ptr<AudioMixerGroup> parent;
      if (entry.contains("parent")) {
        const auto parentName = entry.at("parent").get<std::string>();
        // Only groups added so far are found, so a child listed before its parent, or a group
        // naming itself, is rejected.
        parent = mixer->FindGroup(parentName);
        if (!parent) throw std::invalid_argument(fmt::format("unknown parent group {}", parentName));
      }
      auto group = mixer->AddGroup(entry.at("name").get<std::string>(), parent);
      if (entry.contains("decibels")) group->SetDecibels(entry.at("decibels").get<float>());
    }
    if (description.contains("exposed")) {
      for (const auto& [parameter, groupName] : description.at("exposed").items()) {
        auto group = mixer->FindGroup(groupName.get<std::string>());
        if (!group)
          throw std::invalid_argument(
              fmt::format("{} exposes unknown group {}", parameter, groupName.dump()));
        mixer->Expose(parameter, group);
      }
    }
  } catch (const nlohmann::json::exception& error) {
    // The JSON library's exceptions do not derive from std::invalid_argument, hence two handlers.
    throw std::invalid_argument(fmt::format("mixer {}: {}", name, error.what()));
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(fmt::format("mixer {}: {}", name, error.what()));
  }
  return mixer;
}

std::shared_ptr<AudioMixer> AudioMixer::Load(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error(fmt::format("mixer file {} could not be opened", path.string()));
  try {
    return FromJson(path.stem().string(), nlohmann::json::parse(file));
  } catch (const std::exception& error) {
    // Syntax errors from the parser and FromJson's std::invalid_argument both leave as
    // std::runtime_error with the path.
    throw std::runtime_error(fmt::format("mixer file {}: {}", path.string(), error.what()));
  }
}

}  // namespace Engine
