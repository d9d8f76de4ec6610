/*
 * Maps the records of the save document to keyed fields. One `Visit` per record serves both
 * directions, and the archive decides whether a field is read or written, so a key cannot differ
 * between the two. `SaveState::Visit` is the root: it hands its sub-records to the archive,
 * optional ones through `OptionalRecord` and dates through `DateField`. The remaining functions
 * work on the loaded records: finding a currency's place and keeping a weapon's upgrades.
 */
#include "state/save/save_state.h"

#include <algorithm>
#include <cmath>

namespace State::Core::Save {

using Engine::RecordArchive;
using State::Currency::CurrencyType;

// Goes through a local text because the archive stores dates as strings. When writing, the text is
// made from `date` and `date` itself stays untouched.
void DateField(RecordArchive& archive, std::string_view key, DateTime& date) {
  // Reading starts from an empty text, so a text that is still empty after `Field` shows that
  // nothing was stored.
  std::string text = archive.IsReading() ? std::string() : SaveDates::ToText(date);
  archive.Field(key, text);
  // A missing key keeps the value of construction; an unreadable date fails the whole read.
  if (archive.IsReading() && !text.empty()) date = SaveDates::FromText(text);
}

// When `lastRefresh` is missing, `LastRefresh` keeps the moment this record was constructed, so
// production counts from the load and not from some distant date.
void CurrencyState::Production::Visit(RecordArchive& a) {
  a.Field("hourly", hourly);
  a.Field("limitMin", limitMin);
  a.Field("limitMax", limitMax);
  a.Field("partial", partial);
  DateField(a, "lastRefresh", LastRefresh);
}

void CurrencyState::Currency::Visit(RecordArchive& a) {
  a.Field("type", type);
  a.Field("amount", amount);
  OptionalRecord(a, "production", production);
}

// Returns the address of the member, not the record, so a caller can also put a new record there.
// The result may be non-null while the record it points to is absent: check both levels. The
// address is good as long as this `CurrencyState` lives.
std::shared_ptr<CurrencyState::Currency>* CurrencyState::Slot(CurrencyType type) {
  switch (type) {
    case CurrencyType::Hard:
      return &hard;
    case CurrencyType::Soft:
      return &soft;
    case CurrencyType::Wood:
      return &wood;
    case CurrencyType::Metal:
      return &metal;
    case CurrencyType::Glass:
      return &glass;
    case CurrencyType::Plastic:
      return &plastic;
    case CurrencyType::Fuel:
      return &fuel;
  }
  // Enumerations are stored as integers, so a document can carry a type that has no case above.
  return nullptr;
}

void CurrencyState::Visit(RecordArchive& a) {
  OptionalRecord(a, "hard", hard);
  OptionalRecord(a, "soft", soft);
  OptionalRecord(a, "wood", wood);
  OptionalRecord(a, "metal", metal);
  OptionalRecord(a, "glass", glass);
  OptionalRecord(a, "plastic", plastic);
  OptionalRecord(a, "fuel", fuel);
}

// Counts entries and does not look at their stats, so the list has to be emptied when a new level
// begins.
bool WeaponState::Weapon::BoughtAllUpgrades() const {
  // One fewer than the five stat types: that is the rule the balance was made for.
  return boughtUpgrades.size() >= 4;
}

// Compares by value because upgrades read from a save are separate objects from the content's.
// With a stored 1.25, a content value of 1.255 matches and 1.27 does not. Null entries are
// skipped.
bool WeaponState::Weapon::HasUpgrade(const ContentWeapons::ParsedSingleStats& stat) const {
  return std::any_of(boughtUpgrades.begin(), boughtUpgrades.end(), [&](const auto& upgrade) {
    return upgrade && upgrade->weaponStatType == stat.weaponStatType &&
           std::fabs(upgrade->statValue - stat.statValue) < 0.01f;
  });
}

// Compares pointers, not values: a record with equal numbers at another address is appended.
// `HasUpgrade` is the test by value.
void WeaponState::Weapon::AddUpgrade(const std::shared_ptr<ContentWeapons::ParsedSingleStats>& stat) {
  if (!stat) return;
  if (std::find(boughtUpgrades.begin(), boughtUpgrades.end(), stat) != boughtUpgrades.end()) return;
  boughtUpgrades.push_back(stat);
}

void WeaponState::Weapon::Visit(RecordArchive& a) {
  a.Field("bought", bought);
  a.Field("level", level);
  a.Field("id", id);
  a.Field("tier", tier);
  a.Field("boughtUpgrades", boughtUpgrades);
}

void WeaponState::Visit(RecordArchive& a) {
  a.Field("equippedWeaponId", equippedWeaponId);
  a.Field("weapons", weapons);
}

void SingleMissionState::Visit(RecordArchive& a) {
  a.Field("missionType", missionType);
  a.Field("pinId", pinId);
  a.Field("missionId", missionId);
  a.Field("pinRotation", pinRotation);
  a.Field("goalAmount", goalAmount);
  a.Field("missionGoals", missionGoals);
  a.Field("missionRewards", missionRewards);
}

void MissionsState::Visit(RecordArchive& a) {
  a.Field("isSet", isSet);
  a.Field("currentStageLevel", currentStageLevel);
  a.Field("lastPlayerPin", lastPlayerPin);
  a.Field("lastPlayedMissionId", lastPlayedMissionId);
  a.Field("lastPlayerMissionType", lastPlayerMissionType);
  OptionalRecord(a, "mainMission", mainMission);
  a.Field("sideMissions", sideMissions);
  a.Field("occupiedPinsPos", occupiedPinsPos);
  a.Field("allPins", allPins);
}

void ShopState::Resource::Visit(RecordArchive& a) {
  a.Field("id", id);
  DateField(a, "from", From);
  DateField(a, "until", Until);
  a.Field("currentResource", currentResource);
}

void ShopState::Purchase::Visit(RecordArchive& a) {
  a.Field("id", id);
  a.Field("bought", bought);
}

void ShopState::Offer::Visit(RecordArchive& a) {
  a.Field("id", id);
  DateField(a, "from", From);
  DateField(a, "until", Until);
}

void ShopState::FreeHard::Visit(RecordArchive& a) {
  DateField(a, "from", From);
  DateField(a, "until", Until);
  a.Field("counter", counter);
}

void ShopState::Visit(RecordArchive& a) {
  a.Field("resources", resources);
  a.Field("purchases", purchases);
  a.Field("offers", offers);
  OptionalRecord(a, "freeHard", freeHard);
  a.Field("nonSpecialOffers", nonSpecialOffers);
}

void SettingState::Visit(RecordArchive& a) {
  a.Field("lookSensitivityModifier", lookSensitivityModifier);
}

void TutorialState::Visit(RecordArchive& a) {
  a.Field("phase", phase);
  a.Field("finished", finished);
}

// The keys here and in the nested records are the save format. Renaming one makes values stored
// under the old key unread, and the field then keeps its constructed value.
void SaveState::Visit(RecordArchive& a) {
  OptionalRecord(a, "currencyState", currencyState);
  OptionalRecord(a, "weaponState", weaponState);
  OptionalRecord(a, "missionsState", missionsState);
  OptionalRecord(a, "shopState", shopState);
  OptionalRecord(a, "settingState", settingState);
  OptionalRecord(a, "tutorialState", tutorialState);
  a.Field("privacyPolicyAccepted", privacyPolicyAccepted);
  a.Field("raterShown", raterShown);
}

}  // namespace State::Core::Save
