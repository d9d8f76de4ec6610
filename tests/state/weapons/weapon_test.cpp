/*
 * Checks the weapon records of a game that has just started: status, buying, unlocking, upgrades,
 * stat values and equipping. The content has two weapons, a starter that is owned from the
 * beginning and a second one that opens at stage 3. Weapons().BuyWeapon and BuyUpgrade take
 * content rows, pay from the currencies, update the weapon's record and ask for a save. The
 * start-up's own save is written before each test, so a queued save points to the test's action.
 */
#include <gtest/gtest.h>

#include "state/save/state_fixture.h"
#include "state/weapons/offers_trigger.h"

using namespace StateTesting;
using State::Weapons::WeaponManager;
using State::Weapons::WeaponStatus;

namespace {

class Armoury : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    Start();
    Play(2.5);  // the start-up's save is written
  }
  const WeaponManager::WeaponRef& Weapon(int index) { return Weapons().Weapons().at(index); }
  // Row and Upgrade return references into the loaded content. An index out of range throws from
  // at() instead of reading past the end.
  static const ContentWeapons::ParsedWeaponLevel& Row(const WeaponManager::WeaponRef& weapon, int level) {
    return *weapon->content->weaponLevels.at(level);
  }
  static const ContentWeapons::ParsedUpgrade& Upgrade(const WeaponManager::WeaponRef& weapon, int level,
                                                      int stat) {
    return *Row(weapon, level).upgrades.at(stat);
  }
  void ReachStage(int stage) {
    // Replaces the whole missions record, so apart from the stage all mission progress goes back
    // to its defaults.
    Document().missionsState = std::make_shared<State::Core::Save::MissionsState>();
    Document().missionsState->currentStageLevel = stage;
  }
};

}  // namespace

TEST_F(Armoury, ANewGameHasARecordForEveryWeaponWithTheFreeUpgrades) {
  ASSERT_EQ(Weapons().Weapons().size(), 2u);
  const auto& starter = *Weapon(0)->weaponState;
  EXPECT_TRUE(starter.bought);
  EXPECT_EQ(starter.tier, 1);
  ASSERT_EQ(starter.boughtUpgrades.size(), 1u);
  // The free upgrade is the first entry of level 0, which is why later tests buy only entries 1 to
  // 3 for the starter.
  EXPECT_EQ(starter.boughtUpgrades[0], Upgrade(Weapon(0), 0, 0).parsedSingleStat);
  EXPECT_FALSE(Weapon(1)->weaponState->bought);
  EXPECT_TRUE(Weapon(1)->weaponState->boughtUpgrades.empty());
  EXPECT_EQ(Weapons().CurrentWeapon(), Weapon(0));
  EXPECT_EQ(Document().weaponState->weapons.size(), 2u);
}

TEST_F(Armoury, AWeaponNeedsItsStageUnlessItIsOwned) {
  EXPECT_EQ(Weapon(1)->GetWeaponStatus(), WeaponStatus::Locked);
  // All upgrades recorded do not open a locked weapon.
  for (int stat = 0; stat < 4; ++stat)
    Weapon(1)->weaponState->AddUpgrade(Upgrade(Weapon(1), 0, stat).parsedSingleStat);
  // The stage comes before the upgrades when the status is chosen: even a full set of four leaves
  // the weapon locked.
  EXPECT_EQ(Weapon(1)->GetWeaponStatus(), WeaponStatus::Locked);
  Weapon(1)->weaponState->RemoveUpgrades();
  ReachStage(3);
  EXPECT_EQ(Weapon(1)->GetWeaponStatus(), WeaponStatus::CanBuy);
  EXPECT_EQ(Weapon(0)->GetWeaponStatus(), WeaponStatus::Bought);
}

TEST_F(Armoury, BuyingAWeaponPaysClearsItsUpgradesAndOpensOffers) {
  ReachStage(3);
  // Both handlers write to one list, so the comparison below also fixes the order: the purchase is
  // announced before the offers' trigger.
  std::vector<std::string> journal;
  WeaponManager::BuyWeaponEventAction->Subscribe(
      [&](const auto& weapon) { journal.push_back("bought " + std::to_string(weapon->Id())); });
  State::Shop::OffersTrigger->Subscribe([&](const std::string& category, int value) {
    journal.push_back(category + " " + std::to_string(value));
  });

  ASSERT_TRUE(Weapons().BuyWeapon(Weapon(1), Row(Weapon(1), 0)));
  // The first row costs 100 of the 300 soft currency a new game has.
  EXPECT_EQ(Currencies().Soft().Amount(), 200);
  EXPECT_TRUE(Weapon(1)->weaponState->bought);
  EXPECT_EQ(journal, (std::vector<std::string>{"bought 1", "weapon_up 1"}));
  EXPECT_TRUE(State::Core::Save::SaveManager::Instance()->IsSaveQueued());

  // Unlocking the starter at its next level clears its free upgrade too.
  Weapons().UnlockWeapon(0, 1);
  EXPECT_EQ(Weapon(0)->weaponState->level, 1);
  EXPECT_TRUE(Weapon(0)->weaponState->boughtUpgrades.empty());
  Weapons().UnlockWeapon(42, 1);  // no such weapon: nothing happens
  // Two entries come from the purchase and two from the starter's unlock; the unknown id adds
  // none.
  EXPECT_EQ(journal.size(), 4u);
}

