#pragma once
/// The save document: all progress of the player, stored as one JSON object. Each record writes its fields
/// in the order declared here, under these keys; enumerations are integers, dates are texts (see
/// save_dates.h). A sub-record that is absent (null) is left out of the text and reads back as absent.
/// Managers change their sub-record in place and ask the save manager to write.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/record.h"
#include "state/content/content_enums.h"
#include "state/content/content_missions.h"
#include "state/content/content_weapons.h"
#include "state/save/save_dates.h"
#include "state/tutorial/tutorial_phase.h"

namespace State::Core::Save {

using SaveDates::DateTime;

/// Writes `value` under `key` only when it is present; reads it when the key is there.
template <class T>
void OptionalRecord(Engine::RecordArchive& archive, std::string_view key, std::shared_ptr<T>& value) {
  if (!archive.IsReading() && !value) return;
  archive.Field(key, value);
}
/// A date kept in memory as a moment and written as its text.
void DateField(Engine::RecordArchive& archive, std::string_view key, DateTime& date);

struct CurrencyState {
  struct Production {
    /// Units per hour; negative drains.
    int32_t hourly = 0;
    int32_t limitMin = 0;
    int32_t limitMax = 1000000000;
    /// The fraction carried towards the next whole unit.
    double partial = 0;
    /// Production is counted from here; the moment of construction by default.
    DateTime LastRefresh = SaveDates::Now();
    void Visit(Engine::RecordArchive& archive);
  };
  struct Currency {
    State::Currency::CurrencyType type{};
    int32_t amount = 0;
    /// Only fuel has one.
    std::shared_ptr<Production> production;
    void Visit(Engine::RecordArchive& archive);
  };
  std::shared_ptr<Currency> hard, soft, wood, metal, glass, plastic, fuel;

  /// The record of `type`'s key (null for a value outside the seven).
  std::shared_ptr<Currency>* Slot(State::Currency::CurrencyType type);
  void Visit(Engine::RecordArchive& archive);
};

struct WeaponState {
  struct Weapon {
    bool bought = false;
    /// Index of the current row in the weapon's level list.
    int level = 0;
    int id = 0;
    int tier = 0;
    /// Upgrades bought at the current level. Shared with the content when recorded in this run, which is
    /// what `AddUpgrade` compares.
    std::vector<std::shared_ptr<ContentWeapons::ParsedSingleStats>> boughtUpgrades;

    /// Four recorded upgrades allow the next level (one fewer than there are stat types).
    bool BoughtAllUpgrades() const;
    /// A recorded upgrade of the same stat whose value is within 0.01.
    bool HasUpgrade(const ContentWeapons::ParsedSingleStats& stat) const;
    /// Appends `stat` unless this very record is in the list already.
    void AddUpgrade(const std::shared_ptr<ContentWeapons::ParsedSingleStats>& stat);
    void RemoveUpgrades() { boughtUpgrades.clear(); }
    void Visit(Engine::RecordArchive& archive);
  };
  int equippedWeaponId = 0;
  std::vector<std::shared_ptr<Weapon>> weapons;
  void Visit(Engine::RecordArchive& archive);
};

struct SingleMissionState {
  Presentation::Core::Missions::MissionType missionType{};
  int pinId = 0;
  /// Main: the stage level it was made for; side: the side row's id.
  int missionId = 0;
  /// Degrees.
  float pinRotation = 0;
  int goalAmount = 0;
  ContentMissionsMain::ParsedMissionGoals missionGoals;
  ContentMissionsMain::MissionRewards missionRewards;
  void Visit(Engine::RecordArchive& archive);
};

struct MissionsState {
  bool isSet = false;
  int currentStageLevel = 1;
  int lastPlayerPin = -1;
  int lastPlayedMissionId = 0;
  Presentation::Core::Missions::MissionType lastPlayerMissionType =
      Presentation::Core::Missions::MissionType::Main;
  std::shared_ptr<SingleMissionState> mainMission;
  std::vector<std::shared_ptr<SingleMissionState>> sideMissions;
  std::vector<int> occupiedPinsPos;
  std::vector<int> allPins;
  void Visit(Engine::RecordArchive& archive);
};

struct ShopState {
  struct Resource {
    /// The slot's content id in decimal.
    std::string id;
    DateTime From = SaveDates::Epoch();
    DateTime Until = SaveDates::Epoch();
    State::Currency::CurrencyType currentResource{};
    void Visit(Engine::RecordArchive& archive);
  };
  struct Purchase {
    std::string id;
    /// Completed purchases.
    int bought = 0;
    void Visit(Engine::RecordArchive& archive);
  };
  struct Offer {
    std::string id;
    DateTime From = SaveDates::Epoch();
    DateTime Until = SaveDates::Epoch();
    void Visit(Engine::RecordArchive& archive);
  };
  struct FreeHard {
    DateTime From = SaveDates::Epoch();
    DateTime Until = SaveDates::Epoch();
    /// Rewarded ads watched in the current window.
    int counter = 0;
    void Visit(Engine::RecordArchive& archive);
  };
  std::vector<std::shared_ptr<Resource>> resources;
  std::vector<std::shared_ptr<Purchase>> purchases;
  std::vector<std::shared_ptr<Offer>> offers;
  std::shared_ptr<FreeHard> freeHard = std::make_shared<FreeHard>();
  /// Kept for the format; never filled.
  std::vector<std::shared_ptr<Offer>> nonSpecialOffers;
  void Visit(Engine::RecordArchive& archive);
};

struct SettingState {
  SettingState() = default;
  explicit SettingState(float sensitivity) : lookSensitivityModifier(sensitivity) {}
  float lookSensitivityModifier = 0;
  void Visit(Engine::RecordArchive& archive);
};

struct TutorialState {
  State::Tutorial::TutorialPhase phase = State::Tutorial::TutorialPhase::Start;
  bool finished = false;
  void Visit(Engine::RecordArchive& archive);
};

struct SaveState {
  std::shared_ptr<CurrencyState> currencyState;
  std::shared_ptr<WeaponState> weaponState;
  std::shared_ptr<MissionsState> missionsState;
  std::shared_ptr<ShopState> shopState;
  std::shared_ptr<SettingState> settingState;
  std::shared_ptr<TutorialState> tutorialState;
  bool privacyPolicyAccepted = false;
  bool raterShown = false;
  void Visit(Engine::RecordArchive& archive);
};

}  // namespace State::Core::Save
