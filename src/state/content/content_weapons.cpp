/*
 * Turns the text of one balance file into tiers, upgrades and weapons with their level rows, and
 * answers stat queries on the result. ParseText cuts the text into four sections, reads each as a
 * table, and builds tiers and upgrades before weapons, because the weapons link to both through
 * shared pointers. The lookups walk these lists from the front, so the order of rows in the file
 * decides which entry is found when several match.
 */
#include "state/content/content_weapons.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "state/content/content_table.h"

namespace {

using Stat = ContentWeapons::WeaponStatType;

constexpr std::string_view kFile = "Weapons.txt";
// The line feed belongs to the marker, so "#split" cuts only at the start of a line, and a text
// that opens with it is not cut there.
constexpr std::string_view kMarker = "\n#split";

// The stat a level or upgrade column holds, if it is one.
bool StatOfColumn(std::string_view column, Stat& stat) {
  static constexpr std::pair<std::string_view, Stat> columns[] = {{"range", Stat::Range},
                                                                  {"capacity", Stat::Capacity},
                                                                  {"fire_rate", Stat::FireRate},
                                                                  {"mobility", Stat::Mobility},
                                                                  {"damage", Stat::Damage}};
  for (const auto& [name, type] : columns) {
    if (name == column) {
      stat = type;
      return true;
    }
  }
  return false;
}

// Keeps the table's column order, which the upgrade import needs to find the rightmost stat.
// Columns that hold no stat, such as "cost", are passed over.
std::vector<ContentWeapons::ParsedSingleStats> StatsOf(const Content::ContentRow& row) {
  std::vector<ContentWeapons::ParsedSingleStats> stats;
  for (auto [column, value] : row.Raw()) {
    Stat type{};
    if (StatOfColumn(column, type))
      stats.push_back({type, Utility::Extensions::StringExtensions::ToFloat(value)});
  }
  return stats;
}

// A view into the text handed to Split, valid only while that text lives, with the line of the
// whole file on which it starts.
struct Section {
  std::string_view text;
  int firstLine = 1;
};

// Cut at every line feed followed by "#split"; the rest of a marker line begins the next section.
std::vector<Section> Split(std::string_view text) {
  std::vector<Section> sections;
  std::size_t start = 0;
  int line = 1;
  while (true) {
    std::size_t at = text.find(kMarker, start);
    std::string_view piece =
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
    sections.push_back({piece, line});
    // The last piece runs to the end of the text, so a text without a marker still gives one
    // section.
    if (at == std::string_view::npos) break;
    line += static_cast<int>(std::count(piece.begin(), piece.end(), '\n')) + 1;
    start = at + kMarker.size();
  }
  return sections;
}

}  // namespace

// The pointer leads into `statsList`, so it must not be kept across a change to that vector.
const ContentWeapons::ParsedSingleStats* ContentWeapons::ParsedWeaponLevel::GetSingleStat(
    WeaponStatType type) const {
  for (const auto& stat : statsList) {
    if (stat.weaponStatType == type) return &stat;
  }
  return nullptr;
}

float ContentWeapons::ParsedWeaponLevel::GetStatValueFloat(WeaponStatType type) const {
  const ParsedSingleStats* stat = GetSingleStat(type);
  if (!stat)
    throw std::out_of_range(
        fmt::format("Weapon level {} has no stat {}", weaponLevel, Engine::EnumName(type)));
  return stat->statValue;
}

int ContentWeapons::ParsedWeaponLevel::GetStatValueInt(WeaponStatType type) const {
  // The cast drops the fraction: 2.9 gives 2.
  return static_cast<int>(GetStatValueFloat(type));
}

int ContentWeapons::ParsedWeapons::MinimumStageLvl() const {
  if (weaponLevels.empty()) throw std::out_of_range(fmt::format("Weapon {} has no level rows", weaponId));
  return weaponLevels.front()->minimumStageLevel;
}

float ContentWeapons::GetMaxValueForUpgrade(int weaponId, WeaponStatType statType) const {
  auto weapon =
      std::find_if(weapons.begin(), weapons.end(), [&](const auto& w) { return w->weaponId == weaponId; });
  if (weapon == weapons.end()) throw std::out_of_range(fmt::format("No weapon {}", weaponId));
  const auto& levels = (*weapon)->weaponLevels;
  // `maxLevel` is used as a position in the level rows, so a value of 3 needs at least four rows.
  if ((*weapon)->maxLevel < 0 || static_cast<std::size_t>((*weapon)->maxLevel) >= levels.size()) {
    throw std::out_of_range(fmt::format("Weapon {} has no level row {}", weaponId, (*weapon)->maxLevel));
  }
  const ParsedWeaponLevel& top = *levels[static_cast<std::size_t>((*weapon)->maxLevel)];
  // The upgrade's value replaces the row's own and is not added to it: a row with damage 10 and an
  // upgrade to 15 give 15, not 25.
  for (const auto& upgrade : top.upgrades) {
    if (upgrade->parsedSingleStat->weaponStatType == statType) return upgrade->parsedSingleStat->statValue;
  }
  return top.GetStatValueFloat(statType);
}