TEST_F(Armoury, FourUpgradesOpenTheNextLevelUntilTheTop) {
  // Enough metal for every upgrade in this test. Each costs 1 at level 0, so three purchases leave
  // 17.
  Currencies().Metal().SetAmount(20);
  const auto& weapon = Weapon(0);
  for (int stat = 1; stat <= 2; ++stat) ASSERT_TRUE(Weapons().BuyUpgrade(weapon, Upgrade(weapon, 0, stat)));
  EXPECT_EQ(weapon->GetWeaponStatus(), WeaponStatus::Bought) << "three of four";
  ASSERT_TRUE(Weapons().BuyUpgrade(weapon, Upgrade(weapon, 0, 3)));
  EXPECT_EQ(weapon->GetWeaponStatus(), WeaponStatus::CanUpgradeLevel);
  EXPECT_EQ(Currencies().Metal().Amount(), 17);
  // Buying the same content upgrade again records nothing more.
  ASSERT_TRUE(Weapons().BuyUpgrade(weapon, Upgrade(weapon, 0, 3)));
  EXPECT_EQ(weapon->weaponState->boughtUpgrades.size(), 4u);

  // The weapon takes the level of the row it is given, here going from 0 straight to 2. The
  // upgrades of the old level do not count towards the new one.
  ASSERT_TRUE(Weapons().BuyWeapon(weapon, Row(weapon, 2)));
  EXPECT_EQ(weapon->weaponState->level, 2);
  for (int stat = 0; stat < 4; ++stat) ASSERT_TRUE(Weapons().BuyUpgrade(weapon, Upgrade(weapon, 2, stat)));
  EXPECT_EQ(weapon->GetWeaponStatus(), WeaponStatus::Bought) << "the top level has no next one";
}

TEST_F(Armoury, WhatCannotBePaidChangesNothing) {
  ReachStage(3);
  // One short of the price of 100, the closest amount that must still be refused.
  Currencies().Soft().SetAmount(99);
  int events = 0;
  WeaponManager::BuyWeaponEventAction->Subscribe([&](const auto&) { ++events; });
  EXPECT_FALSE(Weapons().BuyWeapon(Weapon(1), Row(Weapon(1), 0)));
  EXPECT_FALSE(Weapon(1)->weaponState->bought);
  Currencies().Metal().SetAmount(0);
  EXPECT_FALSE(Weapons().BuyUpgrade(Weapon(0), Upgrade(Weapon(0), 0, 2)));
  EXPECT_EQ(Weapon(0)->weaponState->boughtUpgrades.size(), 1u);
  EXPECT_EQ(Currencies().Soft().Amount(), 99);
  EXPECT_EQ(events, 0);
  // A refused purchase does not even ask for a save, so nothing on disk changes either.
  EXPECT_FALSE(State::Core::Save::SaveManager::Instance()->IsSaveQueued());
}

TEST_F(Armoury, AnUpgradeReplacesTheStatsValue) {
  const auto& weapon = Weapon(0);
  EXPECT_FLOAT_EQ(weapon->GetStatValue(Stat::Damage), 50.0f);
  // Built by hand, not taken from the content, with a value below the base. The stat then reads
  // 12, which shows that an upgrade is neither added to the 50 nor ignored for being lower.
  auto upgrade = std::make_shared<ContentWeapons::ParsedSingleStats>(
      ContentWeapons::ParsedSingleStats{Stat::Damage, 12.0f});
  weapon->weaponState->AddUpgrade(upgrade);
  EXPECT_FLOAT_EQ(weapon->GetStatValue(Stat::Damage), 12.0f);
  // Values match within a small tolerance: a difference of 0.005 still counts as the same upgrade,
  // 0.02 does not. The stat has to match as well, whatever the value.
  EXPECT_TRUE(weapon->weaponState->HasUpgrade({Stat::Damage, 12.005f}));
  EXPECT_FALSE(weapon->weaponState->HasUpgrade({Stat::Damage, 12.02f}));
  EXPECT_FALSE(weapon->weaponState->HasUpgrade({Stat::Range, 12.0f}));
}

TEST_F(Armoury, EquippingIsSavedAndAnnounced) {
  // No weapon in the content has the id -1, so a 1 afterwards can only come from the event.
  int announced = -1;
  WeaponManager::SelectWeaponAction->Subscribe([&](const auto& weapon) { announced = weapon->Id(); });
  Weapons().EquipWeapon(Weapon(1));
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(Weapons().EquippedWeaponId(), 1);
  // No frames are run before the restart, so the equipped id has to be stored by the time the game
  // comes up again.
  Restart();
  EXPECT_EQ(Weapons().CurrentWeapon()->Id(), 1);
}
