#include <gtest/gtest.h>

#include <map>
#include "state/content/content_constants.h"
#include "state/content/content_enemies.h"
#include "state/content/content_fixture.h"
#include "state/content/content_missions.h"

#include "state/content/content_shop.h"
#include "state/content/content_table.h"
#include "state/content/content_weapons.h"

namespace {

using Presentation::Core::Missions::MissionGoal;
using State::Currency::CurrencyType;
using Stat = ContentWeapons::WeaponStatType;

// A weapons file of four sections; `levels` and `upgrades` are the data lines of their sections.
std::string WeaponsText(const std::vector<std::string>& levels, const std::vector<std::string>& upgrades) {
  std::string text = "tiers\t\t\n\t\t\ntier\ttier_min_stage_level\ttier_id\nI\t1\t1";
  text += "\n#split\t\t\t\t\t\t\t\nweapons\t\t\t\t\t\t\t\n";
  text +=
      "weapon_id\tweapon_tier\tweapon_model_id\tweapon_translation\tauto_reload\tstart_amount\tmax_"
      "level\tweapon_level";
  text += "\n0\tI\t1\tweapon_pistol\t1\t1\t1\t0\n3\tnone\t4\tweapon_rifle\t0\t0\t0\t0";
  text += "\n#split\t\t\t\t\t\t\t\t\t\nlevels\t\t\t\t\t\t\t\t\t\n";
  text +=
      "weapon_id\tweapon_level\tminimum_stage_level\tcurrency\tcost\trange\tcapacity\tfire_"
      "rate\tmobility\tdamage";
  for (const auto& line : levels) text += "\n" + line;
  text += "\n#split\t\t\t\t\t\t\t\t\nupgrades\t\t\t\t\t\t\t\t\n";
  text += "weapon_id\tweapon_level\trange\tcapacity\tfire_rate\tmobility\tdamage\tcurrency\tcost";
  for (const auto& line : upgrades) text += "\n" + line;
  return text;
}

// The cells from the sixth on are range, capacity, fire rate, mobility and damage. The pistol, id
// 0, has levels 0 and 1; the rifle, id 3, has level 0 with zeros for range and mobility.
const std::vector<std::string> kLevels = {"0\t0\t2\tSoft\t0\t20\t12\t300\t1\t20",
                                          "0\t1\t0\tSoft\t500\t25\t15\t350\t1\t26",
                                          "3\t0\t5\tSoft\t900\t0\t30\t600\t0\t12"};

}  // namespace

using WeaponTable = ContentFixture;

