/*
 * Plays the mission map through whole rounds: missions are drawn onto pins, started for fuel, won,
 * and restored after a restart. The tests act through the fixture's helpers and then compare two
 * views of the same state, the live mission models and the stored missions record. Both must agree
 * on the pins in use, so several tests compare occupiedPinsPos with the pins of the main and side
 * missions together. Start has to run before a model or the record is read, and remote values are
 * set before the start that should see them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "presentation/windows/window_manager.h"
#include "state/shop/meta_game_fixture.h"

using namespace MetaGameTesting;
using namespace std::chrono_literals;

class Missions : public MetaGameFixture {
 protected:
  /// Every mission's pin, main first.
  static std::vector<int> Pins() {
    std::vector<int> pins{Stages().MainMissionModel()->missionState->pinId};
    for (const auto& side : Stages().SideMissions()) pins.push_back(side->missionState->pinId);
    return pins;
  }
  // Takes its argument by value, so the caller's order survives. Both sides of a pin comparison
  // are sorted because only the set of occupied pins matters, not the order in which they were
  // taken.
  static std::vector<int> Sorted(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values;
  }
  /// The (category, value) pairs raised on the offer trigger from now on.
  std::shared_ptr<std::vector<std::pair<std::string, int>>> RecordTriggers() {
    // The subscriber holds its own shared pointer to the list, so the list stays valid after this
    // method returns and keeps growing while the test reads it.
    auto raised = std::make_shared<std::vector<std::pair<std::string, int>>>();
    State::Shop::ShopManager::OffersTrigger->Subscribe(
        [raised](const std::string& category, int value) { raised->emplace_back(category, value); });
    return raised;
  }
};

TEST_F(Missions, ANewGameStartsAtStageOneWithEachMissionOnAPinOfItsOwn) {
  Start();
  const auto& record = MissionsRecord();
  EXPECT_TRUE(record.isSet);
  EXPECT_EQ(record.currentStageLevel, 1);
  EXPECT_EQ(record.allPins, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  ASSERT_EQ(Stages().SideMissions().size(), 2u);
  std::vector<int> pins = Pins();
  // A set drops duplicates, so a size of 3 proves that no two missions share a pin.
  EXPECT_EQ(std::set<int>(pins.begin(), pins.end()).size(), 3u) << "three missions, three pins";
  EXPECT_EQ(Sorted(record.occupiedPinsPos), Sorted(pins));
  for (int pin : pins) EXPECT_TRUE(pin >= 1 && pin <= 7);

  const auto& main = *Stages().MainMissionModel();
  EXPECT_EQ(main.missionState->missionType, MissionType::Main);
  EXPECT_EQ(main.missionState->missionId, 1);
  // The goal is drawn, so the test accepts either amount instead of depending on the random
  // sequence.
  EXPECT_TRUE(main.missionState->goalAmount == 10 || main.missionState->goalAmount == 20);
  EXPECT_LE(std::abs(main.missionState->pinRotation), 15.0f);
  EXPECT_EQ(main.GetMissionRewards().prizeAmounts, (std::vector<int>{50, 1}));
  for (const auto& side : Stages().SideMissions()) {
    EXPECT_EQ(side->missionType, MissionType::Side);
    EXPECT_EQ(side->missionState->missionType, MissionType::Side);
    EXPECT_TRUE(side->missionState->missionId == 101 || side->missionState->missionId == 102);
    const auto& rewards = side->GetMissionRewards();
    // An assertion that stops the test, because the lines below index both prizes.
    ASSERT_EQ(rewards.prizeItems.size(), 2u);
    EXPECT_EQ(rewards.prizeItems[0], CurrencyType::Soft);
    EXPECT_TRUE(rewards.prizeAmounts[0] >= 20 && rewards.prizeAmounts[0] <= 40);
    // Compares enumerators by order, so the resources allowed as a second prize must stay between
    // Wood and Plastic in CurrencyType.
    EXPECT_TRUE(rewards.prizeItems[1] >= CurrencyType::Wood &&
                rewards.prizeItems[1] <= CurrencyType::Plastic);
    EXPECT_EQ(rewards.prizeAmounts[1], 3);
  }
}

TEST_F(Missions, AReplayAndAMainMissionAfterAMainMissionCostNoFuel) {
  Start();
  auto main = Stages().MainMissionModel();
  EXPECT_EQ(Stages().GetFuelCost(*main), 0) << "a new game last played a main mission";
  auto side = Stages().SideMissions()[0];
  // The draw decides which row comes first, so the expected price follows the id: 2 for mission
  // 101, 3 for 102.
  int sideFuel = side->missionState->missionId == 101 ? 2 : 3;
  EXPECT_EQ(Stages().GetFuelCost(*side), sideFuel);

  StartMission(side);
  // A new game holds 10 fuel, so 8 or 7 remains, depending on the mission drawn.
  EXPECT_EQ(Currencies().Fuel().Amount(), 10 - sideFuel);
  EXPECT_EQ(Stages().CurrentMission(), side);
  EXPECT_NE(app->GetWorld().GetScene("Level1"), nullptr);
  EXPECT_EQ(app->GetWorld().GetScene("Menu"), nullptr);
  // Lost: back in the menu, the same records stay; the replay is free, the main mission is not.
  app->GetWorld().LoadScene("Menu", Engine::LoadMode::Additive);
  app->GetWorld().UnloadScene("Level1");
  app->RunFrames(2);
  EXPECT_EQ(Stages().GetFuelCost(*side), 0);
  // The same main mission cost 0 at the top of the test; it costs 3 now because a side mission was
  // played last.
  EXPECT_EQ(Stages().GetFuelCost(*main), 3);

  Remote(R"({"main_localization": "1"})");
  Restart();
  // The restart ends the free replay, so the side missions have their prices of 2 and 3 again,
  // while the main mission still costs 3 because the last played type was stored.
  EXPECT_EQ(Stages().GetFuelCost(*Stages().MainMissionModel()), 3);
  for (const auto& other : Stages().SideMissions())
    EXPECT_EQ(Stages().GetFuelCost(*other), other->missionState->missionId == 101 ? 2 : 3);
}

TEST_F(Missions, WithoutTheFuelNothingStartsAndTheFuelAdIsOfferedOnlyWhenRewardedAdsAreOn) {
  for (const char* adsOn : {"0", "1"}) {
    Remote(std::string(R"({"ads_on": ")") + adsOn + "\"}");
    Start();
    // One unit is below the cheapest side mission, which costs 2, so the start is refused
    // whichever mission was drawn.
    Currencies().Fuel().SetAmount(1);
    auto side = Stages().SideMissions()[0];
    // A copy, not a reference: with a reference the later check would compare the record with
    // itself.
    State::Core::Save::MissionsState before = MissionsRecord();
    Stages().StartMission(side, 2);
    EXPECT_EQ(Currencies().Fuel().Amount(), 1);
    EXPECT_EQ(Stages().CurrentMission(), nullptr);
    EXPECT_EQ(MissionsRecord().lastPlayerMissionType, before.lastPlayerMissionType);
    EXPECT_EQ(Stages().SideQuestSessions(), 0);
    EXPECT_EQ(Presentation::Windows::WindowManager::Instance()->IsBusy(), std::string(adsOn) == "1") << adsOn;
    // Ends this application so that the next pass starts a new one with the other ads_on value.
    app.reset();
  }
}

TEST_F(Missions, WinningTheMainMissionOpensTheWeaponOffersOfItsStageAndMovesToTheNext) {
  Start();
  auto triggers = RecordTriggers();
  for (int stage = 1; stage <= 4; ++stage) {
    ASSERT_EQ(MissionsRecord().currentStageLevel, stage);
    StartMission(Stages().MainMissionModel());
    WinMission();
    // The event carries the stage just won, not the one that follows: after the first win it is 1
    // while the record already stands at stage 2.
    EXPECT_EQ(triggers->back(), std::make_pair(std::string("weapon"), stage));
  }
  EXPECT_EQ(MissionsRecord().currentStageLevel, 5);
  EXPECT_EQ(Stages().MainMissionModel()->missionState->missionId, 5);
  EXPECT_EQ(Stages().MainMissionsContent()->parsedMissionGoal.missionGoal, Goal::ComingSoon);
  EXPECT_EQ(Stages().MaxStageLvl(), 4);
  EXPECT_TRUE(MissionsRecord().isSet);
  EXPECT_EQ(Stages().CurrentMission()->missionState->missionId, 4)
      << "the win popup still reads the won mission";
}

TEST_F(Missions, WinningASideMissionDrawsEverySideMissionAgainAndKeepsTheMainOne) {
  Start();
  auto triggers = RecordTriggers();
  auto main = Stages().MainMissionModel();
  int mainPin = main->missionState->pinId;
  auto oldSide = Stages().SideMissions();
  StartMission(oldSide[1]);
  // Starting the side mission raises the resource trigger, before anything is won.
  EXPECT_EQ(*triggers, (std::vector<std::pair<std::string, int>>{{"resource", 1}}));
  WinMission();
  // Compares the model objects themselves, so the main mission must be kept and not rebuilt with
  // equal values.
  EXPECT_EQ(Stages().MainMissionModel(), main);
  EXPECT_EQ(MissionsRecord().mainMission->pinId, mainPin);
  ASSERT_EQ(Stages().SideMissions().size(), 2u);
  for (const auto& side : Stages().SideMissions())
    EXPECT_TRUE(std::find(oldSide.begin(), oldSide.end(), side) == oldSide.end());
  std::vector<int> pins = Pins();
  EXPECT_EQ(std::set<int>(pins.begin(), pins.end()).size(), 3u);
  EXPECT_EQ(Sorted(MissionsRecord().occupiedPinsPos), Sorted(pins));

  // Each side mission started counts on from the application's start.
  StartMission(Stages().SideMissions()[0]);
  WinMission();
  EXPECT_EQ(triggers->back(), std::make_pair(std::string("resource"), 2));
  Restart();
  // A new list, so back() can only be an event raised after the restart.
  triggers = RecordTriggers();
  StartMission(Stages().SideMissions()[0]);
  EXPECT_EQ(triggers->back(), std::make_pair(std::string("resource"), 1));
}

TEST_F(Missions, SideMissionsKeptIntoAStageWithoutSideQuestsKeepTheirPins) {
  Start();
  StartMission(Stages().MainMissionModel());
  WinMission();  // stage 2 draws two side missions
  // Copies the list of models, so the later comparisons show that the same objects are still there
  // in the same order.
  auto kept = Stages().SideMissions();
  StartMission(Stages().MainMissionModel());
  WinMission();  // stage 3 draws none
  ASSERT_EQ(MissionsRecord().currentStageLevel, 3);
  EXPECT_EQ(Stages().SideMissions(), kept);
  std::vector<int> pins = Pins();
  // The side missions still hold two pins when stage 3 places its main mission; a draw that
  // treated those pins as free could make this set smaller than 3.
  EXPECT_EQ(std::set<int>(pins.begin(), pins.end()).size(), 3u) << "the new main mission took a free pin";
  EXPECT_EQ(Sorted(MissionsRecord().occupiedPinsPos), Sorted(pins));

  // Winning a kept side mission in a stage without side quests changes nothing on the map.
  StartMission(kept[0]);
  WinMission();
  EXPECT_EQ(Stages().SideMissions(), kept);
  EXPECT_EQ(Sorted(MissionsRecord().occupiedPinsPos), Sorted(pins));
}

TEST_F(Missions, TwoSideMissionsOfOneRowKeepTheirOwnRecordsAfterARestart) {
  // Set before Start so that both side missions come from row 101. Their content id then cannot
  // tell them apart, and each must find its record in another way.
  oneSideRow = true;
  Start();
  ASSERT_EQ(Stages().SideMissions().size(), 2u);
  std::vector<int> pins = Pins();
  // Gives the pending save time to be written, since the restart reads the stored record.
  Play(2.5);
  Restart();
  ASSERT_EQ(Stages().SideMissions().size(), 2u);
  EXPECT_EQ(Pins(), pins);
  // Checks identity: the model must work on the very object held in the record, or changes to the
  // mission would not reach the save.
  EXPECT_EQ(Stages().SideMissions()[0]->missionState, MissionsRecord().sideMissions[0]);
  EXPECT_EQ(Stages().SideMissions()[1]->missionState, MissionsRecord().sideMissions[1]);
  EXPECT_EQ(Stages().SideMissions()[1]->content->id, 101);
  EXPECT_EQ(Stages().MainMissionModel()->currentLevel, 1);
}

TEST_F(Missions, AStoredRecordThatWasNeverSetStartsAgainAtStageOne) {
  Start();
  StartMission(Stages().MainMissionModel());
  WinMission();
  // The record stands at stage 2 here, so coming back at stage 1 shows that the flag decides, not
  // the stored level.
  MissionsRecord().isSet = false;
  State::Core::Save::SaveManager::Instance()->EnqueueSave();
  Play(2.5);
  Restart();
  EXPECT_EQ(MissionsRecord().currentStageLevel, 1);
  EXPECT_TRUE(MissionsRecord().isSet);
}
