/*
 * Drives the weapon workshop through taps and checks two things side by side: the state held by
 * the weapon manager and the nodes the player sees. The fixture supplies money, looks weapons up
 * by id and turns upgrades into scene paths, so the tests name controls by path and not by
 * pointer. Each test launches the game before it opens the window. Where a test needs a certain
 * balance or owned weapon, it sets that up before the window is opened that should show it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/enum_names.h"
#include "gameplay/player/character.h"
#include "gameplay/player/weapon.h"
#include "screens/map/mission_pin.h"
#include "screens/map/mission_select_window.h"
#include "screens/tutorial/tutorial_target.h"
#include "screens/workshop/weapon_stats.h"
#include "shop_screens_fixture.h"
#include "state/weapons/offers_trigger.h"
#include "state/weapons/weapon_manager.h"

using State::Weapons::WeaponManager;

namespace {

// The paths build on one another, and globals of one file are initialised from top to bottom, so
// kBody has to stay first. kRows and kUpgrades end in a slash because a row name is appended
// directly.
const std::string kBody = "Windows/Weapon/Sheet/Safe/Frame/Body";
const std::string kRows = kBody + "/Weapons/Scroll/Content/";
const std::string kUpgrades = kBody + "/Weapon/Upgrades/";
const std::string kLevelUp = kBody + "/Details/LevelUp";
const std::string kEquip = kBody + "/Details/Equip";

class Workshop : public ShopScreens {
 protected:
  // Gives enough for what the tests buy: the soft currency covers weapon 1 at 250 and its level-up
  // at 400 with 4350 left over.
  void Rich() {
    Currencies().Soft().SetAmount(5000);
    for (auto* handler :
         {&Currencies().Wood(), &Currencies().Metal(), &Currencies().Glass(), &Currencies().Plastic()})
      handler->SetAmount(50);
  }
  // An unknown id marks the test as failed but does not stop it, and the null result reaches the
  // caller. Callers dereference it at once, so the id has to exist in the content.
  WeaponManager::WeaponRef Weapon(int id) {
    for (const auto& weapon : WeaponManager::Instance()->Weapons())
      if (weapon->Id() == id) return weapon;
    ADD_FAILURE() << "no weapon " << id;
    return nullptr;
  }
  // Lists the rows for the weapon's current level only, since that level is the index into
  // weaponLevels. After a level-up the list must be asked for again. A Range upgrade, for example,
  // gives the path kUpgrades + "UpgradeRange".
  std::vector<std::string> UpgradeRows(int id) {
    auto weapon = Weapon(id);
    std::vector<std::string> rows;
    for (const auto& upgrade : weapon->content->weaponLevels.at(weapon->weaponState->level)->upgrades)
      rows.push_back(kUpgrades + "Upgrade" + Engine::EnumName(upgrade->parsedSingleStat->weaponStatType));
    return rows;
  }
  /// Taps the control that carries the tutorial target `id` inside `window`.
  void TapTarget(const std::string& window, const std::string& id) {
    auto targets = game->Get(window).GetComponentsInChildren<Screens::TutorialTarget>();
    auto found = std::find_if(targets.begin(), targets.end(), [&](auto* target) { return target->id == id; });
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_NE(found, targets.end()) << window << " has no " << id;
    game->Tap(game->ScreenCentre((*found)->GetNode()));
    game->Wait(0.8);
  }
  // The row paths carry no weapon id, so the weapon given here must be the one the window is
  // showing. Each row is selected first because that tap opens the BuyPanel holding its Buy
  // button.
  void BuyEveryUpgrade(int id) {
    for (const std::string& row : UpgradeRows(id)) {
      Tap(row + "/Select");
      Tap(row + "/BuyPanel/Panel/Buy");
    }
  }
};

}  // namespace

TEST_F(Workshop, AWeaponIsBoughtUpgradedLevelledAndEquippedByTouchAndKeptAfterARestart) {
  Launch();
  Rich();
  Open(WindowType::Weapon);
  ASSERT_TRUE(Shown(kRows + "Weapon1/Buy"));
  EXPECT_EQ(game->Component<Screens::TutorialTarget>(kRows + "Weapon1/Buy").id, "Weapon1");
  Tap(kRows + "Weapon1/Buy");
  EXPECT_TRUE(Weapon(1)->weaponState->bought);
  EXPECT_EQ(Currencies().Soft().Amount(), 5000 - 250);
  EXPECT_FALSE(Shown(kRows + "Weapon1/Buy"));

  // The level-up is offered only once all four upgrades of the level are owned, so the button is
  // checked before and after buying them.
  EXPECT_FALSE(Shown(kLevelUp));
  BuyEveryUpgrade(1);
  EXPECT_EQ(Weapon(1)->weaponState->boughtUpgrades.size(), 4u);
  ASSERT_TRUE(Shown(kLevelUp));
  EXPECT_TRUE(Shown(kRows + "Weapon1/CanLevelUp"));
  Tap(kLevelUp);
  EXPECT_EQ(Weapon(1)->weaponState->level, 1);
  // A level-up starts the next level with no upgrades bought.
  EXPECT_TRUE(Weapon(1)->weaponState->boughtUpgrades.empty());
  // Only the weapon and the level-up were paid in soft currency: 5000 - 250 - 400 = 4350. The four
  // upgrades in between left this balance alone.
  EXPECT_EQ(Currencies().Soft().Amount(), 5000 - 250 - 400);
  EXPECT_EQ(TextAt(kBody + "/Weapon/Stage/Level/Value"), "1");

  Tap(kEquip);
  EXPECT_EQ(WeaponManager::Instance()->EquippedWeaponId(), 1);
  EXPECT_EQ(WeaponManager::Instance()->CurrentWeapon()->Id(), 1);
  EXPECT_TRUE(Shown(kRows + "Weapon1/Equipped"));
  EXPECT_FALSE(Shown(kRows + "Weapon0/Equipped"));
  Shot("workshop-after-purchases");

  // Everything below is fetched again through the manager, so the checks see what was loaded and
  // not objects from before the restart.
  Restart();
  EXPECT_TRUE(Weapon(1)->weaponState->bought);
  EXPECT_EQ(Weapon(1)->weaponState->level, 1);
  EXPECT_EQ(WeaponManager::Instance()->EquippedWeaponId(), 1);
  EXPECT_EQ(Currencies().Soft().Amount(), 5000 - 250 - 400);
  Open(WindowType::Weapon);
  EXPECT_TRUE(Shown(kRows + "Weapon1/Equipped"));

  // It is the one in the hands: out of the workshop and into the main mission, by touch.
  TapTarget("Windows/Weapon", "WeaponClose");
  // This test opened the workshop without the menu under it.
  if (!WindowManager::Instance()->IsOpen(WindowType::MainMenu)) Open(WindowType::MainMenu);
  TapTarget("Windows/MainMenu", "Play");
  auto* map = game->Get("Windows/MissionSelect").GetComponent<Screens::MissionSelectWindow>();
  ASSERT_TRUE(map && map->mainMissionPin);
  game->Tap(game->ScreenCentre(map->mainMissionPin->buttonRect->GetNode()));
  game->Wait(0.8);
  TapTarget("Windows/MissionStartPopup", "MissionMainPlay");
  // The character appears some time after the tap, so the game runs until it exists, with 20 as
  // the limit.
  ASSERT_TRUE(game->RunUntil([] { return Cordon::Character::Instance->Get() != nullptr; }, 20));
  Cordon::Weapon* inHands = Cordon::Character::Instance->Get()->GetEquippedWeapon();
  ASSERT_TRUE(inHands && inHands->weapon);
  EXPECT_EQ(inHands->weapon->Id(), 1);
}

TEST_F(Workshop, BuyingAWeaponOpensItsOffersTwiceAndALevelUpOnce) {
  Launch();
  Rich();
  std::vector<int> triggered;
  State::Shop::OffersTrigger->Subscribe([&triggered](const std::string& category, int value) {
    // Other categories are passed over, so only weapon offers are counted.
    if (category == "weapon_up") triggered.push_back(value);
  });
  Open(WindowType::Weapon);
  Tap(kRows + "Weapon1/Buy");
  EXPECT_EQ(triggered, (std::vector<int>{1, 1}));
  BuyEveryUpgrade(1);
  // Drops what the purchase and the upgrades raised, leaving the level-up's own trigger to be
  // counted alone.
  triggered.clear();
  Tap(kLevelUp);
  EXPECT_EQ(triggered, (std::vector<int>{1}));
}

TEST_F(Workshop, TiersAndWeaponsAboveTheStageAreLockedUnlessOwned) {
  Launch();
  Open(WindowType::Weapon);
  // Stage 1: the first tier only.
  EXPECT_FALSE(Shown(kBody + "/Tiers/TierI/Tab/Locked"));
  EXPECT_TRUE(Shown(kBody + "/Tiers/TierII/Tab/Locked"));
  EXPECT_FALSE(ButtonAt(kBody + "/Tiers/TierII/Tab").IsInteractable());
  Shot("workshop-locked-tiers");
  // The window is closed while ownership changes, so the next Open has to show the tier from the
  // new state.
  WindowManager::Instance()->CloseAll(WindowType::Weapon);
  game->Wait(0.6);

  // Owning a weapon of the second tier opens it; its other weapon still waits for its stage.
  WeaponManager::Instance()->UnlockWeapon(2, 0);
  Open(WindowType::Weapon);
  EXPECT_FALSE(Shown(kBody + "/Tiers/TierII/Tab/Locked"));
  Tap(kBody + "/Tiers/TierII/Tab");
  ASSERT_TRUE(Shown(kRows + "Weapon3/Locked"));
  EXPECT_EQ(TextAt(kRows + "Weapon3/Locked/Text"), "Stage 8");
  EXPECT_FALSE(ButtonAt(kRows + "Weapon3/Select").IsInteractable());
  EXPECT_FALSE(Shown(kRows + "Weapon3/Buy"));
  // Weapon 2 is owned and can be chosen, while weapon 3 in the same tier stays locked: the lock is
  // decided per weapon.
  EXPECT_TRUE(ButtonAt(kRows + "Weapon2/Select").IsInteractable());
  Shot("workshop-locked-weapon");
}

TEST_F(Workshop, APriceThatCannotBePaidLeavesItsButtonDisabled) {
  Launch();
  // 100 is below the 250 that weapon 1 costs.
  Currencies().Soft().SetAmount(100);
  Open(WindowType::Weapon);
  ASSERT_TRUE(Shown(kRows + "Weapon1/Buy"));
  EXPECT_FALSE(ButtonAt(kRows + "Weapon1/Buy").IsInteractable());
  // Nothing has been selected yet, so the window shows weapon 0 and its upgrade rows are the ones
  // on screen.
  const std::string row = UpgradeRows(0).front();
  Tap(row + "/Select");
  EXPECT_FALSE(ButtonAt(row + "/BuyPanel/Panel/Buy").IsInteractable());
  Shot("workshop-unaffordable");
  // Presses the disabled button at its place on the screen; neither ownership nor the balance may
  // change.
  game->Tap(game->ScreenCentre(game->Get(kRows + "Weapon1/Buy")));
  game->Wait(0.3);
  EXPECT_FALSE(Weapon(1)->weaponState->bought);
  EXPECT_EQ(Currencies().Soft().Amount(), 100);
}

TEST_F(Workshop, ALevelUpRefreshesEveryRowsBuyButton) {
  Launch();
  // 500 pays for either the level-up at 300 or weapon 1 at 250, but not both. After the level-up
  // 200 is left, so the other row's button has to turn disabled without the window being reopened.
  Currencies().Soft().SetAmount(500);
  // The pistol needs only its level-up: four upgrades bought.
  auto pistol = Weapon(0);
  // The upgrades go straight into the state, so they cost nothing and the balance stays at 500.
  for (const auto& upgrade : pistol->content->weaponLevels.at(0)->upgrades)
    pistol->weaponState->AddUpgrade(upgrade->parsedSingleStat);
  Open(WindowType::Weapon);
  ASSERT_TRUE(Shown(kLevelUp));
  EXPECT_TRUE(ButtonAt(kRows + "Weapon1/Buy").IsInteractable());
  Tap(kLevelUp);
  EXPECT_EQ(pistol->weaponState->level, 1);
  EXPECT_EQ(Currencies().Soft().Amount(), 200);
  EXPECT_FALSE(ButtonAt(kRows + "Weapon1/Buy").IsInteractable()) << "250 can no longer be paid";
}

TEST_F(Workshop, AWeaponAtItsTopLevelHasNoLevelUpButtonNorAnEarlierWeaponsAction) {
  Launch();
  Rich();
  auto pistol = Weapon(0);
  for (const auto& upgrade : pistol->content->weaponLevels.at(0)->upgrades)
    pistol->weaponState->AddUpgrade(upgrade->parsedSingleStat);
  // The second argument is the level the weapon is unlocked at, here its highest one.
  WeaponManager::Instance()->UnlockWeapon(1, Weapon(1)->content->maxLevel);
  Open(WindowType::Weapon);
  // The pistol is shown first and its level-up is on offer, so the shared button has an action
  // that could be left behind.
  ASSERT_TRUE(Shown(kLevelUp));
  Tap(kRows + "Weapon1/Select");
  EXPECT_FALSE(Shown(kLevelUp));
  Engine::Node* levelUp = game->Find(kLevelUp, true);
  ASSERT_NE(levelUp, nullptr);
  // Hiding the button is not enough: a listener kept from the pistol would still belong to the
  // wrong weapon.
  EXPECT_EQ(levelUp->GetComponent<Engine::Button>()->onClick.Count(), 0u);
}

TEST_F(Workshop, ChoosingAnUpgradePreviewsOnlyItsStatUntilChosenAgain) {
  Launch();
  Rich();
  Open(WindowType::Weapon);
  auto upgrade = Weapon(0)->content->weaponLevels.at(0)->upgrades.front();
  std::string stat = Engine::EnumName(upgrade->parsedSingleStat->weaponStatType);
  const std::string row = kUpgrades + "Upgrade" + stat;
  Tap(row + "/Select");
  ASSERT_TRUE(Shown(row + "/BuyPanel"));
  // Goes through all five stats, so a preview on a wrong row fails as well as a missing one. The
  // comparison is by text, as stat is a std::string.
  for (const char* each : {"Range", "Capacity", "FireRate", "Mobility", "Damage"})
    EXPECT_EQ(Shown(kBody + "/Details/Stats/" + std::string(each) + "/Upgrade"), stat == each) << each;
  Shot("workshop-upgrade-preview");
  Tap(row + "/Select");
  EXPECT_FALSE(Shown(row + "/BuyPanel"));
  EXPECT_FALSE(Shown(kBody + "/Details/Stats/" + stat + "/Upgrade"));
}

TEST_F(Workshop, StatBarsStayWithinTheirWidth) {
  Launch();
  Open(WindowType::Weapon);
  auto& row = game->Component<Screens::Workshop::WeaponStatsRow>(kBody + "/Details/Stats/Range");
  row.maxStatValue = 10;
  struct Case {
    float value, width;
  } cases[] = {{5, row.maxWidth / 2}, {25, row.maxWidth}, {-3, 0}};
  for (const Case& each : cases) {
    row.SetBaseBar(each.value);
    EXPECT_FLOAT_EQ(row.fillBarRect->sizeDelta.x, each.width) << each.value;
  }
}