TEST_F(WeaponTable, LevelsCarryTheirUpgradesAndAnUpgradeSetsItsRightmostPositiveStat) {
  auto& content = Fresh<ContentWeapons>();
  // Three of the four upgrades belong to pistol level 0 and keep their file order, with Metal,
  // Wood and Plastic as costs; the Glass one belongs to level 1.
  content.ParseText(
      WeaponsText(kLevels, {"0\t0\t0\t0\t0\t0\t24\tMetal\t2", "0\t0\t0\t40\t0\t0\t15\tWood\t1",
                            "0\t1\t0\t0\t0\t0\t30\tGlass\t3", "0\t0\t0\t14\t0\t0\t0\tPlastic\t0"}));
  ASSERT_EQ(content.weapons.size(), 2u);
  const auto& pistol = *content.weapons[0];
  ASSERT_EQ(pistol.weaponLevels.size(), 2u);
  // The two level rows hold 2 and 0, so the result comes from the first level and is not the
  // smallest of them.
  EXPECT_EQ(pistol.MinimumStageLvl(), 2);
  EXPECT_EQ(pistol.parsedTiers, content.parsedTiers[0]);
  EXPECT_EQ(content.weapons[1]->parsedTiers, nullptr) << "a tier name that names no tier";
  const auto& level0 = *pistol.weaponLevels[0];
  ASSERT_EQ(level0.upgrades.size(), 3u);
  EXPECT_EQ(level0.upgrades[0], content.parsedUpgrades[0]) << "shared with the upgrade list";
  // This row has capacity 40 and damage 15. The place of the column decides, not the size of the
  // value, so damage is taken and 40 is dropped.
  EXPECT_EQ(level0.upgrades[1]->parsedSingleStat->weaponStatType, Stat::Damage)
      << "the rightmost stat above 0";
  EXPECT_FLOAT_EQ(level0.upgrades[1]->parsedSingleStat->statValue, 15);
  EXPECT_EQ(level0.upgrades[2]->costAmount, 0);
  // Level 1 is the pistol's top level: its own damage is 26, but its upgrade sets 30. No upgrade
  // there sets range, so the next check gets the level's own 25.
  EXPECT_FLOAT_EQ(content.GetMaxValueForUpgrade(0, Stat::Damage), 30) << "the top level's upgrade wins";
  EXPECT_FLOAT_EQ(content.GetMaxValueForUpgrade(0, Stat::Range), 25) << "else the top level's own value";
  const auto& rifle = *content.weapons[1]->weaponLevels[0];
  EXPECT_EQ(rifle.statsList.size(), 5u) << "zero stats are kept";
  EXPECT_FLOAT_EQ(rifle.GetStatValueFloat(Stat::Range), 0);
  EXPECT_EQ(rifle.GetStatValueInt(Stat::FireRate), 600);
  EXPECT_THROW(content.GetMaxValueForUpgrade(7, Stat::Range), std::out_of_range);
}

TEST_F(WeaponTable, AnUpgradeWithoutAStatStopsTheImportAtItsLine) {
  auto& content = Fresh<ContentWeapons>();
  std::string text =
      WeaponsText(kLevels, {"0\t0\t0\t0\t0\t0\t24\tMetal\t2", "0\t0\t0\t0\t0\t0\t0\tMetal\t2"});
  try {
    content.ParseText(text);
    FAIL() << "the import went on";
  } catch (const Content::ContentImportError& error) {
    EXPECT_EQ(error.File(), "Weapons.txt");
    EXPECT_EQ(error.Line(), 20) << error.what();
  }
}

TEST_F(WeaponTable, OnlyFourSectionsMakeAWeaponList) {
  auto& content = Fresh<ContentWeapons>();
  content.ParseText(WeaponsText(kLevels, {}));
  ASSERT_EQ(content.weapons.size(), 2u);
  std::string three = WeaponsText(kLevels, {});
  three = three.substr(0, three.rfind("\n#split"));
  content.ParseText(three);
  // The two weapons of the parse before are gone as well: a wrong section count is logged, not
  // thrown, and leaves an empty list rather than old data.
  EXPECT_TRUE(content.weapons.empty());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Couldn't split Weapons content in file Weapons.txt"), std::string::npos);
  // A marker has to follow the line break directly, so the second line here stays in the section
  // and is read as an upgrade with damage 5.
  content.ParseText(
      WeaponsText(kLevels, {"0\t0\t0\t0\t0\t0\t24\tMetal\t2", " #split\t0\t0\t0\t0\t0\t5\tMetal\t1"}));
  EXPECT_EQ(content.parsedUpgrades.size(), 2u) << "a marker after a blank does not cut";
}

