#pragma once
/// The game's three ad placements, looked up in the ad settings by id. Each is null when the settings lack
/// the id (or are not loaded yet). The settings give "Interstitial" the interstitial type, and "Fuel" and
/// "FreeHard" the rewarded type.

#include "libs/ads/ad_types.h"

namespace Ulvex::Ads {

class ProjectAds {
 public:
  static constexpr const char* InterstitialId = "Interstitial";
  static constexpr const char* FuelId = "Fuel";
  static constexpr const char* FreeHardId = "FreeHard";

  static AdPlacement Interstitial() { return Find(InterstitialId); }
  static AdPlacement Fuel() { return Find(FuelId); }
  static AdPlacement FreeHard() { return Find(FreeHardId); }

 private:
  static AdPlacement Find(const char* id);
};

}  // namespace Ulvex::Ads