void ContentWeapons::Parse() {
  ParseText(Get(kFile));
}

void ContentWeapons::ParseText(std::string_view text) {
  const std::string file(kFile);
  // Emptied before the sections are counted, so a text that does not give exactly four leaves no
  // weapons behind.
  weapons.clear();
  std::vector<Section> sections = Split(text);
  if (sections.size() != 4) {
    Content::CellLocation::Current() = {file, 0, ""};
    Engine::Log::Error("Couldn't split Weapons content in file " + file);
    return;
  }
  Content::ContentTable tierTable(file, sections[0].text, 3, sections[0].firstLine);
  Content::ContentTable weaponTable(file, sections[1].text, 3, sections[1].firstLine);
  Content::ContentTable levelTable(file, sections[2].text, 3, sections[2].firstLine);
  Content::ContentTable upgradeTable(file, sections[3].text, 3, sections[3].firstLine);

  parsedTiers.clear();
  for (int i = 0; i < tierTable.Count(); ++i) {
    Content::ContentRow row = tierTable.Row(i);
    auto tier = std::make_shared<ParsedTiers>();
    tier->weaponTier = row.Text("tier");
    tier->unlockLvl = row.Int("tier_min_stage_level");
    tier->tierId = row.Int("tier_id");
    parsedTiers.push_back(std::move(tier));
  }

  parsedUpgrades.clear();
  // Upgrades are read from the last section but built before the weapons, since the level records
  // below pick theirs from this list.
  for (int i = 0; i < upgradeTable.Count(); ++i) {
    Content::ContentRow row = upgradeTable.Row(i);
    auto upgrade = std::make_shared<ParsedUpgrade>();
    upgrade->weaponId = row.Int("weapon_id");
    upgrade->weaponLevel = row.Int("weapon_level");
    // The rightmost stat above 0 is the one the upgrade sets.
    std::vector<ParsedSingleStats> stats = StatsOf(row);
    // Searching backwards finds the rightmost stat: with capacity 12 and then damage 5 in the
    // columns, the upgrade sets damage to 5.
    auto last = std::find_if(stats.rbegin(), stats.rend(), [](const auto& s) { return s.statValue > 0; });
    // Fail throws, so `last` can be dereferenced below. The column is empty because no single one
    // is at fault.
    if (last == stats.rend()) row.Fail("", "The upgrade sets no stat: every stat column is 0 or empty");
    upgrade->parsedSingleStat = std::make_shared<ParsedSingleStats>(*last);
    upgrade->costCurrency = row.Enum<State::Currency::CurrencyType>("currency");
    upgrade->costAmount = row.Int("cost");
    parsedUpgrades.push_back(std::move(upgrade));
  }

  for (int w = 0; w < weaponTable.Count(); ++w) {
    Content::ContentRow row = weaponTable.Row(w);
    int weaponId = row.Int("weapon_id");
    std::vector<std::shared_ptr<ParsedWeaponLevel>> levels;
    // The level table is scanned once per weapon and matching rows keep their file order.
    // GetMaxValueForUpgrade takes a row by position, so a weapon's rows must stand in level order,
    // starting with level 0.
    for (int l = 0; l < levelTable.Count(); ++l) {
      Content::ContentRow levelRow = levelTable.Row(l);
      int level = levelRow.Int("weapon_level");
      if (levelRow.Int("weapon_id") != weaponId) continue;
      auto record = std::make_shared<ParsedWeaponLevel>();
      record->minimumStageLevel = levelRow.Int("minimum_stage_level");
      record->weaponLevel = level;
      record->statsList = StatsOf(levelRow);
      for (const auto& upgrade : parsedUpgrades) {
        if (upgrade->weaponId == weaponId && upgrade->weaponLevel == level)
          record->upgrades.push_back(upgrade);
      }
      record->costCurrency = levelRow.Enum<State::Currency::CurrencyType>("currency");
      record->costAmount = levelRow.Int("cost");
      levels.push_back(std::move(record));
    }
    auto weapon = std::make_shared<ParsedWeapons>();
    weapon->weaponId = row.Int("weapon_id");
    weapon->weaponModelId = row.Int("weapon_model_id");
    const std::string& tierName = row.Text("weapon_tier");
    // The first tier with the name wins. The names must match exactly, including case.
    for (const auto& tier : parsedTiers) {
      if (tier->weaponTier == tierName) {
        weapon->parsedTiers = tier;
        break;
      }
    }
    weapon->weaponLevels = std::move(levels);
    weapon->weaponTranslation = row.Text("weapon_translation");
    weapon->autoReload = row.Bool("auto_reload");
    weapon->availableOnStart = row.Bool("start_amount");
    weapon->maxLevel = row.Int("max_level");
    weapon->weaponLevel = row.Int("weapon_level");
    weapons.push_back(std::move(weapon));
  }
}