TEST_F(WeaponTable, AShortLineNamesTheFileAndWhereItsSectionBegins) {
  auto& content = Fresh<ContentWeapons>();
  try {
    content.ParseText(WeaponsText({"0\t0\t2\tSoft"}, {}));
    FAIL();
  } catch (const Content::ContentImportError& error) {
    EXPECT_NE(std::string(error.what()).find("Weapons.txt"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("from line 10"), std::string::npos) << error.what();
  }
}

using SpawnTable = ContentFixture;

TEST_F(SpawnTable, KindsPairWithTheirChancesAndUnknownKindsStayEmpty) {
  Table("Enemies.txt", {{"id", "hp", "damage_type", "damage", "damage_speed", "speed", "patrol_speed",
                         "attack_range", "sight_range", "patrol_range", "is_boss"},
                        {"a", "10", "Shoot", "1", "1", "1", "1", "2", "5", "4", "0"},
                        {"b", "20", "Bite", "1", "1", "1", "1", "2", "5", "4", "1"}});
  Fresh<ContentEnemies>().Parse();
  EXPECT_EQ(ContentEnemies::Instance().enemies[1]->enemyAttackType,
            Presentation::Core::Enemies::EnemyAttackType::Melee);
  ASSERT_EQ(errors.size(), 1u) << "an unknown attack kind is reported";
  EXPECT_EQ(errors[0].rfind("Enemies.txt:4: column \"damage_type\": Couldn't parse Bite", 0), 0u)
      << errors[0];

  const std::vector<std::string> head = {"lvl",
                                         "find_amount",
                                         "destroy_amount",
                                         "kill_amount",
                                         "hack_amount",
                                         "bomb_amount",
                                         "find_sp",
                                         "destroy_sp",
                                         "kill_sp",
                                         "hack_sp",
                                         "bomb_sp",
                                         "enemies_type_main",
                                         "enemies_chance_main",
                                         "enemies_type_side",
                                         "enemies_chance_side",
                                         "zombie_amount_side",
                                         "zombie_sp_side"};
  // Three kinds meet four chances. The unknown zz becomes a null entry instead of being skipped,
  // which keeps kinds and chances paired by index: a with 1, b with 3, zz with 5; the 9 has no
  // partner. The empty side cells give an empty list.
  Table("EnemiesSpawn.txt",
        {head,
         {"1", "3", "4", "5", "6", "7", "10", "9", "8", "7", "6", "a;b;zz", "1;3;5;9", "", "", "2", "4;8"}});
  auto& spawn = Fresh<Content::Enemies::ContentEnemiesSpawn>();
  spawn.Parse();
  const auto& chances = spawn.enemySpawns[0]->enemyTypes.mainSpawnChances;
  ASSERT_EQ(chances.enemies.size(), 3u);
  EXPECT_EQ(chances.enemies[1], ContentEnemies::Instance().enemies[1]);
  EXPECT_EQ(chances.enemies[2], nullptr);
  EXPECT_EQ(chances.chances, (std::vector<int>{1, 3, 5})) << "chances past the kinds are ignored";
  EXPECT_TRUE(spawn.enemySpawns[0]->enemyTypes.sideSpawnChances.enemies.empty());
  EXPECT_EQ(spawn.GetMainMissionSpawnContent(1).killAmount, 5);
  EXPECT_FLOAT_EQ(spawn.GetSideMissionSpawnContent(1).hackSpawnFrequency, 7);
  EXPECT_THROW(spawn.GetMainMissionSpawnContent(2), std::out_of_range);

  // The second row has two kinds but one chance. Too few chances stop the parse, unlike too many,
  // because b would have none.
  Table("EnemiesSpawn.txt",
        {head,
         {"1", "3", "4", "5", "6", "7", "10", "9", "8", "7", "6", "a", "1", "", "", "2", "4"},
         {"2", "3", "4", "5", "6", "7", "10", "9", "8", "7", "6", "a;b", "1", "", "", "2", "4"}});
  try {
    spawn.Parse();
    FAIL();
  } catch (const Content::ContentImportError& error) {
    EXPECT_EQ(error.Line(), 4);
    EXPECT_EQ(error.Column(), "enemies_chance_main");
  }
  // The single row is level 1 of the new table; had the earlier parse's row been kept, there would
  // be two.
  EXPECT_EQ(spawn.enemySpawns.size(), 1u) << "rows before the fault stay";
}

using OneRowTable = ContentFixture;

TEST_F(OneRowTable, AMissingColumnOrRowStopsTheImportThere) {
  Table("Player.txt", {{"player_hp", "hp_slow", "walk_speed"}, {"100", "30", "4"}});
  auto& player = Fresh<Content::Player::ContentPlayer>();
  try {
    player.Parse();
    FAIL();
  } catch (const Content::ContentImportError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Player.txt:3: column \"weak_speed_multiplier\": No key: weak_speed_multiplier");
  }
  // Columns are read one after another straight into the object, so a parse that throws leaves it
  // partly filled.
  EXPECT_EQ(player.healthSlow, 30) << "the columns before the missing one are read";
  Table("Player.txt", {{"player_hp", "hp_slow"}});
  EXPECT_THROW(player.Parse(), Content::ContentImportError);
  EXPECT_THROW(Fresh<ContentConstants>().Parse(), std::filesystem::filesystem_error) << "no table at all";
}

