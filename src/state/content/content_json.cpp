// The stored form of every content asset: one JSON object per asset, records field by field. Enumerations
// are stored as their values; records that several owners share inside one asset (a weapon's tier, a level's
// upgrades) are stored once and referred to by index.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "state/content/content_constants.h"
#include "state/content/content_enemies.h"
#include "state/content/content_missions.h"
#include "state/content/content_shop.h"
#include "state/content/content_weapons.h"

namespace {

using Json = nlohmann::ordered_json;

// Fields(record, visit) names each stored field of a record once, for writing and for reading alike.
#define CONTENT_FIELDS(Type, ...)                       \
  template <class R, class V>                           \
  requires std::is_same_v<std::remove_const_t<R>, Type> \
  void Fields(R& r, V&& v) {                            \
    __VA_ARGS__                                         \
  }

using Enemy = ContentEnemies::ParsedEnemy;
using Spawn = Content::Enemies::ContentEnemiesSpawn;
using Places = ContentInteractionElements::ParsedInteractionElements;
using Task = ContentMissionsTasks::ParsedMissionTasks;
using Goals = ContentMissionsMain::ParsedMissionGoals;
using Rewards = ContentMissionsMain::MissionRewards;
using Main = ContentMissionsMain::ParsedMissionMain;
using Side = ContentMissionsSide::ParsedMissionSide;
using Stats = ContentWeapons::ParsedSingleStats;
using Tier = ContentWeapons::ParsedTiers;
using Upgrade = ContentWeapons::ParsedUpgrade;
using Level = ContentWeapons::ParsedWeaponLevel;
using Weapon = ContentWeapons::ParsedWeapons;
using Purchase = Content::Shop::ContentPurchase::ParsedPurchase;
using PurchaseRewards = Content::Shop::ContentPurchase::CurrencyRewards;
using Trade = Content::Shop::ContentShop::ParsedTrade;
using Slot = Content::Shop::ContentShopResources::ParsedResources;

// Each list gives the JSON keys of one record type, and ordered_json keeps them in the order of
// the v calls. Renaming a key makes JSON stored earlier unreadable, because Take looks each one up
// with at(). The lists have to stand above Put and Take: those templates call Fields unqualified,
// and lookup finds only overloads declared before them.
CONTENT_FIELDS(Enemy, v("id", r.id); v("hp", r.hp); v("enemyAttackType", r.enemyAttackType);
               v("damage", r.damage); v("damageSpeed", r.damageSpeed); v("speed", r.speed);
               v("patrolSpeed", r.patrolSpeed); v("attackRange", r.attackRange);
               v("sightRange", r.sightRange); v("patrolRange", r.patrolRange); v("isBoss", r.isBoss);)
CONTENT_FIELDS(Spawn::ParsedEnemySpawnStart, v("findAmount", r.findAmount);
               v("destroyAmount", r.destroyAmount); v("killAmount", r.killAmount);
               v("hackAmount", r.hackAmount); v("bombAmount", r.bombAmount);)
CONTENT_FIELDS(Spawn::ParsedEnemySpawnRuntime, v("findSpawnFrequency", r.findSpawnFrequency);
               v("destroySpawnFrequency", r.destroySpawnFrequency);
               v("killSpawnFrequency", r.killSpawnFrequency); v("hackSpawnFrequency", r.hackSpawnFrequency);
               v("bombSpawnFrequency", r.bombSpawnFrequency);)
CONTENT_FIELDS(Spawn::SpawnChances, v("enemies", r.enemies); v("chances", r.chances);)
CONTENT_FIELDS(Spawn::ParsedEnemiesType, v("mainSpawnChances", r.mainSpawnChances);
               v("sideSpawnChances", r.sideSpawnChances);
               v("enemiesSideStartAmount", r.enemiesSideStartAmount);
               v("enemiesSideSpawnRate", r.enemiesSideSpawnRate);)
CONTENT_FIELDS(Spawn::ParsedEnemySpawn, v("enemyStartSpawnSettings", r.enemyStartSpawnSettings);
               v("enemyRuntimeSpawnSettings", r.enemyRuntimeSpawnSettings); v("enemyTypes", r.enemyTypes);
               v("lvl", r.lvl);)
CONTENT_FIELDS(Places, v("name", r.name); v("id", r.id); v("missionType", r.missionType);
               v("packagePlace", r.packagePlace); v("deployPackagePlace", r.deployPackagePlace);
               v("nestPlace", r.nestPlace); v("bombKitPlace", r.bombKitPlace); v("bombPlace", r.bombPlace);
               v("computerPlace", r.computerPlace); v("exterminatePlace", r.exterminatePlace);)
CONTENT_FIELDS(Task, v("id", r.id); v("missionGoal", r.missionGoal); v("translationId", r.translationId);
               v("interactionType", r.interactionType); v("name", r.name);)
CONTENT_FIELDS(Goals, v("missionGoal", r.missionGoal); v("goalAmount", r.goalAmount);)
CONTENT_FIELDS(Rewards, v("prizeAmounts", r.prizeAmounts); v("prizeItems", r.prizeItems);)

#define CONTENT_MISSION_FIELDS                         \
  v("parsedMissionGoal", r.parsedMissionGoal);         \
  v("missionRewards", r.missionRewards);               \
  v("fuelCost", r.fuelCost);                           \
  v("interactionElements", r.interactionElements);     \
  v("playerSpawnPoints", r.playerSpawnPoints);         \
  v("zombieRuntimeSpawners", r.zombieRuntimeSpawners); \
  v("missionTasksContent", r.missionTasksContent);

CONTENT_FIELDS(Main, CONTENT_MISSION_FIELDS v("name", r.name); v("lvl", r.lvl); v("bossId", r.bossId);
               v("bossAmount", r.bossAmount); v("hardLabel", r.hardLabel);
               v("sideQuestAmount", r.sideQuestAmount);)
CONTENT_FIELDS(Side, CONTENT_MISSION_FIELDS v("id", r.id); v("sideId", r.sideId); v("groupId", r.groupId);
               v("goalChance", r.goalChance); v("softRange", r.softRange);
               v("resourceAmount", r.resourceAmount); v("minLvl", r.minLvl); v("maxLvl", r.maxLvl);)
CONTENT_FIELDS(Stats, v("weaponStatType", r.weaponStatType); v("statValue", r.statValue);)
CONTENT_FIELDS(Tier, v("weaponTier", r.weaponTier); v("unlockLvl", r.unlockLvl); v("tierId", r.tierId);)
CONTENT_FIELDS(Upgrade, v("weaponId", r.weaponId); v("weaponLevel", r.weaponLevel);
               v("parsedSingleStat", r.parsedSingleStat); v("costCurrency", r.costCurrency);
               v("costAmount", r.costAmount);)
// A level's upgrades are stored as indices into the asset's upgrades (see ContentWeapons below).
CONTENT_FIELDS(Level, v("minimumStageLevel", r.minimumStageLevel); v("weaponLevel", r.weaponLevel);
               v("costCurrency", r.costCurrency); v("costAmount", r.costAmount); v("statsList", r.statsList);)
// A weapon's tier is stored as an index into the asset's tiers.
CONTENT_FIELDS(Weapon, v("weaponId", r.weaponId); v("weaponModelId", r.weaponModelId);
               v("weaponLevels", r.weaponLevels); v("weaponTranslation", r.weaponTranslation);
               v("autoReload", r.autoReload); v("availableOnStart", r.availableOnStart);
               v("maxLevel", r.maxLevel); v("weaponLevel", r.weaponLevel);)
CONTENT_FIELDS(PurchaseRewards, v("prizeAmounts", r.prizeAmounts); v("prizeItems", r.prizeItems);)
CONTENT_FIELDS(Purchase, v("id", r.id); v("category", r.category); v("weaponId", r.weaponId);
               v("weaponLevel", r.weaponLevel); v("soft", r.soft); v("hard", r.hard); v("wood", r.wood);
               v("metal", r.metal); v("glass", r.glass); v("plastic", r.plastic); v("duration", r.duration);
               v("cost", r.cost); v("hardCost", r.hardCost); v("bundleId", r.bundleId);
               v("trigger", r.trigger); v("bundleTitle", r.bundleTitle); v("offerDesc", r.offerDesc);
               v("currencyRewards", r.currencyRewards);)
CONTENT_FIELDS(Trade, v("costCurrency", r.costCurrency); v("costAmount", r.costAmount);
               v("rewardCurrency", r.rewardCurrency); v("rewardAmount", r.rewardAmount);
               v("offerDesc", r.offerDesc); v("label", r.label); v("labelText", r.labelText);)
CONTENT_FIELDS(Slot, v("id", r.id); v("resources", r.resources); v("currencyType", r.currencyType);
               v("cost", r.cost); v("resourceAmount", r.resourceAmount);
               v("refreshCooldown", r.refreshCooldown); v("freeCooldown", r.freeCooldown);
               v("parsedTrade", r.parsedTrade);)

template <class T>
struct IsVector : std::false_type {};
// Matches vectors with the default allocator; Put and Take use it to pick a branch at compile
// time.
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};

