#pragma once
/// The stat bars of the shown weapon, with a preview of a chosen upgrade's gain.

#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "screens/workshop/weapon_window.h"

namespace Screens::Workshop {

class WeaponStatsDisplay : public Engine::Component {
 public:
  Engine::Template weaponRowPrefab;
  Engine::Ref<Engine::Node> content;

  /// One bar per stat; with `previewOff` false the chosen upgrade's value shows beside the current one.
  void RefreshStats(const WeaponRef& weapon, bool previewOff);
  static float GetAfterUpgradeValue(const WeaponRef& weapon, ContentWeapons::WeaponStatType stat);
};

class WeaponStatsRow : public Engine::Component {
 public:
  /// The stat's own icon (the sprite named after the stat).
  Engine::Ref<Engine::Image> statIcon;
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::Text> baseValueText;
  Engine::Ref<Engine::Text> upgradeValueText;
  Engine::Ref<Engine::RectTransform> fillBarRect;
  Engine::Ref<Engine::RectTransform> fillAdditionalRect;
  ContentWeapons::WeaponStatType statType{};
  /// The width of a full bar, in canvas units.
  float maxWidth = 300.0f;
  float maxStatValue = 0.0f;

  void FillStat(const WeaponRef& weapon, ContentWeapons::WeaponStatType stat, float before, float after);
  void SetBaseBar(float value);
  void SetAdditionalBar(float value, bool show);

 private:
  float BarWidth(float value) const;
};

}  // namespace Screens::Workshop
