#pragma once
// The game's state managers started as the game starts them, on a data folder of the test's own and a
// wall clock the test moves; a restart ends the application and starts a new one on the same folder.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "engine/core/application.h"
#include "engine/storage/preference_store.h"
#include "foundation/init/init_manager.h"
#include "foundation/time/time_manager.h"
#include "state/content/content_constants.h"
#include "state/content/content_weapons.h"
#include "state/currencies/currency_manager.h"
#include "state/remote/analytics_manager.h"
#include "state/save/save_manager.h"
#include "state/settings/setting_manager.h"
#include "state/state_files.h"
#include "state/tutorial/tutorial_manager.h"
#include "state/weapons/weapon_manager.h"
#include "support/log_capture.h"

namespace StateTesting {

using Clock = Engine::WallClock;
using State::Currency::CurrencyType;
using Stat = ContentWeapons::WeaponStatType;

/// A small balance: fuel 10 of a 30-unit tank refilling a unit per 5 minutes; two weapons of three levels,
/// the first owned from the start with one free upgrade, the second from stage 3 for 100 soft.
inline void InstallTestContent() {
  auto constants = std::make_shared<ContentConstants>();
  constants->startSoft = 300;
  constants->startHard = 25;
  constants->startWood = 4;
  constants->startMetal = 3;
  constants->startGlass = 2;
  constants->startPlastic = 1;
  constants->fuelStartValue = 10;
  constants->fuelTankCapacity = 30;
  constants->fuelRefillTime = 5;
  ContentConstants::SetInstance(constants);

  auto weapons = std::make_shared<ContentWeapons>();
  auto makeWeapon = [&](int id, int tierId, bool onStart, int minimumStage, int price) {
    auto tier = std::make_shared<ContentWeapons::ParsedTiers>();
    tier->tierId = tierId;
    auto weapon = std::make_shared<ContentWeapons::ParsedWeapons>();
    weapon->weaponId = id;
    weapon->parsedTiers = tier;
    weapon->availableOnStart = onStart;
    weapon->maxLevel = 2;
    for (int level = 0; level <= 2; ++level) {
      auto row = std::make_shared<ContentWeapons::ParsedWeaponLevel>();
      row->minimumStageLevel = minimumStage;
      row->weaponLevel = level;
      row->costCurrency = CurrencyType::Soft;
      row->costAmount = level == 0 ? price : 50 * level;
      for (int stat = 0; stat < 5; ++stat)
        row->statsList.push_back({static_cast<Stat>(stat), 10.0f * (stat + 1) + level});
      for (int stat = 0; stat < 5; ++stat) {
        auto upgrade = std::make_shared<ContentWeapons::ParsedUpgrade>();
        upgrade->weaponId = id;
        upgrade->weaponLevel = level;
        upgrade->parsedSingleStat = std::make_shared<ContentWeapons::ParsedSingleStats>(
            ContentWeapons::ParsedSingleStats{static_cast<Stat>(stat), 10.0f * (stat + 1) + level + 0.5f});
        upgrade->costCurrency = CurrencyType::Metal;
        // The first weapon's first upgrade of level 0 is free.
        upgrade->costAmount = (id == 0 && level == 0 && stat == 0) ? 0 : 1;
        row->upgrades.push_back(upgrade);
        weapons->parsedUpgrades.push_back(upgrade);
      }
      weapon->weaponLevels.push_back(row);
    }
    weapons->weapons.push_back(weapon);
  };
  makeWeapon(0, 1, true, 0, 0);
  makeWeapon(1, 2, false, 3, 100);
  ContentWeapons::SetInstance(weapons);
}

/// The start-up body with the parts of the state that this layer has.
inline void StateProjectInit() {
  State::Core::Save::SaveManager::Instance()->Init();
  External::Analytics::AnalyticsManager::Instance()->Init();
  State::Core::Time::TimeManager::Instance()->Init();
  State::Weapons::WeaponManager::Instance()->Prepare();
  State::Settings::SettingManager::Instance()->Prepare();
  State::Currency::CurrencyManager::Instance()->Prepare();
  State::Tutorial::TutorialManager::Instance()->Prepare();
}

class StateFixture : public ::testing::Test {
 protected:
  using InitManager = State::Core::Init::InitManager;
  using InitPhase = State::Core::Init::InitPhase;

  void SetUp() override { folder = StateTesting::FreshTestFolder("cordon-state-"); }
  void TearDown() override {
    app.reset();
    std::filesystem::remove_all(folder);
  }

  /// Starts the game's state; `beforeStart` runs once the application exists (services, stored texts).
  void Launch(const std::function<void()>& beforeStart = {}) {
    app = std::make_unique<Engine::Application>(Engine::ApplicationOptions{
        .dataDir = folder, .assetDir = CORDON_TEST_ASSET_DIR, .seed = 3, .logToFile = false});
    app->GetTime().SetWallClock([this] { return now; });
    InstallTestContent();
    if (beforeStart) beforeStart();
    InitManager::SetProjectInit(&StateProjectInit);
    InitManager::Instance()->Init();
  }
  /// The application alone, without the start-up.
  void Bare() {
    app = std::make_unique<Engine::Application>(Engine::ApplicationOptions{
        .dataDir = folder, .assetDir = CORDON_TEST_ASSET_DIR, .seed = 3, .logToFile = false});
    app->GetTime().SetWallClock([this] { return now; });
    InstallTestContent();
  }
  /// Launches and runs frames until the start-up has completed.
  void Start(const std::function<void()>& beforeStart = {}) {
    Launch(beforeStart);
    ASSERT_TRUE(app->RunUntil([] { return InitManager::Last() == InitPhase::Completed; }, 100))
        << "the start-up stopped in " << Engine::EnumName(InitManager::Current());
  }
  /// Ends the game (as a quit does) and starts it again on the same data folder.
  void Restart(const std::function<void()>& beforeStart = {}) {
    app.reset();
    Start(beforeStart);
  }
  /// Runs frames for `seconds` of real time.
  void Play(double seconds) {
    int frames = static_cast<int>(seconds * 10 + 0.5);
    app->RunFrames(frames, 0.1);
  }

  /// The save document as stored in the preference file now.
  std::string StoredDocument() const { return StateTesting::StoredSaveDocument(folder); }

  static State::Core::Save::SaveState& Document() {
    return *State::Core::Save::SaveManager::Instance()->state;
  }
  static State::Currency::CurrencyManager& Currencies() {
    return *State::Currency::CurrencyManager::Instance();
  }
  static State::Weapons::WeaponManager& Weapons() { return *State::Weapons::WeaponManager::Instance(); }

  LogCapture log;  // outlives the application
  std::filesystem::path folder;
  /// The device's clock: a fixed moment that tests move.
  Clock::time_point now = Clock::from_time_t(1767225600);  // 2026-01-01 00:00 UTC
  std::unique_ptr<Engine::Application> app;
};

}  // namespace StateTesting
