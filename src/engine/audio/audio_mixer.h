#pragma once
/// Mixer groups: a tree of named volumes ("Master" above "Music" and "Effects"). A source plays through
/// one group; what it sends is scaled by that group's volume and by every group above it. Volumes are in
/// decibels; -80 dB and below is silence. Some group volumes are exposed under a parameter name, which is
/// how settings reach them (`SetFloat("MusicVolume", -6)`).

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// The quietest level: at or below it a group is silent.
inline constexpr float SilentDecibels = -80.0f;
/// The loudest boost a group takes.
inline constexpr float MaxDecibels = 20.0f;

/// 10^(dB/20), and exactly 0 at or below `SilentDecibels`.
float DecibelsToGain(float decibels);

class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::shared_ptr<AudioMixerGroup> parent);

  const std::string& Name() const { return name; }
  const std::shared_ptr<AudioMixerGroup>& Parent() const { return parent; }
  float Decibels() const { return decibels; }
  /// Clamped to SilentDecibels..MaxDecibels; what is playing follows at once.
  void SetDecibels(float value);
  /// The factor this group and those above it apply to a source.
  float Gain() const;

 private:
  std::string name;
  std::shared_ptr<AudioMixerGroup> parent;
  float decibels = 0.0f;
};

class AudioMixer {
 public:
  explicit AudioMixer(std::string name);

  /// Builds a mixer from its description:
  /// {"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "decibels": 0}],
  ///  "exposed": {"MusicVolume": "Music"}}. A parent comes before its children.
  /// Throws std::invalid_argument naming what is wrong.
  static std::shared_ptr<AudioMixer> FromJson(std::string name, const nlohmann::json& description);
  /// Reads a description file; the mixer is named after the file's stem. Throws std::runtime_error
  /// naming the file when it cannot be read or is wrong.
  static std::shared_ptr<AudioMixer> Load(const std::filesystem::path& path);

  const std::string& Name() const { return name; }
  /// Adds a group under `parent` (null: a top group). Names are unique; throws on a repeat.
  std::shared_ptr<AudioMixerGroup> AddGroup(std::string_view groupName,
                                            std::shared_ptr<AudioMixerGroup> parent = nullptr);
  /// Null when there is none.
  std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view groupName) const;
  const std::vector<std::shared_ptr<AudioMixerGroup>>& Groups() const { return groups; }

  /// Makes `group`'s volume settable as `parameter`.
  void Expose(std::string parameter, std::shared_ptr<AudioMixerGroup> group);
  /// Sets an exposed volume in decibels; false (and nothing changes) for an unknown name.
  bool SetFloat(std::string_view parameter, float decibels);
  /// Reads an exposed volume into `decibels`; false for an unknown name.
  bool GetFloat(std::string_view parameter, float& decibels) const;

 private:
  std::string name;
  std::vector<std::shared_ptr<AudioMixerGroup>> groups;
  std::map<std::string, std::shared_ptr<AudioMixerGroup>, std::less<>> exposed;
};

}  // namespace Engine
