#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "state/content/content_enums.h"
#include "state/content/content_scriptable.h"

/// The workshop's balance: tiers, weapons, one level row per weapon and level, and stat upgrades. All four
/// live in "Weapons.txt", cut into sections at lines that begin with "#split".
class ContentWeapons : public Content::ContentScriptable<ContentWeapons> {
 public:
  static constexpr std::string_view SimpleName = "ContentWeapons";

  enum class WeaponStatType : std::int32_t {
    Range = 0,
    Capacity = 1,
    FireRate = 2,
    Mobility = 3,
    Damage = 4
  };

  /// A stat and its value. An upgrade's value is the stat's new absolute value, not an increment. Also the
  /// saved form of a bought upgrade.
  struct ParsedSingleStats {
    WeaponStatType weaponStatType{};
    float statValue = 0;

    void Visit(Engine::RecordArchive& archive);
  };

  struct ParsedTiers {
    std::string weaponTier;
    /// Stage level from which the tier's tab opens.
    int unlockLvl = 0;
    int tierId = 0;

    void Visit(Engine::RecordArchive& archive);
  };

  struct ParsedUpgrade {
    int weaponId = 0;
    int weaponLevel = 0;
    std::shared_ptr<ParsedSingleStats> parsedSingleStat;
    State::Currency::CurrencyType costCurrency{};
    /// 0 makes it a free upgrade, recorded when the weapon's saved record is made.
    int costAmount = 0;

    void Visit(Engine::RecordArchive& archive);
  };

  struct ParsedWeaponLevel {
    /// On level 0: the stage level from which the weapon can be bought.
    int minimumStageLevel = 0;
    int weaponLevel = 0;
    /// The price of reaching this level (of buying the weapon, on level 0).
    State::Currency::CurrencyType costCurrency{};
    int costAmount = 0;
    std::vector<ParsedSingleStats> statsList;
    /// The upgrades offered at this level, shared with `ContentWeapons::parsedUpgrades`.
    std::vector<std::shared_ptr<ParsedUpgrade>> upgrades;

    /// The first stat of that type, or null.
    const ParsedSingleStats* GetSingleStat(WeaponStatType type) const;
    /// Its value; throws std::out_of_range when the row lacks the stat.
    float GetStatValueFloat(WeaponStatType type) const;
    int GetStatValueInt(WeaponStatType type) const;

    void Visit(Engine::RecordArchive& archive);
  };

  struct ParsedWeapons {
    int weaponId = 0;
    /// Null when "weapon_tier" names no tier.
    std::shared_ptr<ParsedTiers> parsedTiers;
    int weaponModelId = 0;
    /// Indexed by level number: rows 0 to `maxLevel`.
    std::vector<std::shared_ptr<ParsedWeaponLevel>> weaponLevels;
    std::string weaponTranslation;
    bool autoReload = false;
    bool availableOnStart = false;
    int maxLevel = 0;
    /// The level whose row a shop offer shows.
    int weaponLevel = 0;

    /// `minimumStageLevel` of the first level row; throws std::out_of_range without level rows.
    int MinimumStageLvl() const;

    void Visit(Engine::RecordArchive& archive);
  };

  std::vector<std::shared_ptr<ParsedWeapons>> weapons;
  std::vector<std::shared_ptr<ParsedTiers>> parsedTiers;
  std::vector<std::shared_ptr<ParsedUpgrade>> parsedUpgrades;

  /// The top of a stat's bar: on the first weapon with that id, its row `maxLevel`, the value of the first
  /// upgrade of that stat there, else the row's own value. Throws std::out_of_range where there is none.
  float GetMaxValueForUpgrade(int weaponId, WeaponStatType statType) const;

  void Parse() override;
  /// The import over a given text (the file's contents).
  void ParseText(std::string_view text);

  void Visit(Engine::RecordArchive& archive) override;
};

template <>
struct Engine::EnumNames<ContentWeapons::WeaponStatType> {
  using E = ContentWeapons::WeaponStatType;
  static constexpr std::pair<E, const char*> entries[] = {{E::Range, "Range"},
                                                          {E::Capacity, "Capacity"},
                                                          {E::FireRate, "FireRate"},
                                                          {E::Mobility, "Mobility"},
                                                          {E::Damage, "Damage"}};
};
