// The stored fields of every content record. References that may be null are stored with a flag; records
// that several owners share inside one asset (a weapon's tier, a level's upgrades) are stored once and
// referred to by index.

#include "state/content/content_constants.h"
#include "state/content/content_enemies.h"
#include "state/content/content_missions.h"
#include "state/content/content_shop.h"
#include "state/content/content_weapons.h"

using Engine::RecordArchive;

// Saving and loading both run through this list: the archive knows its direction, so Field either
// writes the member under the key or fills it from there. A member left out is neither saved nor
// restored. The keys belong to the stored form, so after a rename the assets must be written
// again. The other Visit methods below work the same way.
void ContentConstants::Visit(RecordArchive& a) {
  a.Field("startSoft", startSoft);
  a.Field("startHard", startHard);
  a.Field("startWood", startWood);
  a.Field("startMetal", startMetal);
  a.Field("startGlass", startGlass);
  a.Field("startPlastic", startPlastic);
  a.Field("fuelStartValue", fuelStartValue);
  a.Field("fuelTankCapacity", fuelTankCapacity);
  a.Field("fuelRefillTime", fuelRefillTime);
  a.Field("adFuel", adFuel);
  a.Field("missionPinAngle", missionPinAngle);
  a.Field("sensitivityMin", sensitivityMin);
  a.Field("sensitivityMax", sensitivityMax);
  a.Field("interactionRange", interactionRange);
  a.Field("pickupTime", pickupTime);
  a.Field("hackRange", hackRange);
  a.Field("bombDefuseTime", bombDefuseTime);
  a.Field("maxEnemiesOnMap", maxEnemiesOnMap);
  a.Field("headshotMultiplier", headshotMultiplier);
}

void Content::Player::ContentPlayer::Visit(RecordArchive& a) {
  a.Field("playerHealth", playerHealth);
  a.Field("healthSlow", healthSlow);
  a.Field("weakSpeedMultiplier", weakSpeedMultiplier);
  a.Field("walkSpeed", walkSpeed);
  a.Field("acceleration", acceleration);
  a.Field("runSpeed", runSpeed);
  a.Field("aimSpeed", aimSpeed);
}

// SpawnChances stores whole copies of this record as well, so a field added here changes the
// stored spawn settings too.
void ContentEnemies::ParsedEnemy::Visit(RecordArchive& a) {
  a.Field("id", id);
  a.Field("hp", hp);
  a.Field("enemyAttackType", enemyAttackType);
  a.Field("damage", damage);
  a.Field("damageSpeed", damageSpeed);
  a.Field("speed", speed);
  a.Field("patrolSpeed", patrolSpeed);
  a.Field("attackRange", attackRange);
  a.Field("sightRange", sightRange);
  a.Field("patrolRange", patrolRange);
  a.Field("isBoss", isBoss);
}

void ContentEnemies::Visit(RecordArchive& a) {
  a.Field("enemies", enemies);
}

namespace Content::Enemies {

void ContentEnemiesSpawn::ParsedEnemySpawnStart::Visit(RecordArchive& a) {
  a.Field("findAmount", findAmount);
  a.Field("destroyAmount", destroyAmount);
  a.Field("killAmount", killAmount);
  a.Field("hackAmount", hackAmount);
  a.Field("bombAmount", bombAmount);
}

void ContentEnemiesSpawn::ParsedEnemySpawnRuntime::Visit(RecordArchive& a) {
  a.Field("findSpawnFrequency", findSpawnFrequency);
  a.Field("destroySpawnFrequency", destroySpawnFrequency);
  a.Field("killSpawnFrequency", killSpawnFrequency);
  a.Field("hackSpawnFrequency", hackSpawnFrequency);
  a.Field("bombSpawnFrequency", bombSpawnFrequency);
}

// Stores the enemies as two lists of equal length, flags and records. Enemies A, null, B become
// flags 1, 0, 1 and records A, a default enemy, B; loading puts A, null, B back in the same
// places. Loading makes new objects, so match a spawn entry with an enemy from elsewhere by id,
// not by pointer.
void ContentEnemiesSpawn::SpawnChances::Visit(RecordArchive& a) {
  // A kind id that named no enemy left a null entry: kept as an unset flag.
  std::vector<int> present;
  std::vector<ContentEnemies::ParsedEnemy> kinds;
  if (!a.IsReading()) {
    for (const auto& enemy : enemies) {
      present.push_back(enemy ? 1 : 0);
      // The default enemy fills the gap so that record i and flag i still belong together; loading
      // drops it.
      kinds.push_back(enemy ? *enemy : ContentEnemies::ParsedEnemy{});
    }
  }
  a.Field("enemiesSet", present);
  a.Field("enemies", kinds);
  a.Field("chances", chances);
  if (a.IsReading()) {
    enemies.clear();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      // The record list sets the length. A position without a flag counts as null, so a short flag
      // list is not read past its end.
      enemies.push_back(i < present.size() && present[i]
                            ? std::make_shared<ContentEnemies::ParsedEnemy>(kinds[i])
                            : nullptr);
    }
  }
}

