/*
 * Looks up an ad placement by id, giving null without settings.
 */
#include "state/ads/project_ads.h"

#include "libs/ads/ad_system.h"

namespace Ulvex::Ads {

AdPlacement ProjectAds::Find(const char* id) {
  const auto& settings = AdSystem::Settings();
  return settings ? (*settings)[id] : nullptr;
}

}  // namespace Ulvex::Ads
