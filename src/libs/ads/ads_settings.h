#pragma once
/// The ad settings: which client to create and the placements, in order. Shipped as
/// assets/Resources/AdsSettings.settings.json.

#include <string>
#include <vector>

#include "libs/ads/ad_types.h"
#include "libs/core/settings/remote_settings.h"

namespace Ulvex::Ads {

class AdsSettings : public JsonRemoteSettingsOf<AdsSettings> {
 public:
  std::string AdClientId = "Mock";
  std::vector<AdPlacement> Ads;

  /// The first placement with this id, or null.
  AdPlacement operator[](const std::string& id) const;
  bool TryGet(const std::string& id, AdPlacement& placement) const;

  void Visit(Engine::RecordArchive& archive);
};

}  // namespace Ulvex::Ads
