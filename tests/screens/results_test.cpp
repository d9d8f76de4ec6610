/*
 * Plays the win, lose, rewards and out-of-fuel popups in a running game and checks what their
 * buttons change: currencies, queued saves, open windows, loaded scenes and ads. Balances and the
 * save queue live in singletons, so the tests note amounts before acting and compare differences
 * instead of fixed totals. Tests of one-time actions tap the same point twice and then call the
 * handler directly, which must still count as one press. Where a save is expected, the queue is
 * emptied first, so that a save found afterwards comes from the action under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/core/gameplay_manager.h"
#include "libs/ads/ad_system.h"
#include "libs/ads/mock/mock_ad_client.h"
#include "libs/ads/mock/mock_ad_view.h"
#include "screens/hud/game_hud.h"
#include "screens/hud_fixture.h"
#include "screens/results/result_popups.h"
#include "screens/results/reward_display.h"
#include "state/ads/ad_manager.h"
#include "state/content/content_constants.h"
#include "state/content/content_missions.h"
#include "state/currencies/currency_manager.h"
#include "state/save/save_manager.h"

using namespace ScreenTesting;
using Presentation::Gameplay::MissionWinPopup;
using State::Currency::CurrencyType;
using State::Game::GameplayManager;

namespace {

// Returns the live handler, not a snapshot. A test that compares before and after has to copy
// Amount() into an int first.
State::Currency::CurrencyHandler& Currency(CurrencyType type) {
  return State::Currency::CurrencyManager::Instance()->Handle(type);
}
// Tells only that some save is queued, not who asked for it; call DequeueSave before the action to
// make the answer meaningful.
bool SaveRequested() {
  return State::Core::Save::SaveManager::Instance()->IsSaveQueued();
}
// Splits the pairs into the two parallel lists the popup reads by index: {{Soft, 120}, {Metal, 3}}
// becomes items Soft, Metal and amounts 120, 3. Both lists must keep the same length and order.
std::shared_ptr<MissionWinPopup::Data> Win(std::vector<std::pair<CurrencyType, int>> rewards) {
  auto data = std::make_shared<MissionWinPopup::Data>();
  for (auto [currency, amount] : rewards) {
    data->missionRewards.prizeItems.push_back(currency);
    data->missionRewards.prizeAmounts.push_back(amount);
  }
  return data;
}
/// The reward rows under a popup's list, as (icon sprite, amount text).
std::vector<std::pair<std::string, std::string>> RewardRows(GameDriver& game, const std::string& list) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (Engine::Node* row : game.Get(list).GetChildren()) {
    EXPECT_EQ(row->GetName(), "Reward");
    auto* display = row->GetComponent<Presentation::Gameplay::RewardDisplay>();
    // A child without a RewardDisplay is left out, so the caller's check of the row count fails
    // instead of a null pointer being read.
    if (!display) continue;
    rows.emplace_back(display->rewardImage->sprite, display->amountText->text);
  }
  return rows;
}
// Finds the ad on screen by searching every root of every loaded scene, and returns null when no
// ad is showing. The first match wins.
Ulvex::Ads::MockAdView* AdView(Engine::Application& app) {
  Engine::World& world = app.GetWorld();
  std::vector<Engine::Scene*> scenes = world.LoadedScenes();
  // The persistent scene is added by hand to this local copy of the list, so an ad placed there is
  // found as well.
  scenes.push_back(&world.PersistentScene());
  for (Engine::Scene* scene : scenes)
    for (Engine::Node* root : scene->GetRoots())
      if (auto* view = root->GetComponentInChildren<Ulvex::Ads::MockAdView>()) return view;
  return nullptr;
}

constexpr const char* kWin = "Windows/MissionWinPopup/Panel";
constexpr const char* kLose = "Windows/MissionLosePopup/Panel";

}  // namespace

TEST(WinPopup, CollectingPaysTheRewardsOnceAndGoesBackToTheMenu) {
  RunningGame run;
  run.EnterLevel();
  run.Open(WindowType::GameHud);
  run.Open(WindowType::MissionWinPopup, Win({{CurrencyType::Soft, 120}, {CurrencyType::Metal, 3}}));
  ASSERT_TRUE(run.IsOpen(WindowType::MissionWinPopup));
  std::vector<std::pair<std::string, std::string>> rows =
      RewardRows(run.game, std::string(kWin) + "/Rewards");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[0].first.find("CurrencySoft"), std::string::npos);
  EXPECT_EQ(rows[0].second, "120");
  EXPECT_NE(rows[1].first.find("CurrencyMetal"), std::string::npos);
  EXPECT_EQ(rows[1].second, "3");

  // Noted while the popup is already open, so the differences below count only what collecting
  // pays.
  int soft = Currency(CurrencyType::Soft).Amount();
  int metal = Currency(CurrencyType::Metal).Amount();
  // Opening windows may have queued a save already; without this the check after the tap could
  // pass for the wrong reason.
  State::Core::Save::SaveManager::Instance()->DequeueSave();
  ASSERT_FALSE(SaveRequested());
  // The point is taken before the first tap, because the button may move or vanish once the popup
  // starts to close.
  glm::vec2 collect = run.game.ScreenCentre(run.game.Get(std::string(kWin) + "/Actions/Collect"));
  run.game.Tap(collect);
  EXPECT_TRUE(SaveRequested());
  run.game.Tap(collect);
  // The direct call reaches the handler even if the closing popup no longer takes taps, so the
  // handler itself has to refuse a second payment.
  static_cast<MissionWinPopup&>(run.Windows().GetReferencedWindow(WindowType::MissionWinPopup))
      .CollectReward();
  run.Settle();

  EXPECT_EQ(Currency(CurrencyType::Soft).Amount(), soft + 120);
  EXPECT_EQ(Currency(CurrencyType::Metal).Amount(), metal + 3);
  EXPECT_FALSE(run.IsOpen(WindowType::MissionWinPopup));
  EXPECT_FALSE(run.IsOpen(WindowType::GameHud));
  EXPECT_TRUE(run.BackInTheMenu());
  // A few more frames give a second, unwanted load of the menu time to show up in the count below.
  run.game.Step(3);
  int menus = 0;
  // The comparison adds 1 for each scene named Menu and 0 for the others.
  for (Engine::Scene* scene : run.game.App().GetWorld().LoadedScenes()) menus += scene->GetName() == "Menu";
  EXPECT_EQ(menus, 1);
}

// Opens the same popup three times with one, three and no rewards. A row left over from the first
// open would make the second count four instead of three.
TEST(WinPopup, ListsTheRewardsOfEachOpenAndNoneWithoutData) {
  RunningGame run;
  run.Open(WindowType::MissionWinPopup, Win({{CurrencyType::Wood, 2}}));
  run.Windows().CloseTop(WindowType::MissionWinPopup);
  run.Settle();
  run.Open(WindowType::MissionWinPopup,
           Win({{CurrencyType::Hard, 5}, {CurrencyType::Glass, 1}, {CurrencyType::Fuel, 4}}));
  run.game.Step();
  EXPECT_EQ(RewardRows(run.game, std::string(kWin) + "/Rewards").size(), 3u);
  run.Windows().CloseTop(WindowType::MissionWinPopup);
  run.Settle();
  run.Open(WindowType::MissionWinPopup);
  run.game.Step();
  EXPECT_TRUE(RewardRows(run.game, std::string(kWin) + "/Rewards").empty());

  struct OtherData : Presentation::Windows::Window::IData {};
  auto& popup = static_cast<MissionWinPopup&>(run.Windows().GetReferencedWindow(WindowType::MissionWinPopup));
  // The type derives from IData but is not the popup's own Data. The expected std::bad_cast is
  // what a failed dynamic_cast to a reference throws.
  EXPECT_THROW(popup.SetData(std::make_shared<OtherData>()), std::bad_cast);
}

// After the tutorial, leaving the level is a chance for an interstitial once enough levels were started.
TEST(WinPopup, LeavingTheLevelMayShowAnInterstitial) {
  for (bool win : {true, false}) {
    RunningGame run({.remote = R"({"ads_on": "3", "interstitial": "1"})"});
    RunningGame::FinishTutorial();
    // With "interstitial" set to "1", a single increase is enough, as the assertion below confirms
    // before the level is entered.
    External::AdManager::Instance()->IncreaseInterstitialCounter();
    ASSERT_TRUE(External::AdManager::Instance()->CanShowInterstitialAd());
    run.EnterLevel();
    run.Open(WindowType::GameHud);
    if (win) {
      run.Open(WindowType::MissionWinPopup, Win({{CurrencyType::Soft, 10}}));
      run.game.Tap(std::string(kWin) + "/Actions/Collect");
    } else {
      run.Open(WindowType::MissionLosePopup);
      run.game.Tap(std::string(kLose) + "/Actions/Menu");
    }
    run.game.Step(2);
    EXPECT_NE(AdView(run.game.App()), nullptr) << (win ? "win" : "lose");
    // The counter is back at 0 once the ad shows, so the next ad has to be earned by counting
    // again.
    EXPECT_EQ(External::AdManager::Instance()->InterstitialCounter(), 0) << (win ? "win" : "lose");
  }
}

// Quitting with the popup open keeps the rewards; the tutorial plays its mission again instead.
TEST(WinPopup, QuittingWithThePopupOpenKeepsTheRewardsOutsideTheTutorial) {
  for (bool tutorial : {false, true}) {
    // Declared outside the inner block because the first game ends with that block, while the
    // amount is needed for the second game.
    int soft = 0;
    {
      RunningGame run;
      if (!tutorial) RunningGame::FinishTutorial();
      soft = Currency(CurrencyType::Soft).Amount();
      run.Open(WindowType::MissionWinPopup, Win({{CurrencyType::Soft, 75}}));
    }
    // Keeps the first game's data folder, so this game starts from whatever the first one saved.
    RunningGame again({.freshFolder = false});
    // Nobody tapped Collect, so the 75 must have been kept without it. In the tutorial the amount
    // stays as it was; otherwise playing the mission again would pay twice.
    EXPECT_EQ(Currency(CurrencyType::Soft).Amount(), tutorial ? soft : soft + 75) << "tutorial " << tutorial;
  }
}

TEST(LosePopup, RetryRestartsTheMissionOnceAndUnpauses) {
  RunningGame run;
  RunningGame::Level level = run.MakeLevel();
  run.Open(WindowType::GameHud);
  // Paused before the journal subscribes, so this event is not recorded and the journal holds only
  // what the popup causes.
  GameplayManager::PauseAction->Invoke(true);
  std::vector<std::string> journal;
  GameplayManager::RestartAction->Subscribe(level.root, [&journal] { journal.push_back("restart"); });
  GameplayManager::PauseAction->Subscribe(
      level.root, [&journal](bool paused) { journal.push_back(paused ? "pause" : "unpause"); });
  run.Open(WindowType::MissionLosePopup);
  glm::vec2 retry = run.game.ScreenCentre(run.game.Get(std::string(kLose) + "/Actions/Retry"));
  run.game.Tap(retry);
  run.game.Tap(retry);
  static_cast<Presentation::Gameplay::MissionLosePopup&>(
      run.Windows().GetReferencedWindow(WindowType::MissionLosePopup))
      .Retry();
  run.Settle();

  // Comparing the whole list checks count and order together: one restart for three presses, and
  // the restart comes before the unpause.
  EXPECT_EQ(journal, (std::vector<std::string>{"restart", "unpause"}));
  EXPECT_FALSE(GameplayManager::IsPaused.Get());
  EXPECT_FALSE(run.IsOpen(WindowType::MissionLosePopup));
  EXPECT_TRUE(run.IsOpen(WindowType::GameHud)) << "the level goes on";
  EXPECT_TRUE(level.spawners.AllEnemiesOnMap().empty());

  // The next loss opens the popup afresh: its retry acts again.
  run.Open(WindowType::MissionLosePopup);
  run.game.Tap(std::string(kLose) + "/Actions/Retry");
  run.Settle();
  // Two entries from the first retry and two from this one. A guard against double presses that is
  // not reset on opening would leave the journal at two.
  EXPECT_EQ(journal.size(), 4u);
}

// Same pattern as for Collect: two taps and a direct call must leave the level once and load one
// menu scene.
TEST(LosePopup, BackToMenuLeavesTheLevelOnce) {
  RunningGame run;
  run.EnterLevel();
  run.Open(WindowType::GameHud);
  run.Open(WindowType::MissionLosePopup);
  int soft = Currency(CurrencyType::Soft).Amount();
  glm::vec2 menu = run.game.ScreenCentre(run.game.Get(std::string(kLose) + "/Actions/Menu"));
  run.game.Tap(menu);
  run.game.Tap(menu);
  static_cast<Presentation::Gameplay::MissionLosePopup&>(
      run.Windows().GetReferencedWindow(WindowType::MissionLosePopup))
      .BackToMenu();
  run.Settle();
  EXPECT_FALSE(run.IsOpen(WindowType::MissionLosePopup));
  EXPECT_FALSE(run.IsOpen(WindowType::GameHud));
  EXPECT_TRUE(run.BackInTheMenu());
  run.game.Step(3);
  int menus = 0;
  for (Engine::Scene* scene : run.game.App().GetWorld().LoadedScenes()) menus += scene->GetName() == "Menu";
  EXPECT_EQ(menus, 1);
  EXPECT_EQ(Currency(CurrencyType::Soft).Amount(), soft) << "a loss pays nothing";
}

TEST(RewardsPopup, ShowsAndGrantsTheTutorialsPrizesOnce) {
  RunningGame run;
  const ContentTutorial& prizes = ContentTutorial::Instance();
  ASSERT_FALSE(prizes.prizeItems.empty());
  // Runs parallel to prizeItems, so before[i] belongs to prize i. Read before the popup opens,
  // which means a payment made on opening would count as well.
  std::vector<int> before;
  for (CurrencyType currency : prizes.prizeItems) before.push_back(Currency(currency).Amount());
  run.Open(WindowType::RewardsPopup);
  std::vector<std::pair<std::string, std::string>> rows =
      RewardRows(run.game, "Windows/RewardsPopup/Panel/Rewards");
  ASSERT_EQ(rows.size(), prizes.prizeItems.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // The icon is recognised by its sprite name, which has to contain "Currency" and the enum
    // name, such as "CurrencySoft".
    EXPECT_NE(rows[i].first.find("Currency" + Engine::EnumName(prizes.prizeItems[i])), std::string::npos)
        << i;
    EXPECT_EQ(rows[i].second, std::to_string(prizes.prizeAmounts[i])) << i;
  }

  State::Core::Save::SaveManager::Instance()->DequeueSave();
  glm::vec2 claim = run.game.ScreenCentre(run.game.Get("Windows/RewardsPopup/Panel/Actions/Claim"));
  run.game.Tap(claim);
  // Checked between the two taps, so the first press alone must queue the save.
  EXPECT_TRUE(SaveRequested());
  run.game.Tap(claim);
  static_cast<Presentation::Gameplay::RewardsPopup&>(
      run.Windows().GetReferencedWindow(WindowType::RewardsPopup))
      .CollectReward();
  run.Settle();
  EXPECT_FALSE(run.IsOpen(WindowType::RewardsPopup));
  for (size_t i = 0; i < prizes.prizeItems.size(); ++i) {
    // A currency may appear in several rows: add up what this one should have gained.
    int gained = 0;
    // With prizes Soft 10 and Soft 5, both passes expect 15 more than before; comparing each row
    // with its own amount would fail.
    for (size_t j = 0; j < prizes.prizeItems.size(); ++j)
      if (prizes.prizeItems[j] == prizes.prizeItems[i]) gained += prizes.prizeAmounts[j];
    EXPECT_EQ(Currency(prizes.prizeItems[i]).Amount(), before[i] + gained) << i;
  }
}

TEST(ResultPopups, NeitherTheBackKeyNorAPressBesideThemClosesThem) {
  RunningGame run;
  for (WindowType type :
       {WindowType::MissionWinPopup, WindowType::MissionLosePopup, WindowType::RewardsPopup}) {
    // Only the win popup gets data here; the other two open without any.
    run.Open(type, type == WindowType::MissionWinPopup ? Win({{CurrencyType::Soft, 1}}) : nullptr);
    run.game.Back();
    run.Settle();
    // A point close to the screen's corner, away from the popup's panel.
    run.game.Tap(glm::vec2{8, 8});
    run.Settle();
    EXPECT_TRUE(run.IsOpen(type)) << Engine::EnumName(type);
    // Closing through the window manager still works, and it clears the screen for the next type.
    run.Windows().CloseTop(type);
    run.Settle();
  }
}

TEST(OutOfFuelPopup, OffersTheAdsFuelOnlyWhileRewardedAdsAreOn) {
  for (const char* ads : {"0", "2"}) {
    // The pieces join to {"ads_on": "0"} in the first pass and {"ads_on": "2"} in the second.
    // Under "3", which the next test uses, the button is there.
    RunningGame run({.remote = std::string(R"({"ads_on": ")") + ads + R"("})"});
    run.Open(WindowType::OutOfFuelPopup);
    EXPECT_EQ(run.game.Find("Windows/OutOfFuelPopup/Panel/Actions/WatchAd"), nullptr) << ads;
    // The amount of fuel is shown even when there is no button to watch the ad.
    EXPECT_EQ(run.game.Component<Engine::Text>("Windows/OutOfFuelPopup/Panel/Fuel/Amount").text,
              "+" + std::to_string(ContentConstants::Instance().adFuel));
  }
}

TEST(OutOfFuelPopup, TheAdsFuelMayFillTheTankBeyondItsSize) {
  RunningGame run({.remote = R"({"ads_on": "3"})"});
  RunningGame::FinishTutorial();
  int capacity = ContentConstants::Instance().fuelTankCapacity;
  // The tank starts full, so any fuel from the ad has to go beyond the capacity.
  Currency(CurrencyType::Fuel).SetAmount(capacity);
  State::Core::Save::SaveManager::Instance()->DequeueSave();
  run.Open(WindowType::OutOfFuelPopup);
  run.game.Tap("Windows/OutOfFuelPopup/Panel/Actions/WatchAd");
  run.game.Step(2);
  Ulvex::Ads::MockAdView* view = AdView(run.game.App());
  ASSERT_NE(view, nullptr);
  // The first toggle is switched on before OnClose ends the ad. The check for an empty list comes
  // first, because indexing an empty vector is undefined.
  if (!view->ToggleElements().empty()) view->ToggleElements()[0]->isOn = true;
  view->OnClose();
  run.Settle();
  // With a tank of 10 and 3 from the ad the result must be 13; an amount clamped to the tank would
  // stay at 10.
  EXPECT_EQ(Currency(CurrencyType::Fuel).Amount(), capacity + ContentConstants::Instance().adFuel);
  EXPECT_TRUE(SaveRequested());
  EXPECT_FALSE(run.IsOpen(WindowType::OutOfFuelPopup));
}
