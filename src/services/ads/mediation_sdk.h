#pragma once
/// The ad-mediation SDK as the game's ad adapter uses it: one shared agent with one interstitial slot and one
/// rewarded-video slot for the whole application. Its events are raised on the main thread. The desktop game
/// uses the local stand-in, which shows a plain screen that says what it is instead of an ad.

#include <memory>
#include <string>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "engine/core/record.h"

namespace Services {

struct MediationError {
  int code = 0;
  std::string description;
};

/// The SDK's reward record of a rewarded placement.
struct MediationPlacement {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

/// The SDK's settings asset, the resource "MediationSettings": the application key of each platform.
struct MediationSettings {
  std::string androidAppKey;
  std::string iosAppKey;
  void Visit(Engine::RecordArchive& archive) {
    archive.Field("androidAppKey", androidAppKey);
    archive.Field("iosAppKey", iosAppKey);
  }
};

class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  virtual void OnApplicationPause(bool paused) = 0;
  virtual void SetConsent(bool consent) = 0;
  /// Values are "true" or "false".
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  /// Starts the SDK; it then loads rewarded videos by itself. `appKey` is empty on the desktop.
  virtual void Init(const std::string& appKey) = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual void ShowInterstitial(const std::string& placementName) = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo(const std::string& placementName) = 0;

  Engine::Event<> rewardedVideoOpened;
  Engine::Event<> rewardedVideoClosed;
  Engine::Event<const MediationPlacement&> rewardedVideoRewarded;
  Engine::Event<const MediationError&> rewardedVideoShowFailed;
  Engine::Event<> interstitialReady;
  Engine::Event<> interstitialOpened;
  Engine::Event<> interstitialClosed;
  Engine::Event<const MediationError&> interstitialShowFailed;
  Engine::Event<const MediationError&> interstitialLoadFailed;

  /// The application's agent: the local stand-in unless another was installed. Main thread.
  static MediationSdk& Agent();
  static void InstallAgent(std::shared_ptr<MediationSdk> agent);

 private:
  inline static Engine::AppStatic<std::shared_ptr<MediationSdk>> agent;
};

/// The stand-in: an interstitial loads on the next frame, a rewarded video is available once started, and
/// showing either opens a full-screen stand-in screen above everything; closing it rewards (rewarded
/// videos) and closes.
class LocalMediationSdk : public MediationSdk, public std::enable_shared_from_this<LocalMediationSdk> {
 public:
  static constexpr const char* kNotice =
      "Stand-in ad: no ad network is connected, nothing is shown or paid for. Close to continue.";

  void OnApplicationPause(bool paused) override { this->paused = paused; }
  void SetConsent(bool consent) override { this->consent = consent; }
  void SetMetaData(const std::string& key, const std::string& value) override;
  void Init(const std::string& appKey) override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() override { return interstitialLoaded; }
  void ShowInterstitial(const std::string& placementName) override;
  bool IsRewardedVideoAvailable() override { return started && !showing; }
  void ShowRewardedVideo(const std::string& placementName) override;

  bool IsShowing() const { return showing; }
  /// Closes the open stand-in screen as its close button does.
  void CloseShown();

 private:
  void OpenScreen(bool rewarded, const std::string& placementName);

  bool started = false;
  bool paused = false;
  bool consent = false;
  bool interstitialLoaded = false;
  bool loading = false;
  bool showing = false;
  bool showingRewarded = false;
  std::string shownPlacement;
  Engine::Ref<Engine::Node> screen;
};

}  // namespace Services