using MissionTables = ContentFixture;

TEST_F(MissionTables, RowsResolveTheirGoalPlacesAndTasks) {
  Table("InteractionPlace.txt", {{"id", "mission_type", "package_place", "deploy_package_place", "nest_place",
                                  "bomb_kit_place", "bomb_place", "computer_place", "exterminate_place"},
                                 {"1", "Side", "1", "1", "1", "1", "1", "1", "1"},
                                 {"1", "Main", "2;3", "4", "", "", "", "", ""}});
  Table("MissionTasks.txt", {{"id", "mission_goal", "translation_id", "interaction_type"},
                             {"5", "Find", "t5", "Package"},
                             {"1", "Kill", "k", "ExterminatePlace"},
                             {"2", "Find", "t2", "DeployPackagePlace"}});
  Table("MainMissions.txt",
        {{"lvl", "goal", "find", "kill", "boss_on_map", "boss_amount", "label_hard", "fuel_cost",
          "side_quest_amount", "spawn_point_id", "zombie_spawn_id", "interaction_id", "prize_amount",
          "prize_item"},
         {"3", "Destroy", "4", "", "", "0", "1", "2", "3", "1;2", "5", "1", "100;2", "Soft;Wood"},
         {"1", "Kill", "", "", "zombie_5", "1", "0", "1", "0", "1", "", "2", "", ""},
         {"3", "Find", "1", "", "", "0", "0", "1", "2", "1", "1", "1", "5", "Hard"}});
  // These two are installed empty and not parsed here: parsing the main missions fills them and
  // then links to them.
  Fresh<ContentInteractionElements>();
  Fresh<ContentMissionsTasks>();
  auto& mains = Fresh<ContentMissionsMain>();
  mains.Parse();
  ASSERT_EQ(mains.parsedMainMissions.size(), 3u);
  const auto& destroy = *mains.parsedMainMissions[0];
  EXPECT_TRUE(destroy.parsedMissionGoal.goalAmount.empty()) << "Destroy reads no amount";
  // Both place rows have id 1 and the Side one comes first, so the match has to use the mission
  // type as well as the id.
  EXPECT_EQ(destroy.interactionElements->missionType, Presentation::Core::Missions::MissionType::Main)
      << "a side place set with the same id is not a main mission's";
  EXPECT_EQ(destroy.interactionElements->packagePlace, (std::vector<int>{2, 3}));
  EXPECT_EQ(destroy.missionRewards.prizeItems,
            (std::vector<CurrencyType>{CurrencyType::Soft, CurrencyType::Wood}));
  EXPECT_TRUE(destroy.hardLabel);
  const auto& kill = *mains.parsedMainMissions[1];
  // It is the second row, and its level is 1; the number is the row's index plus one.
  EXPECT_EQ(kill.name, "Main mission lvl: 2") << "named by position, not level";
  EXPECT_TRUE(kill.parsedMissionGoal.goalAmount.empty());
  // The row asks for interaction id 2, which has no row among the places: the link is null and the
  // parse goes on.
  EXPECT_EQ(kill.interactionElements, nullptr);
  const auto& find = *mains.parsedMainMissions[2];
  ASSERT_EQ(find.missionTasksContent.size(), 2u);
  EXPECT_EQ(find.missionTasksContent[0]->name, "Find 5 Package") << "chains keep table order";
  EXPECT_EQ(find.missionTasksContent[1]->id, 2);
  EXPECT_EQ(mains.GetCurrentStageContent(3).get(), &destroy) << "the first row of a level wins";
  EXPECT_EQ(mains.GetCurrentStageContent(9), nullptr);
  // One below both the number of rows and the highest level, which are 3 here.
  EXPECT_EQ(mains.MaxStageLvl(), 2);
}

