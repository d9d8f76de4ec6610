/*
 * Looks placements up by walking the list in order, and registers the settings type with the
 * settings database while static objects are constructed.
 */
#include "libs/ads/ads_settings.h"

#include "libs/core/settings/project_settings_database.h"

namespace Ulvex::Ads {

namespace {
const bool registered = ProjectSettingsDatabase::RegisterType<AdsSettings>();
}

AdPlacement AdsSettings::operator[](const std::string& id) const {
  for (const AdPlacement& placement : Ads)
    if (placement && placement->Id() == id) return placement;
  return nullptr;
}

bool AdsSettings::TryGet(const std::string& id, AdPlacement& placement) const {
  // Overwrites `placement` even on a miss, which leaves it null.
  placement = (*this)[id];
  return placement != nullptr;
}

void AdsSettings::Visit(Engine::RecordArchive& archive) {
  (void)registered;
  VisitRemoteUrl(archive);
  archive.Field("AdClientId", AdClientId);
  archive.Field("Ads", Ads);
}

}  // namespace Ulvex::Ads
