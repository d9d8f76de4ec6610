#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/preferences/prefs_manager.h"
#include "state/currencies/production_handler.h"
#include "state/review/rater_controller.h"
#include "state/save/state_fixture.h"

using namespace StateTesting;
using namespace std::chrono_literals;
using State::Core::Save::PrefsManager;
using State::Core::Save::SaveManager;
using Ulvex::RaterRedux::RaterController;

class Economy : public StateFixture {
 protected:
  /// A played mission as far as this layer sees one: fuel paid, a reward credited, a win counted.
  static void PlayAndWin(int fuel, int softReward) {
    Currencies().Fuel().ChangeAmount(-fuel);
    Currencies().Soft().ChangeAmount(softReward);
    RaterController::Instance().TriggerRaterCounter();
    SaveManager::Instance()->EnqueueSave();
  }
};

TEST_F(Economy, ProgressSurvivesRestartsAndJumpsOfTheClock) {
  Start();
  // Day one: buy the second weapon once the stage allows it, and two upgrades for the starter.
  Document().missionsState = std::make_shared<State::Core::Save::MissionsState>();
  Document().missionsState->currentStageLevel = 3;
  auto rifle = Weapons().Weapons().at(1);
  ASSERT_TRUE(Weapons().BuyWeapon(rifle, *rifle->content->weaponLevels[0]));
  Weapons().EquipWeapon(rifle);
  auto starter = Weapons().Weapons().at(0);
  Currencies().Metal().SetAmount(2);
  ASSERT_TRUE(Weapons().BuyUpgrade(starter, *starter->content->weaponLevels[0]->upgrades[1]));
  ASSERT_TRUE(Weapons().BuyUpgrade(starter, *starter->content->weaponLevels[0]->upgrades[2]));
  EXPECT_FALSE(Weapons().BuyUpgrade(starter, *starter->content->weaponLevels[0]->upgrades[3]))
      << "metal ran out";
  PlayAndWin(6, 40);
  PlayAndWin(4, 40);
  EXPECT_EQ(Currencies().Fuel().Amount(), 0);
  Play(2.5);

  // Forty minutes later: eight units of fuel have come back.
  now += 40min;
  Restart();
  EXPECT_EQ(Currencies().Fuel().Amount(), 8);
  EXPECT_EQ(Currencies().Soft().Amount(), 300 - 100 + 80);
  EXPECT_EQ(Currencies().Metal().Amount(), 0);
  EXPECT_EQ(Weapons().CurrentWeapon()->Id(), 1);
  EXPECT_EQ(Weapons().Weapons().at(0)->weaponState->boughtUpgrades.size(), 3u);
  PlayAndWin(5, 40);
  PlayAndWin(3, 40);
  RaterController::Instance().TryLaunchInAppReview();
  State::Core::Save::SaveManager::Instance()->EnqueueSave();  // as the win popup's collect does
  Play(2.5);
  EXPECT_TRUE(Document().raterShown);

  // The device clock is set back an hour: the refill takes back what that hour would have given.
  now -= 1h;
  Restart();
  EXPECT_EQ(Currencies().Fuel().Amount(), 0);
  EXPECT_TRUE(Document().raterShown);

  // A day later the tank is full, and no more than full.
  now += 24h;
  Restart();
  EXPECT_EQ(Currencies().Fuel().Amount(), 30);
  EXPECT_TRUE(Currencies().Fuel().Production()->IsFull());
  EXPECT_EQ(Currencies().Soft().Amount(), 300 - 100 + 160);
  EXPECT_EQ(PrefsManager::GetInt("rater_counter", 0), 4);
  Play(2.5);
  auto stored = nlohmann::json::parse(StoredDocument());
  EXPECT_EQ(stored["currencyState"]["fuel"]["amount"], 30);
  EXPECT_EQ(stored["weaponState"]["equippedWeaponId"], 1);
  EXPECT_EQ(stored["raterShown"], true);
}