TEST_F(MissionTables, ASideMissionIsDrawnFromAGroupThatAcceptsTheClampedLevel) {
  Table("InteractionPlace.txt", {{"id", "mission_type", "package_place", "deploy_package_place", "nest_place",
                                  "bomb_kit_place", "bomb_place", "computer_place", "exterminate_place"},
                                 {"1", "Side", "1", "1", "1", "1", "1", "1", "1"}});
  Table("MissionTasks.txt", {{"id", "mission_goal", "translation_id", "interaction_type"}});
  Table("SideMissions.txt",
        {{"id", "side_id", "group_id", "goal", "goal_chance", "soft_amount", "resource_amount", "min_lvl",
          "max_lvl", "fuel_cost", "spawn_point_id", "zombie_spawn_id", "interaction_id", "hack"},
         {"101", "1", "0", "Hack", "1", "10;20", "3", "4", "0", "1", "1", "1", "1", "12"},
         {"102", "2", "0", "Destroy", "3", "30", "3", "4", "9", "1", "1", "1", "1", ""},
         {"103", "3", "1", "Destroy", "1", "30", "3", "0", "9", "1", "1", "1", "1", ""},
         {"104", "4", "2", "Destroy", "1", "30", "3", "0", "9", "1", "1", "1", "1", ""}});
  Fresh<ContentInteractionElements>();
  Fresh<ContentMissionsTasks>();
  auto& sides = Fresh<ContentMissionsSide>();
  sides.Parse();
  ASSERT_EQ(sides.parsedMissionsSide.size(), 4u);
  EXPECT_EQ(sides.parsedMissionsSide[0]->parsedMissionGoal.goalAmount, std::vector<int>{12});
  // Group ids here are 0, 1 and 2. The bound is exclusive in the draw, so groups 0 and 1 each come
  // up about half the time.
  EXPECT_EQ(sides.GroupBound(), 2);
  // Draws over the application's seeded generator: which rows come up, and how often.
  auto draw = [&](int level, int maxStage) {
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) {
      auto side = sides.GetMissionSideContent(level, maxStage);
      // No row has id 0, so that key counts the draws that gave no mission.
      ++counts[side ? side->id : 0];
    }
    return counts;
  };
  // Group 2 (the largest id) only bounds the draw. At level 4 group 0 holds 101 (bounds 4..0 in either
  // order) and 102, weighing 1 to 3.
  auto atFour = draw(4, 9);
  EXPECT_EQ(atFour.size(), 3u);
  // Group 1 holds just 103, so it takes about half of the 4000 draws; the other 2000 split into
  // about 500 for 101 and 1500 for 102.
  EXPECT_NEAR(atFour[103], 2000, 150);
  EXPECT_NEAR(static_cast<double>(atFour[102]) / atFour[101], 3.0, 0.4);
  auto below = draw(-3, 9);
  EXPECT_EQ(below.size(), 2u);
  EXPECT_EQ(below.count(102), 0u) << "a level below 0 counts as 0, which 102 does not accept";
  auto above = draw(50, 9);
  EXPECT_EQ(above.count(101), 0u) << "a level above the last counts as the last";
  EXPECT_GT(above[102], 0);
  errors.clear();
  // Level 10 is below the last stage, 12, so it is not clamped, and the highest max_lvl is 9. The
  // errors were cleared first so that the last one comes from these draws.
  auto beyond = draw(10, 12);
  EXPECT_GT(beyond[0], 0) << "no row of group 0 accepts level 10: nothing to give";
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("Random Weighted: Sum of weights is not positive"), std::string::npos);
  EXPECT_EQ(sides.LoadMissionSideContent(103), sides.parsedMissionsSide[2]);
  EXPECT_TRUE(sides.IsInRange(2));
  EXPECT_FALSE(sides.IsInRange(10));
}