// Chooses the JSON form from the type at compile time and recurses until it reaches numbers and
// strings. What is not an enumeration, plain value, vector or shared pointer counts as a record,
// and one without a Fields overload does not compile. An enemySpawns list passes through the
// vector, pointer and record branches in turn.
template <class T>
void Put(Json& out, const T& value) {
  if constexpr (std::is_enum_v<T>) {
    // MissionGoal::ComingSoon is stored as 99. Renumbering a member changes the meaning of JSON
    // already written, while renaming it does not.
    out = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    // The library holds floating-point numbers as double, so 0.1f is written as
    // 0.10000000149011612; narrowing that on reading gives the same float back.
    out = value;
  } else if constexpr (IsVector<T>::value) {
    // Set first so that an empty vector is stored as [] and not as null.
    out = Json::array();
    for (const auto& element : value) {
      Json item;
      Put(item, element);
      // A null pointer still adds an item, which keeps parallel lists aligned. With enemies {kind,
      // null} and chances {70, 30}, the 30 still belongs to the second entry after reading.
      out.push_back(std::move(item));
    }
  } else if constexpr (IsShared<T>::value) {
    if (value) {
      // The record is written in place, so one shared by two owners is stored twice and read back
      // as two objects. The kinds inside SpawnChances are therefore copies after loading, no
      // longer the objects that ContentEnemies holds.
      Put(out, *value);
    } else {
      out = nullptr;
    }
  } else {
    out = Json::object();
    // The record is const here, so Fields deduces a const type and passes const references.
    Fields(value, [&](const char* name, const auto& field) { Put(out[name], field); });
  }
}

