#pragma once
// The meta game as the game starts it, without a level: save, remote switches, clock, ads, shop, store,
// missions, weapons, settings, currencies and tutorial on a data folder of the test's own, with a wall clock
// the test moves and a store whose sheet answers from a script. A restart ends the application and starts a
// new one on the same folder; the two scenes the missions switch between are empty stand-ins.

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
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
#include "libs/ads/ad_system.h"
#include "libs/ads/mock/mock_ad_client.h"
#include "libs/ads/mock/mock_ad_view.h"
#include "services/remote_config/local_remote_config.h"
#include "services/store/local_store.h"
#include "state/ads/ad_manager.h"
#include "state/content/content_constants.h"
#include "state/content/content_missions.h"
#include "state/content/content_shop.h"
#include "state/content/content_weapons.h"
#include "state/currencies/currency_manager.h"
#include "state/missions/missions_manager.h"
#include "state/purchases/iap_manager.h"
#include "state/remote/analytics_manager.h"
#include "state/save/save_manager.h"
#include "state/settings/setting_manager.h"
#include "state/shop/shop_manager.h"
#include "state/state_files.h"
#include "state/tutorial/tutorial_manager.h"
#include "state/weapons/weapon_manager.h"
#include "support/log_capture.h"

namespace MetaGameTesting {

using Clock = Engine::WallClock;
using State::Currency::CurrencyType;
using Goal = Presentation::Core::Missions::MissionGoal;
using Presentation::Core::Missions::MissionType;
using Sheet = Services::LocalStore::SheetAnswer;

/// The balance of these tests.
/// - Fuel: 10 of a 30-unit tank, a unit per 5 minutes. Pins tilt up to 15 degrees.
/// - Stages 1 to 5: stages 1 and 2 draw two side missions, stage 3 none, stage 4 one; stage 5 is the
///   "coming soon" row. A main mission costs its stage + 2 fuel.
/// - Side rows 101 (2 fuel) and 102 (3 fuel) are drawn; row 900 only bounds the group draw.
/// - Weapons: 0 owned from the start, 1 for 100 soft; three levels each.
/// - Packs: "hard_small" (100 hard, 0.99), offers "offer_rifle" (weapon 1 at level 1 and 200 soft, 24 h,
///   trigger 2), "offer_wood" (a resource offer: 50 wood, 12 h, trigger 2) and "offer_rifle_up" (weapon 1 at
///   level 2, 6 h, trigger 1 = the weapon's id).
/// - Slots: 1 paid (Wood, Metal or Glass, 5 for 30 soft, rerolls every 6 h), 2 free (Plastic or Glass, 2
///   every 24 h). One trade: 10 hard for 500 soft.
inline void InstallContent(bool oneSideRow = false) {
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
  constants->missionPinAngle = 15;
  ContentConstants::SetInstance(constants);

  auto main = std::make_shared<ContentMissionsMain>();
  const int sideQuests[] = {2, 2, 0, 1, 0};
  for (int level = 1; level <= 5; ++level) {
    auto row = std::make_shared<ContentMissionsMain::ParsedMissionMain>();
    row->lvl = level;
    row->name = "Main mission lvl: " + std::to_string(level);
    row->sideQuestAmount = sideQuests[level - 1];
    row->fuelCost = level + 2;
    row->parsedMissionGoal.missionGoal = level == 5 ? Goal::ComingSoon : Goal::Kill;
    row->parsedMissionGoal.goalAmount = {10, 20};
    row->missionRewards.prizeAmounts = {50, 1};
    row->missionRewards.prizeItems = {CurrencyType::Soft, CurrencyType::Hard};
    main->parsedMainMissions.push_back(row);
  }
  ContentMissionsMain::SetInstance(main);

  auto side = std::make_shared<ContentMissionsSide>();
  auto sideRow = [&](int id, int group, int fuel) {
    auto row = std::make_shared<ContentMissionsSide::ParsedMissionSide>();
    row->id = id;
    row->groupId = group;
    row->goalChance = 1;
    row->minLvl = 0;
    row->maxLvl = 10;
    row->softRange = {20, 40};
    row->resourceAmount = 3;
    row->fuelCost = fuel;
    row->parsedMissionGoal.missionGoal = Goal::Find;
    row->parsedMissionGoal.goalAmount = {1};
    side->parsedMissionsSide.push_back(row);
  };
  sideRow(101, 0, 2);
  if (!oneSideRow) sideRow(102, 0, 3);
  sideRow(900, 1, 9);
  ContentMissionsSide::SetInstance(side);

  auto weapons = std::make_shared<ContentWeapons>();
  for (int id = 0; id < 2; ++id) {
    auto tier = std::make_shared<ContentWeapons::ParsedTiers>();
    tier->tierId = id + 1;
    auto weapon = std::make_shared<ContentWeapons::ParsedWeapons>();
    weapon->weaponId = id;
    weapon->parsedTiers = tier;
    weapon->availableOnStart = id == 0;
    weapon->maxLevel = 2;
    for (int level = 0; level <= 2; ++level) {
      auto row = std::make_shared<ContentWeapons::ParsedWeaponLevel>();
      row->weaponLevel = level;
      row->costCurrency = CurrencyType::Soft;
      row->costAmount = level == 0 ? 100 * id : 50 * level;
      weapon->weaponLevels.push_back(row);
    }
    weapons->weapons.push_back(weapon);
  }
  ContentWeapons::SetInstance(weapons);

  auto packs = std::make_shared<Content::Shop::ContentPurchase>();
  auto pack = [&](const std::string& id, const std::string& category, float cost) {
    auto row = std::make_shared<Content::Shop::ContentPurchase::ParsedPurchase>();
    row->id = id;
    row->category = category;
    row->cost = cost;
    row->bundleId = "com.cordon." + id;
    packs->dataPurchase.push_back(row);
    return row;
  };
  pack("hard_small", "hard", 0.99f)->hard = 100;
  auto rifle = pack("offer_rifle", "weapon", 4.99f);
  rifle->weaponId = 1;
  rifle->weaponLevel = 1;
  rifle->soft = 200;
  rifle->duration = 24;
  rifle->trigger = 2;
  auto wood = pack("offer_wood", "resource", 1.99f);
  wood->wood = 50;
  wood->weaponId = 1;  // a resource pack carries no weapon, whatever the row says
  wood->weaponLevel = 2;
  wood->duration = 12;
  wood->trigger = 2;
  auto rifleUp = pack("offer_rifle_up", "weapon_up", 2.99f);
  rifleUp->weaponId = 1;
  rifleUp->weaponLevel = 2;
  rifleUp->duration = 6;
  rifleUp->trigger = 1;
  Content::Shop::ContentPurchase::SetInstance(packs);

  auto slots = std::make_shared<Content::Shop::ContentShopResources>();
  auto slot = [&](int id, std::vector<CurrencyType> offered, int cost, int amount, int refresh, int free) {
    auto row = std::make_shared<Content::Shop::ContentShopResources::ParsedResources>();
    row->id = id;
    row->resources = std::move(offered);
    row->currencyType = CurrencyType::Soft;
    row->cost = cost;
    row->resourceAmount = amount;
    row->refreshCooldown = refresh;
    row->freeCooldown = free;
    row->parsedTrade = std::make_shared<Content::Shop::ContentShop::ParsedTrade>();
    row->parsedTrade->costCurrency = CurrencyType::Soft;
    row->parsedTrade->costAmount = cost;
    row->parsedTrade->rewardAmount = amount;
    slots->dataResources.push_back(row);
  };
  slot(1, {CurrencyType::Wood, CurrencyType::Metal, CurrencyType::Glass}, 30, 5, 6, 0);
  slot(2, {CurrencyType::Plastic, CurrencyType::Glass}, 0, 2, 0, 24);
  Content::Shop::ContentShopResources::SetInstance(slots);

  auto trades = std::make_shared<Content::Shop::ContentShop>();
  auto trade = std::make_shared<Content::Shop::ContentShop::ParsedTrade>();
  trade->costCurrency = CurrencyType::Hard;
  trade->costAmount = 10;
  trade->rewardCurrency = CurrencyType::Soft;
  trade->rewardAmount = 500;
  trades->dataTrades.push_back(trade);
  Content::Shop::ContentShop::SetInstance(trades);
}

/// The start-up body with the parts that the meta game has, in the game's order.
inline void MetaGameProjectInit() {
  State::Core::Save::SaveManager::Instance()->Init();
  External::Analytics::AnalyticsManager::Instance()->Init();
  State::Core::Time::TimeManager::Instance()->Init();
  External::AdManager::Instance()->Prepare();
  State::Shop::ShopManager::Instance()->Prepare();
  State::Stages::MissionsManager::Instance()->Prepare();
  State::Weapons::WeaponManager::Instance()->Prepare();
  State::Settings::SettingManager::Instance()->Prepare();
  State::Currency::CurrencyManager::Instance()->Prepare();
  State::Tutorial::TutorialManager::Instance()->Prepare();
}

class MetaGameFixture : public ::testing::Test {
 protected:
  using InitManager = State::Core::Init::InitManager;
  using InitPhase = State::Core::Init::InitPhase;