void ContentEnemiesSpawn::ParsedEnemiesType::Visit(RecordArchive& a) {
  a.Field("mainSpawnChances", mainSpawnChances);
  a.Field("sideSpawnChances", sideSpawnChances);
  a.Field("enemiesSideStartAmount", enemiesSideStartAmount);
  a.Field("enemiesSideSpawnRate", enemiesSideSpawnRate);
}

void ContentEnemiesSpawn::ParsedEnemySpawn::Visit(RecordArchive& a) {
  // Writes a flag under "enemyStartSpawnSettingsSet" and, when the pointer is set, the record
  // under the plain key. On loading, an unset flag resets the pointer; a set flag fills the object
  // already held or makes one. Missing settings thus stay distinct from settings that are all
  // zero.
  NullableField(a, "enemyStartSpawnSettings", enemyStartSpawnSettings);
  NullableField(a, "enemyRuntimeSpawnSettings", enemyRuntimeSpawnSettings);
  a.Field("enemyTypes", enemyTypes);
  a.Field("lvl", lvl);
}

void ContentEnemiesSpawn::Visit(RecordArchive& a) {
  a.Field("enemySpawns", enemySpawns);
}

}  // namespace Content::Enemies

void ContentInteractionElements::ParsedInteractionElements::Visit(RecordArchive& a) {
  a.Field("name", name);
  a.Field("id", id);
  a.Field("missionType", missionType);
  a.Field("packagePlace", packagePlace);
  a.Field("deployPackagePlace", deployPackagePlace);
  a.Field("nestPlace", nestPlace);
  a.Field("bombKitPlace", bombKitPlace);
  a.Field("bombPlace", bombPlace);
  a.Field("computerPlace", computerPlace);
  a.Field("exterminatePlace", exterminatePlace);
}

void ContentInteractionElements::Visit(RecordArchive& a) {
  a.Field("parsedInteractionElements", parsedInteractionElements);
}

void ContentMissionsTasks::ParsedMissionTasks::Visit(RecordArchive& a) {
  a.Field("id", id);
  a.Field("missionGoal", missionGoal);
  a.Field("translationId", translationId);
  a.Field("interactionType", interactionType);
  a.Field("name", name);
}

void ContentMissionsTasks::Visit(RecordArchive& a) {
  a.Field("parsedMissionTasks", parsedMissionTasks);
}

void ContentMissionsMain::ParsedMissionGoals::Visit(RecordArchive& a) {
  a.Field("missionGoal", missionGoal);
  a.Field("goalAmount", goalAmount);
}

void ContentMissionsMain::MissionRewards::Visit(RecordArchive& a) {
  a.Field("prizeAmounts", prizeAmounts);
  a.Field("prizeItems", prizeItems);
}

void ContentMissionsMain::ParsedMission::Visit(RecordArchive& a) {
  a.Field("parsedMissionGoal", parsedMissionGoal);
  a.Field("missionRewards", missionRewards);
  a.Field("fuelCost", fuelCost);
  // Stored as a full record inside the mission, not as an index, so missions that shared one
  // object before saving hold separate copies after loading.
  Content::NullableField(a, "interactionElements", interactionElements);
  a.Field("playerSpawnPoints", playerSpawnPoints);
  a.Field("zombieRuntimeSpawners", zombieRuntimeSpawners);
  a.Field("missionTasksContent", missionTasksContent);
}

void ContentMissionsMain::ParsedMissionMain::Visit(RecordArchive& a) {
  // This Visit replaces the base one, so without the call the goals, rewards, fuel cost, spawn
  // points and tasks would not be stored. Base and derived keys end up in the same object and must
  // not clash.
  ParsedMission::Visit(a);
  a.Field("name", name);
  a.Field("lvl", lvl);
  a.Field("bossId", bossId);
  a.Field("bossAmount", bossAmount);
  a.Field("hardLabel", hardLabel);
  a.Field("sideQuestAmount", sideQuestAmount);
}