// The mirror of Put: each branch must accept what the same branch there writes. A missing key or
// unsuitable JSON type throws, and parts read before that stay changed. Keys that no field list
// names are ignored.
template <class T>
void Take(const Json& in, T& value) {
  if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(in.get<std::underlying_type_t<T>>());
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
    value = in.get<T>();
  } else if constexpr (IsVector<T>::value) {
    // Reading into a filled asset replaces its list instead of adding to it.
    value.clear();
    for (const Json& item : in) {
      typename T::value_type element{};
      Take(item, element);
      value.push_back(std::move(element));
    }
  } else if constexpr (IsShared<T>::value) {
    if (in.is_null()) {
      value.reset();
    } else {
      // Members that the Fields list leaves out keep their defaults, so a new weapon level starts
      // without upgrades and ContentWeapons::ReadJson can simply append them.
      auto made = std::make_shared<typename T::element_type>();
      Take(in, *made);
      // Assigned only once it is filled, so a throw while reading leaves the old pointer in place.
      value = std::move(made);
    }
  } else {
    // at() throws on a missing key, whereas [] on a const object requires the key to exist.
    Fields(value, [&](const char* name, auto& field) { Take(in.at(name), field); });
  }
}

// Sets one key and leaves the rest of out alone, unlike Put on a whole record, which starts from
// an empty object.
template <class T>
void PutField(Json& out, const char* name, const T& value) {
  Put(out[name], value);
}

template <class T>
void TakeField(const Json& in, const char* name, T& value) {
  Take(in.at(name), value);
}

}  // namespace

// Builds WriteJson and ReadJson from a single field list, so the two cannot drift apart. The list
// is pasted into both functions, where v is a different lambda: one takes const references and
// writes, the other takes mutable references and fills. ContentWeapons has handwritten versions
// because of its indices.
#define CONTENT_SCALARS(Class, ...)                                                    \
  void Class::WriteJson(Json& out) const {                                             \
    auto v = [&](const char* name, const auto& field) { PutField(out, name, field); }; \
    __VA_ARGS__                                                                        \
  }                                                                                    \
  void Class::ReadJson(const Json& in) {                                               \
    auto v = [&](const char* name, auto& field) { TakeField(in, name, field); };       \
    __VA_ARGS__                                                                        \
  }

// A member added to an asset must be added to its list too, or its value is lost on the way
// through JSON. The keys follow the members and not the table columns.
CONTENT_SCALARS(ContentConstants, v("startSoft", startSoft); v("startHard", startHard);
                v("startWood", startWood); v("startMetal", startMetal); v("startGlass", startGlass);
                v("startPlastic", startPlastic); v("fuelStartValue", fuelStartValue);
                v("fuelTankCapacity", fuelTankCapacity); v("fuelRefillTime", fuelRefillTime);
                v("adFuel", adFuel); v("missionPinAngle", missionPinAngle);
                v("sensitivityMin", sensitivityMin); v("sensitivityMax", sensitivityMax);
                v("interactionRange", interactionRange); v("pickupTime", pickupTime);
                v("hackRange", hackRange); v("bombDefuseTime", bombDefuseTime);
                v("maxEnemiesOnMap", maxEnemiesOnMap); v("headshotMultiplier", headshotMultiplier);)
CONTENT_SCALARS(Content::Player::ContentPlayer, v("playerHealth", playerHealth); v("healthSlow", healthSlow);
                v("weakSpeedMultiplier", weakSpeedMultiplier); v("walkSpeed", walkSpeed);
                v("acceleration", acceleration); v("runSpeed", runSpeed); v("aimSpeed", aimSpeed);)
