#pragma once
/// What the game and the ad clients share: placements, privacy input, the client contract and the events
/// that carry the placement concerned.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/record.h"

namespace Ulvex::Ads {

enum class AdType { Interstitial = 0, Rewarded = 1 };

/// Both kinds are video ads.
inline bool IsVideoAd(AdType type) {
  return static_cast<int>(type) < 2;
}

/// One placement of the settings. Events carry the very object the settings hold, so callers compare
/// placements by identity.
class AdMetadata {
 public:
  struct KvPString {
    std::string Key;
    std::string Value;
    void Visit(Engine::RecordArchive& archive) {
      archive.Field("Key", Key);
      archive.Field("Value", Value);
    }
  };
  /// Authoring data: a key with a text, or with the name of a text resource.
  struct KvPTextAsset {
    std::string Key;
    std::string Text;
    std::string TextAsset;
    void Visit(Engine::RecordArchive& archive) {
      archive.Field("Key", Key);
      archive.Field("Text", Text);
      archive.Field("TextAsset", TextAsset);
    }
  };

  AdMetadata() = default;
  AdMetadata(std::string id, AdType type) : id(std::move(id)), type(type) {}

  const std::string& Id() const { return id; }
  AdType Type() const { return type; }
  const std::vector<KvPString>& ExtrasString() const { return extrasString; }
  const std::vector<KvPTextAsset>& ExtrasTextAsset() const { return extrasTextAsset; }

  void Visit(Engine::RecordArchive& archive) {
    archive.Field("id", id);
    archive.Field("type", type);
    archive.Field("extrasString", extrasString);
    archive.Field("extrasTextAsset", extrasTextAsset);
  }

 private:
  std::string id;
  AdType type = AdType::Interstitial;
  std::vector<KvPString> extrasString;
  std::vector<KvPTextAsset> extrasTextAsset;
};

using AdPlacement = std::shared_ptr<AdMetadata>;

/// Privacy input for a client, made by the caller. Unset values are not passed on.
struct TargetingData {
  std::optional<bool> IsUnderAgeOfConsent;
  std::optional<bool> TagForChildDirectedTreatment;
  int UserAge = 0;
};

/// Raised with the placement concerned, on the main thread.
using AdEvent = Engine::Event<const AdPlacement&>;

class AdsSettings;

class IAdClient {
 public:
  virtual ~IAdClient() = default;
  /// An ad of the placement is on screen.
  virtual AdEvent& AdOpened() = 0;
  virtual AdEvent& AdClosed() = 0;
  virtual AdEvent& AdFailedToShow() = 0;
  /// The player earned the reward of a rewarded placement.
  virtual AdEvent& AdRewardEarned() = 0;
  /// Prepares the client; calls `completion` when ready.
  virtual void Initialize(std::shared_ptr<AdsSettings> settings, const TargetingData& targeting,
                          std::function<void()> completion) = 0;
  virtual bool IsVideoAdAvailable(const std::string& id) = 0;
  virtual void ShowVideoAd(const std::string& id) = 0;
};

/// The four events, for clients to hold.
struct AdClientEvents {
  AdEvent opened;
  AdEvent closed;
  AdEvent failedToShow;
  AdEvent rewardEarned;
};

/// An ad that asks to be loaded again after each use.
class IReloadableAd {
 public:
  virtual ~IReloadableAd() = default;
  virtual const std::string& Id() const = 0;
  /// Raised whenever the ad may be loaded again.
  virtual Engine::Event<>& CanBeReloaded() = 0;
  virtual void Load() = 0;
};

}  // namespace Ulvex::Ads