void ContentMissionsMain::Visit(RecordArchive& a) {
  a.Field("parsedMainMissions", parsedMainMissions);
}

void ContentMissionsSide::ParsedMissionSide::Visit(RecordArchive& a) {
  ParsedMission::Visit(a);
  a.Field("id", id);
  a.Field("sideId", sideId);
  a.Field("groupId", groupId);
  a.Field("goalChance", goalChance);
  a.Field("softRange", softRange);
  a.Field("resourceAmount", resourceAmount);
  a.Field("minLvl", minLvl);
  a.Field("maxLvl", maxLvl);
}

void ContentMissionsSide::Visit(RecordArchive& a) {
  a.Field("parsedMissionsSide", parsedMissionsSide);
}

void ContentTutorial::Visit(RecordArchive& a) {
  a.Field("prizeAmounts", prizeAmounts);
  a.Field("prizeItems", prizeItems);
}

void ContentWeapons::ParsedSingleStats::Visit(RecordArchive& a) {
  a.Field("weaponStatType", weaponStatType);
  a.Field("statValue", statValue);
}

void ContentWeapons::ParsedTiers::Visit(RecordArchive& a) {
  a.Field("weaponTier", weaponTier);
  a.Field("unlockLvl", unlockLvl);
  a.Field("tierId", tierId);
}

void ContentWeapons::ParsedUpgrade::Visit(RecordArchive& a) {
  a.Field("weaponId", weaponId);
  a.Field("weaponLevel", weaponLevel);
  a.Field("parsedSingleStat", parsedSingleStat);
  a.Field("costCurrency", costCurrency);
  a.Field("costAmount", costAmount);
}

// The level's upgrades are stored by index with the weapons (see ContentWeapons::Visit).
void ContentWeapons::ParsedWeaponLevel::Visit(RecordArchive& a) {
  a.Field("minimumStageLevel", minimumStageLevel);
  a.Field("weaponLevel", weaponLevel);
  a.Field("costCurrency", costCurrency);
  a.Field("costAmount", costAmount);
  a.Field("statsList", statsList);
}

// The tier is stored by index with the weapons (see ContentWeapons::Visit).
void ContentWeapons::ParsedWeapons::Visit(RecordArchive& a) {
  a.Field("weaponId", weaponId);
  a.Field("weaponModelId", weaponModelId);
  // The levels are stored inside the weapon, so they already exist when ContentWeapons::Visit
  // attaches their upgrades by position.
  a.Field("weaponLevels", weaponLevels);
  a.Field("weaponTranslation", weaponTranslation);
  a.Field("autoReload", autoReload);
  a.Field("availableOnStart", availableOnStart);
  a.Field("maxLevel", maxLevel);
  a.Field("weaponLevel", weaponLevel);
}

namespace {

// Looks for the same object, not an equal one, since == on shared_ptr compares addresses. Two
// upgrades with the same values keep their own indices, and a copy from outside the list is not
// found. A pointer that is not in the list gives -1.
template <class T>
int IndexOf(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == item) return static_cast<int>(i);
  }
  return -1;
}

