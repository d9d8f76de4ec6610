#pragma once
/// The game's remote switches with their built-in defaults, read as typed values. Each reading asks the
/// analytics manager anew: the remote value once its service is ready, else the default.

#include <string>
#include <utility>
#include <vector>

namespace External::Analytics {

class RemoteConfig {
 public:
  /// Key and default text, in this order.
  static const std::vector<std::pair<std::string, std::string>>& Defaults();
  /// The default text of `key`; throws `std::out_of_range` for a key that has none.
  static const std::string& Default(const std::string& key);

  /// Ad kinds: 0 none, 1 rewarded only, 2 interstitial only, 3 both.
  static int AdConfig();
  static bool AdsEnabled() { return AdConfig() != 0; }
  static bool AdsInterstitialEnabled() { return AdConfig() == 2 || AdConfig() == 3; }
  static bool AdsRewardedEnabled() { return AdConfig() == 1 || AdConfig() == 3; }
  /// 0: a mission replayed right after itself, or a main mission after a main mission, costs no fuel.
  static int MainLocalization();
  /// Level starts between interstitials.
  static int InterstitialCounter();
  /// Free hard currency: amount per ad; cooldown in hours; ads in a row before the cooldown.
  static std::vector<int> FreeHard();
  static int FreeHardAmount() { return FreeHardElement(0); }
  static int FreeHardCooldown() { return FreeHardElement(1); }
  static int FreeHardWatchInRow() { return FreeHardElement(2); }
  /// Look control: scheme (0 swipe, 1 joystick); sensitivity minimum; maximum; default.
  static std::vector<float> Steering();
  static bool SteeringSwipe() { return SteeringElement(0) == 0; }
  static bool SteeringJoystick() { return SteeringElement(0) == 1; }
  static float SteeringSensitivityMin() { return SteeringElement(1); }
  static float SteeringSensitivityMax() { return SteeringElement(2); }
  static float SteeringSensitivityDefault() { return SteeringElement(3); }
  static bool DebugAlwaysShowAds() { return false; }

 private:
  /// Element `index` of the list; a remote list too short for it gives the default's element.
  static int FreeHardElement(size_t index);
  static float SteeringElement(size_t index);
};

}  // namespace External::Analytics
