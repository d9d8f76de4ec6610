/*
 * Rebuilds the stat rows of a weapon and compares its present values with those under the selected
 * upgrade. RefreshStats works out both values for each stat and hands them to a new row. The
 * upgrade comes from the shared WeaponUpgradesDisplay::currentSelectedUpgrade, so it must be set
 * before a preview is asked for. Within a row the stat's top value has to be known before the bars
 * are sized.
 */
#include "screens/workshop/weapon_stats.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/singletons/creation_helper.h"
#include "screens/results/reward_display.h"
#include "screens/workshop/weapon_upgrades.h"

namespace Screens::Workshop {

using Stat = ContentWeapons::WeaponStatType;

void WeaponStatsDisplay::RefreshStats(const WeaponRef& weapon, bool previewOff) {
  if (!content || !weapon) return;
  Utility::Extensions::TransformExtensions::DestroyAllChildren(*content);
  for (Stat stat : {Stat::Range, Stat::Capacity, Stat::FireRate, Stat::Mobility, Stat::Damage}) {
    auto* row = Utility::General::CreationHelper::Spawn<WeaponStatsRow>(weaponRowPrefab, content.Get(),
                                                                        Engine::EnumName(stat));
    if (!row) continue;
    float before = weapon->GetStatValue(stat);
    // With the preview off both values are equal, which hides the upgrade text and the second bar
    // in FillStat.
    float after = previewOff ? before : GetAfterUpgradeValue(weapon, stat);
    row->FillStat(weapon, stat, before, after);
  }
}

float WeaponStatsDisplay::GetAfterUpgradeValue(const WeaponRef& weapon, Stat stat) {
  const auto& selected = WeaponUpgradesDisplay::currentSelectedUpgrade.Get();
  // The upgrade's value replaces the present one and is not added: at 10 with an upgrade value of
  // 14, the result is 14. A zero value, another stat or another weapon's upgrade leaves the
  // present value.
  if (selected && selected->parsedSingleStat && selected->parsedSingleStat->statValue != 0 &&
      selected->parsedSingleStat->weaponStatType == stat && selected->weaponId == weapon->content->weaponId)
    return selected->parsedSingleStat->statValue;
  return weapon->GetStatValue(stat);
}

void WeaponStatsRow::FillStat(const WeaponRef& weapon, Stat stat, float before, float after) {
  statType = stat;
  if (statIcon) Presentation::Gameplay::ShowRegisteredSprite(*statIcon, Engine::EnumName(stat));
  if (titleText) titleText->text = Engine::EnumName(stat);
  if (baseValueText) baseValueText->text = fmt::format("{}", before);
  if (upgradeValueText) {
    upgradeValueText->text = fmt::format("{}", after);
    upgradeValueText->GetNode().SetActive(before < after);
  }
  // A missing top value is logged and becomes 0, so the row keeps its texts and shows empty bars.
  try {
    maxStatValue = ContentWeapons::Instance().GetMaxValueForUpgrade(weapon->content->weaponId, stat);
  } catch (const std::out_of_range& error) {
    Engine::Log::Error(std::string("[WeaponStatsRow] ") + error.what());
    maxStatValue = 0;
  }
  SetBaseBar(before);
  SetAdditionalBar(after, before < after);
}

float WeaponStatsRow::BarWidth(float value) const {
  // A stat without a top value has nothing to measure against: its bar stays empty.
  if (maxStatValue <= 0) return 0;
  // With maxWidth 200 and a top value of 50, a value of 20 gives 80. A value of 60 would give 240
  // and is cut to 200.
  return std::clamp(maxWidth * value / maxStatValue, 0.0f, maxWidth);
}

void WeaponStatsRow::SetBaseBar(float value) {
  if (fillBarRect) fillBarRect->sizeDelta.x = BarWidth(value);
}

void WeaponStatsRow::SetAdditionalBar(float value, bool show) {
  if (!fillAdditionalRect) return;
  fillAdditionalRect->GetNode().SetActive(show);
  // The width stands for the whole upgraded value, measured from zero, and not for the gain alone.
  fillAdditionalRect->sizeDelta.x = BarWidth(value);
}

}  // namespace Screens::Workshop