using ShopTables = ContentFixture;

TEST_F(ShopTables, TradesPacksAndSlotsReadTheirSigns) {
  Table("shop.txt", {{"hard", "soft", "label", "offer_desc", "label_text"},
                     {"-10", "1000", "0", "", ""},
                     {"5", "-200", "0", "", ""},
                     {"0", "0", "0", "", ""},
                     {"5", "7", "2", "d", "best"}});
  auto& shop = Fresh<Content::Shop::ContentShop>();
  shop.Parse();
  struct Expect {
    CurrencyType cost;
    int costAmount;
    CurrencyType reward;
    int rewardAmount;
  };
  // A negative amount is the cost, with its sign removed, and a positive one the reward. Of two
  // positive amounts the soft one wins, and the hard 5 is lost; with both at 0 the currencies stay
  // at Hard.
  const Expect expected[] = {{CurrencyType::Hard, 10, CurrencyType::Soft, 1000},
                             {CurrencyType::Soft, 200, CurrencyType::Hard, 5},
                             {CurrencyType::Hard, 0, CurrencyType::Hard, 0},
                             {CurrencyType::Hard, 0, CurrencyType::Soft, 7}};
  ASSERT_EQ(shop.dataTrades.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& trade = *shop.dataTrades[i];
    EXPECT_EQ(trade.costCurrency, expected[i].cost) << i;
    EXPECT_EQ(trade.costAmount, expected[i].costAmount) << i;
    EXPECT_EQ(trade.rewardCurrency, expected[i].reward) << i;
    EXPECT_EQ(trade.rewardAmount, expected[i].rewardAmount) << i;
  }
  EXPECT_EQ(shop.dataTrades[3]->labelText, "best");

  Table("iaps.txt",
        {{"id", "category", "weapon_id", "weapon_level", "soft", "hard", "wood", "metal", "glass", "plastic",
          "duration", "cost", "cost_hard", "bundle_id", "trigger_X", "bundle_title", "offer_desc"},
         {"p", "weapon", "2", "1", "500", "0", "0", "7", "5", "0", "24", "4.99", "0", "b", "6", "t", ""}});
  auto& packs = Fresh<Content::Shop::ContentPurchase>();
  packs.Parse();
  const auto& rewards = packs.dataPurchase[0]->currencyRewards;
  // Amounts of 0 give no reward. The order is fixed by the code, not by the columns: glass comes
  // before metal although the table has metal first. The two lists are parallel, so 5 belongs to
  // glass and 7 to metal.
  EXPECT_EQ(rewards.prizeItems,
            (std::vector<CurrencyType>{CurrencyType::Soft, CurrencyType::Glass, CurrencyType::Metal}));
  EXPECT_EQ(rewards.prizeAmounts, (std::vector<int>{500, 5, 7}));
  EXPECT_FLOAT_EQ(packs.dataPurchase[0]->cost, 4.99f);

  Table("resources.txt", {{"id", "resource", "currency", "cost", "resource_amount", "refresh_in", "cooldown"},
                          {"1", "", "Soft", "250", "5", "2", "0"}});
  auto& slots = Fresh<Content::Shop::ContentShopResources>();
  slots.Parse();
  // An empty cell gives an empty list, with no entry for an unreadable name.
  EXPECT_TRUE(slots.dataResources[0]->resources.empty());
  EXPECT_EQ(slots.dataResources[0]->parsedTrade->costAmount, 250);
  EXPECT_EQ(slots.dataResources[0]->parsedTrade->rewardCurrency, CurrencyType::Hard)
      << "until the shop sets it";
}