// The reverse of IndexOf, for loading: -1 becomes null again. In a list of 5, index 4 gives the
// last record and 5 throws, so a damaged asset is not read out of bounds.
template <class T>
std::shared_ptr<T> AtIndex(const std::vector<std::shared_ptr<T>>& list, int index) {
  if (index < 0) return nullptr;
  // Negative values must be gone before this cast: as an unsigned number, -1 would be huge and
  // throw instead of meaning none.
  if (static_cast<std::size_t>(index) >= list.size()) {
    throw std::out_of_range("stored index " + std::to_string(index) + " is past the list");
  }
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

// Keeps the sharing across a save: weapons with the same tier store the same index and point to
// one object again after loading. The archive handles the plain lists, while the loops before and
// after it turn pointers into indices and back.
void ContentWeapons::Visit(RecordArchive& a) {
  a.Field("parsedTiers", parsedTiers);
  a.Field("parsedUpgrades", parsedUpgrades);
  a.Field("weapons", weapons);
  // Per weapon: its tier's index (-1 for none), and per level the indices of its upgrades.
  std::vector<int> tiers;
  // upgrades[w][l] holds the indices for level l of weapon w. A weapon whose first level has
  // upgrades 3 and 4 and whose second has none is stored as [[3, 4], []].
  std::vector<std::vector<std::vector<int>>> upgrades;
  if (!a.IsReading()) {
    for (const auto& weapon : weapons) {
      // Weapons and levels are dereferenced without a check, so neither list may hold null when it
      // is saved.
      tiers.push_back(IndexOf(parsedTiers, weapon->parsedTiers));
      // Added even for a weapon without levels, since loading matches by position. The reference
      // stays valid because the outer list does not grow until the next weapon.
      auto& levels = upgrades.emplace_back();
      for (const auto& level : weapon->weaponLevels) {
        auto& indices = levels.emplace_back();
        for (const auto& upgrade : level->upgrades) indices.push_back(IndexOf(parsedUpgrades, upgrade));
      }
    }
  }
  a.Field("weaponTiers", tiers);
  a.Field("levelUpgrades", upgrades);
  // Saving ends here. The linking below needs the tiers, upgrades and weapons to be loaded first.
  if (!a.IsReading()) return;
  for (std::size_t w = 0; w < weapons.size(); ++w) {
    auto& weapon = *weapons[w];
    weapon.parsedTiers = w < tiers.size() ? AtIndex(parsedTiers, tiers[w]) : nullptr;
    for (std::size_t l = 0; l < weapon.weaponLevels.size(); ++l) {
      auto& level = *weapon.weaponLevels[l];
      // Cleared before the size check, so a level without stored indices ends up empty instead of
      // keeping earlier upgrades.
      level.upgrades.clear();
      if (w >= upgrades.size() || l >= upgrades[w].size()) continue;
      for (int index : upgrades[w][l]) level.upgrades.push_back(AtIndex(parsedUpgrades, index));
    }
  }
}

namespace Content::Shop {

// The lists are read by position: amount i goes with currency i. A pack with 500 soft and 20 glass
// stores the amounts 500, 20 and the items Soft, Glass.
void ContentPurchase::CurrencyRewards::Visit(RecordArchive& a) {
  a.Field("prizeAmounts", prizeAmounts);
  a.Field("prizeItems", prizeItems);
}

void ContentPurchase::ParsedPurchase::Visit(RecordArchive& a) {
  a.Field("id", id);
  a.Field("category", category);
  a.Field("weaponId", weaponId);
  a.Field("weaponLevel", weaponLevel);
  a.Field("soft", soft);
  a.Field("hard", hard);
  a.Field("wood", wood);
  a.Field("metal", metal);
  a.Field("glass", glass);
  a.Field("plastic", plastic);
  a.Field("duration", duration);
  a.Field("cost", cost);
  a.Field("hardCost", hardCost);
  a.Field("bundleId", bundleId);
  a.Field("trigger", trigger);
  a.Field("bundleTitle", bundleTitle);
  a.Field("offerDesc", offerDesc);
  // Stored besides the six amounts it is derived from. Parse derives it and loading does not, so
  // changing a stored amount by hand leaves these rewards as they were.
  a.Field("currencyRewards", currencyRewards);
}

void ContentPurchase::Visit(RecordArchive& a) {
  a.Field("dataPurchase", dataPurchase);
}

void ContentShop::ParsedTrade::Visit(RecordArchive& a) {
  a.Field("costCurrency", costCurrency);
  a.Field("costAmount", costAmount);
  a.Field("rewardCurrency", rewardCurrency);
  a.Field("rewardAmount", rewardAmount);
  a.Field("offerDesc", offerDesc);
  a.Field("label", label);
  a.Field("labelText", labelText);
}

void ContentShop::Visit(RecordArchive& a) {
  a.Field("dataTrades", dataTrades);
}

void ContentShopResources::ParsedResources::Visit(RecordArchive& a) {
  a.Field("id", id);
  a.Field("resources", resources);
  a.Field("currencyType", currencyType);
  a.Field("cost", cost);
  a.Field("resourceAmount", resourceAmount);
  a.Field("refreshCooldown", refreshCooldown);
  a.Field("freeCooldown", freeCooldown);
  // The trade holds its own copies of the slot's price and amount, set in Parse. Loading does not
  // derive one from the other, so they must be changed together.
  Content::NullableField(a, "parsedTrade", parsedTrade);
}

void ContentShopResources::Visit(RecordArchive& a) {
  a.Field("dataResources", dataResources);
}

}  // namespace Content::Shop