  void SetUp() override {
    folder = StateTesting::FreshTestFolder("cordon-meta-");
    Engine::World::RegisterScene("Menu", [](Engine::Scene&) {});
    Engine::World::RegisterScene("Level1", [](Engine::Scene&) {});
  }
  void TearDown() override {
    app.reset();
    std::filesystem::remove_all(folder);
    // Nothing of the meta game may fail unnoticed.
    for (const auto& line : log.lines) EXPECT_LT(line.level, Engine::LogLevel::Exception) << line.text;
  }
  /// The log lines at `level` or above.
  std::vector<std::string> Complaints(Engine::LogLevel level = Engine::LogLevel::Warning) const {
    std::vector<std::string> texts;
    for (const auto& line : log.lines)
      if (line.level >= level) texts.push_back(line.text);
    return texts;
  }

  /// The remote switches of the next starts, as the desktop game reads them from a file.
  void Remote(const std::string& json) { std::ofstream(folder / "remote.json") << json; }

  /// Starts the game and runs frames until the start-up has completed; `beforeStart` runs once the
  /// application exists.
  void Start(const std::function<void()>& beforeStart = {}) {
    app = std::make_unique<Engine::Application>(Engine::ApplicationOptions{
        .dataDir = folder, .assetDir = CORDON_TEST_ASSET_DIR, .seed = seed++, .logToFile = false});
    app->GetTime().SetWallClock([this] { return now; });
    InstallContent(oneSideRow);
    if (std::filesystem::exists(folder / "remote.json")) {
      auto remote = std::make_shared<Services::LocalRemoteConfig>(folder / "remote.json");
      External::Analytics::AnalyticsManager::RegisterServices(remote, remote);
    }
    store = std::make_shared<Services::LocalStore>(
        [](const std::string& storeId) -> std::optional<double> {
          for (const auto& row : Content::Shop::ContentPurchase::Instance().dataPurchase)
            if (row->bundleId == storeId) return row->cost;
          return std::nullopt;
        },
        "USD");
    store->SetSheet(Services::LocalStore::ScriptedSheet(answers, sheets));
    Services::StoreService::Install(store);
    if (beforeStart) beforeStart();
    app->GetWorld().LoadScene("Menu", Engine::LoadMode::Single);
    InitManager::SetProjectInit(&MetaGameProjectInit);
    InitManager::Instance()->Init();
    ASSERT_TRUE(app->RunUntil([] { return InitManager::Last() == InitPhase::Completed; }, 200))
        << "the start-up stopped in " << Engine::EnumName(InitManager::Current());
    app->RunFrames(2);
  }
  /// Ends the game as a quit does and starts it again on the same data folder.
  void Restart(const std::function<void()>& beforeStart = {}) {
    app.reset();
    Start(beforeStart);
  }
  /// Runs frames for `seconds` of real time (a pending save is written after 2 s).
  void Play(double seconds) { app->RunFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
  /// Moves the device clock and lets the frame see it.
  void Wait(Clock::duration span) {
    now += span;
    app->RunFrames(2);
  }

  /// The save document as the preference file holds it now.
  std::string StoredDocument() const { return StateTesting::StoredSaveDocument(folder); }

  // --- the managers
  static State::Core::Save::SaveState& Document() {
    return *State::Core::Save::SaveManager::Instance()->state;
  }
  static State::Core::Save::MissionsState& MissionsRecord() { return *Document().missionsState; }
  static State::Currency::CurrencyManager& Currencies() {
    return *State::Currency::CurrencyManager::Instance();
  }
  static State::Weapons::WeaponManager& Weapons() { return *State::Weapons::WeaponManager::Instance(); }
  static State::Stages::MissionsManager& Stages() { return *State::Stages::MissionsManager::Instance(); }
  static State::Shop::ShopManager& TheShop() { return *State::Shop::ShopManager::Instance(); }
  static External::AdManager& TheAds() { return *External::AdManager::Instance(); }
  static External::Purchases::IAPManager& TheStore() { return *External::Purchases::IAPManager::Instance(); }
  static void FinishTutorial() { State::Tutorial::TutorialManager::Instance()->state->finished = true; }

  // --- what the screens do
  /// The briefing: starts the mission at the price it shows, then the level loads.
  void StartMission(const std::shared_ptr<Presentation::Missions::Mission>& mission) {
    Stages().StartMission(mission, Stages().GetFuelCost(*mission));
    app->RunFrames(3);
  }
  /// The level's last task is done, then the win popup's collect returns to the menu.
  void WinMission() {
    Stages().FinishMission();
    app->GetWorld().LoadScene("Menu", Engine::LoadMode::Additive);
    if (app->GetWorld().GetScene("Level1")) app->GetWorld().UnloadScene("Level1");
    app->RunFrames(3);
  }
  /// The shop's entry: buys the pack; the scripted sheet gives its answer on the next frame.
  void Buy(const std::string& id, Sheet answer) {
    answers->push_back(answer);
    for (const auto& purchase : TheShop().Purchases())
      if (purchase->Id() == id) TheShop().TryPurchase(purchase);
    app->RunFrames(3);
  }
  /// The tester's ad screen, open now: closes it, with the reward checked or not.
  void CloseAd(bool reward) {
    Ulvex::Ads::MockAdView* view = AdView();
    ASSERT_NE(view, nullptr) << "no ad is on screen";
    if (reward && !view->ToggleElements().empty()) view->ToggleElements()[0]->isOn = true;
    view->OnClose();
    app->RunFrames(2);
  }
  Ulvex::Ads::MockAdView* AdView() {
    Engine::World& world = app->GetWorld();
    std::vector<Engine::Scene*> scenes = world.LoadedScenes();
    scenes.push_back(&world.PersistentScene());
    for (Engine::Scene* scene : scenes)
      for (Engine::Node* root : scene->GetRoots())
        if (auto* view = root->GetComponentInChildren<Ulvex::Ads::MockAdView>()) return view;
    return nullptr;
  }
  /// The free-hard entry: watches one ad; once no further ad may be watched, the cooldown starts.
  bool WatchFreeHardAd() {
    auto model = TheShop().GetShopFreeHard();
    if (!model->CanClaim()) return false;
    bool shown = TheAds().TryToShowFreeHardRewardAd([model] {
      model->state->counter += 1;
      Currencies().Hard().ChangeAmount(model->RewardAmount());
      State::Core::Save::SaveManager::Instance()->EnqueueSave();
      if (!model->CanShowNextAd()) {
        model->freeHardTimer->isFree = true;
        model->freeHardTimer->QueueTimer(true);
      }
    });
    if (shown) CloseAd(true);
    return shown;
  }
  /// A resource slot's entry: a paid slot trades, a free slot is claimed and its cooldown starts.
  bool UseSlot(const std::shared_ptr<State::Shop::ShopResource>& slot) {
    bool done = false;
    if (slot->IsFree()) {
      if (!slot->CanClaim()) return false;
      TheShop().TradeFree(slot->CurrentResource(), slot->content->resourceAmount);
      slot->resourceTimer->isFree = true;
      slot->resourceTimer->QueueTimer(true);
      done = true;
    } else {
      done = TheShop().Trade(*slot->content->parsedTrade);
    }
    State::Core::Save::SaveManager::Instance()->EnqueueSave();
    return done;
  }

  LogCapture log;  // outlives the application
  std::filesystem::path folder;
  uint64_t seed = 3;
  bool oneSideRow = false;
  /// The device's clock: a fixed moment that tests move.
  Clock::time_point now = Clock::from_time_t(1767225600);  // 2026-01-01 00:00 UTC
  std::shared_ptr<std::deque<Sheet>> answers = std::make_shared<std::deque<Sheet>>();
  std::shared_ptr<std::vector<Services::LocalStore::SheetRequest>> sheets =
      std::make_shared<std::vector<Services::LocalStore::SheetRequest>>();
  std::shared_ptr<Services::LocalStore> store;
  std::unique_ptr<Engine::Application> app;
};

}  // namespace MetaGameTesting