CONTENT_SCALARS(ContentEnemies, v("enemies", enemies);)
CONTENT_SCALARS(Content::Enemies::ContentEnemiesSpawn, v("enemySpawns", enemySpawns);)
CONTENT_SCALARS(ContentInteractionElements, v("parsedInteractionElements", parsedInteractionElements);)
CONTENT_SCALARS(ContentMissionsTasks, v("parsedMissionTasks", parsedMissionTasks);)
CONTENT_SCALARS(ContentMissionsMain, v("parsedMainMissions", parsedMainMissions);)
CONTENT_SCALARS(ContentMissionsSide, v("parsedMissionsSide", parsedMissionsSide);)
CONTENT_SCALARS(ContentTutorial, v("prizeAmounts", prizeAmounts); v("prizeItems", prizeItems);)
CONTENT_SCALARS(Content::Shop::ContentPurchase, v("dataPurchase", dataPurchase);)
CONTENT_SCALARS(Content::Shop::ContentShop, v("dataTrades", dataTrades);)
CONTENT_SCALARS(Content::Shop::ContentShopResources, v("dataResources", dataResources);)

namespace {

// Compares pointers and not contents, so two tiers with equal fields stay distinct. A weapon that
// shares the second of three tiers gets 1. A pointer that is not in the list gives -1.
template <class T>
int IndexOf(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i] == item) return static_cast<int>(i);
  }
  return -1;
}

// Undoes IndexOf by returning the list's own pointer, which restores the sharing. A negative index
// gives null.
template <class T>
std::shared_ptr<T> AtIndex(const std::vector<std::shared_ptr<T>>& list, int index) {
  if (index < 0) return nullptr;
  // With three entries, 2 is the last valid index and 3 throws. The library's exception type is
  // used, so a bad index reaches the caller the same way as a missing key.
  if (static_cast<std::size_t>(index) >= list.size()) {
    throw nlohmann::json::out_of_range::create(401, "index " + std::to_string(index) + " out of range",
                                               nullptr);
  }
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

// Writes tiers and upgrades once as whole records, then each weapon with indices into those two
// lists. The key parsedTiers thus appears twice with different meanings: an array of records at
// the top, a single number inside a weapon.
void ContentWeapons::WriteJson(Json& out) const {
  PutField(out, "parsedTiers", parsedTiers);
  PutField(out, "parsedUpgrades", parsedUpgrades);
  // ordered_json keeps an object's members in a vector, so adding another key to out while this
  // reference is in use could leave it dangling.
  Json& list = out["weapons"] = Json::array();
  for (const auto& weapon : weapons) {
    Json item;
    // Has to come before the index keys are added, because Put starts the record from an empty
    // object and would erase them.
    Put(item, *weapon);
    item["parsedTiers"] = IndexOf(parsedTiers, weapon->parsedTiers);
    for (std::size_t l = 0; l < weapon->weaponLevels.size(); ++l) {
      // Put wrote the levels in order, so position l in the array is the level weaponLevels[l].
      Json& upgrades = item["weaponLevels"][l]["upgrades"] = Json::array();
      for (const auto& upgrade : weapon->weaponLevels[l]->upgrades)
        upgrades.push_back(IndexOf(parsedUpgrades, upgrade));
    }
    list.push_back(std::move(item));
  }
}

// Tiers and upgrades are read first because the weapons take their pointers from these lists. Read
// afterwards, they would be new objects, and the weapons would keep pointing at the old ones.
void ContentWeapons::ReadJson(const Json& in) {
  TakeField(in, "parsedTiers", parsedTiers);
  TakeField(in, "parsedUpgrades", parsedUpgrades);
  weapons.clear();
  for (const Json& item : in.at("weapons")) {
    auto weapon = std::make_shared<ParsedWeapons>();
    // Fills the listed fields only; the tier and the upgrades are skipped here and resolved from
    // their indices below.
    Take(item, *weapon);
    weapon->parsedTiers = AtIndex(parsedTiers, item.at("parsedTiers").get<int>());
    for (std::size_t l = 0; l < weapon->weaponLevels.size(); ++l) {
      // The order of the indices becomes the order of the level's upgrades. For example, [2, 0]
      // appends the third upgrade of the asset and then the first.
      for (const Json& index : item.at("weaponLevels").at(l).at("upgrades")) {
        weapon->weaponLevels[l]->upgrades.push_back(AtIndex(parsedUpgrades, index.get<int>()));
      }
    }
    // Added after its indices resolve, so a throw leaves out this weapon but keeps those read
    // before it.
    weapons.push_back(std::move(weapon));
  }
}
