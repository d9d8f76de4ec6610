// The balance that ships: what the game's code relies on, and that it is a game one can finish.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/application.h"
#include "state/content/content_constants.h"
#include "state/content/content_enemies.h"
#include "state/content/content_import.h"
#include "state/content/content_missions.h"
#include "state/content/content_shop.h"
#include "state/content/content_weapons.h"

namespace {

using Presentation::Core::Enemies::EnemyAttackType;
using Presentation::Core::Missions::MissionGoal;
using Presentation::Gameplay::InteractionTypes;
using State::Currency::CurrencyType;
using Stat = ContentWeapons::WeaponStatType;
using Spawn = Content::Enemies::ContentEnemiesSpawn;

std::filesystem::path ShippedAssets() {
  const char* assets = std::getenv("CORDON_ASSETS");
  return assets ? assets : "assets";
}

// Returns the first row with exactly this level, or null. There is no fallback to a nearby level,
// so callers clamp or check for themselves.
std::shared_ptr<Spawn::ParsedEnemySpawn> SpawnRow(int level) {
  for (const auto& row : Spawn::Instance().enemySpawns) {
    if (row->lvl == level) return row;
  }
  return nullptr;
}

// The kinds and their chances are parallel lists. A melee kind only counts with a chance above
// zero: {melee, ranged} with {0, 50} gives false. Null kinds are skipped here and reported by the
// enemies block.
bool HasMelee(const Spawn::SpawnChances& chances) {
  for (std::size_t i = 0; i < chances.enemies.size(); ++i) {
    if (chances.enemies[i] && chances.enemies[i]->enemyAttackType == EnemyAttackType::Melee &&
        chances.chances[i] > 0) {
      return true;
    }
  }
  return false;
}

float Period(const Spawn::ParsedEnemySpawnRuntime& runtime, MissionGoal goal) {
  switch (goal) {
    case MissionGoal::Find:
      return runtime.findSpawnFrequency;
    case MissionGoal::Destroy:
      return runtime.destroySpawnFrequency;
    case MissionGoal::Kill:
      return runtime.killSpawnFrequency;
    case MissionGoal::Hack:
      return runtime.hackSpawnFrequency;
    case MissionGoal::Bomb:
      return runtime.bombSpawnFrequency;
    // A goal without a spawn period of its own, such as ComingSoon, gives 0.
    default:
      return 0;
  }
}

// Adds up repeated entries of one currency: Soft 50, Wood 2, Soft 30 gives 80 for Soft. If the two
// lists differ in length, the surplus entries are ignored.
int Reward(const ContentMissionsMain::MissionRewards& rewards, CurrencyType currency) {
  int sum = 0;
  for (std::size_t i = 0; i < rewards.prizeItems.size() && i < rewards.prizeAmounts.size(); ++i) {
    if (rewards.prizeItems[i] == currency) sum += rewards.prizeAmounts[i];
  }
  return sum;
}

}  // namespace

TEST(ShippedContent, HoldsEverythingTheGameReliesOn) {
  Engine::Application application(
      {.dataDir = {}, .assetDir = ShippedAssets(), .seed = 1, .logToFile = false});
  Content::ImportResult imported = Content::ImportContent(ShippedAssets() / "Res" / "Content");
  // Reports each import error as its own failure before the assertion below ends the test, so one
  // run shows them all.
  for (const auto& error : imported.errors) ADD_FAILURE() << error;
  ASSERT_TRUE(imported.Ok());

  const auto& constants = ContentConstants::Instance();
  const auto& mains = ContentMissionsMain::Instance().parsedMainMissions;
  const auto& sides = ContentMissionsSide::Instance().parsedMissionsSide;
  const auto& tasks = ContentMissionsTasks::Instance().parsedMissionTasks;
  const auto& weapons = ContentWeapons::Instance();
  const int maxStage = ContentMissionsMain::Instance().MaxStageLvl();

  {
    SCOPED_TRACE("stages");
    ASSERT_EQ(mains.size(), 21u) << "20 stages and a closing ComingSoon row";
    for (std::size_t i = 0; i < mains.size(); ++i) {
      const auto& main = *mains[i];
      // The row order is part of the rule: other checks here take mains[0] as stage 1 and
      // mains.back() as the highest level.
      EXPECT_EQ(main.lvl, static_cast<int>(i) + 1) << "stage levels run 1, 2, 3 ...";
      EXPECT_NE(SpawnRow(main.lvl), nullptr) << "stage " << main.lvl << " has no spawn row";
      EXPECT_LE(main.sideQuestAmount, 6) << "a map has seven pins: the main mission and at most six sides";
      EXPECT_NE(main.interactionElements, nullptr) << "stage " << main.lvl;
      EXPECT_FALSE(main.playerSpawnPoints.empty()) << "stage " << main.lvl;
      EXPECT_LE(main.fuelCost, constants.fuelTankCapacity) << "a full tank pays for any stage";
      bool last = i + 1 == mains.size();
      // Comparing two booleans checks both directions: the closing row must be ComingSoon, and no
      // earlier row may be.
      EXPECT_EQ(main.parsedMissionGoal.missionGoal == MissionGoal::ComingSoon, last) << "stage " << main.lvl;
      if (!last) {
        // This ties the table to the numeric order of MissionGoal, whose first five values are the
        // playable goals. Stage 7 has index 6, so its goal must have the value 1. Reordering the
        // enum breaks this check.
        EXPECT_EQ(static_cast<int>(main.parsedMissionGoal.missionGoal), static_cast<int>(i % 5))
            << "the five goals take turns";
        // Again both directions: stages 5, 10, 15 and 20 must have a boss, and the other playable
        // stages must have none.
        EXPECT_EQ(!main.bossId.empty(), main.lvl % 5 == 0) << "a boss every fifth stage";
        EXPECT_FALSE(main.missionRewards.prizeItems.empty());
        EXPECT_EQ(main.missionRewards.prizeItems.size(), main.missionRewards.prizeAmounts.size());
      }
      if (!main.bossId.empty()) {
        // An assertion rather than an expectation, because the next line dereferences the result.
        ASSERT_NE(ContentEnemies::Instance().Find(main.bossId), nullptr) << main.bossId;
        EXPECT_TRUE(ContentEnemies::Instance().Find(main.bossId)->isBoss);
        EXPECT_GT(main.bossAmount, 0);
      }
    }
    EXPECT_TRUE(std::any_of(mains.begin(), mains.end(), [](const auto& m) { return m->hardLabel; }));
  }

  {
    SCOPED_TRACE("side missions");
    EXPECT_GE(sides.size(), 12u);
    std::set<int> ids;
    for (const auto& side : sides) {
      // With 21 consecutive stage levels, the smallest side id allowed is 22.
      EXPECT_GT(side->id, mains.back()->lvl) << "a side id equal to a stage makes that main mission free";
      EXPECT_TRUE(ids.insert(side->id).second) << "side id " << side->id << " twice";
      EXPECT_NE(side->interactionElements, nullptr) << "side " << side->id;
      EXPECT_FALSE(side->softRange.empty()) << "side " << side->id;
      EXPECT_GT(side->resourceAmount, 0) << "side " << side->id;
      EXPECT_LE(side->fuelCost, constants.fuelTankCapacity);
    }
    // The bound is exclusive: a bound of 3 means that groups 0, 1 and 2 are checked.
    int bound = ContentMissionsSide::Instance().GroupBound();
    EXPECT_GE(bound, 2) << "more than one group can be drawn";
    for (int group = 0; group < bound; ++group) {
      for (int level = 0; level <= maxStage; ++level) {
        // The two level limits may stand in either order, so a row with minLvl 10 and maxLvl 5
        // covers levels 5 to 10. A row whose goalChance is zero does not count as cover. Level 0
        // needs a row as well.
        bool found = std::any_of(sides.begin(), sides.end(), [&](const auto& s) {
          return s->groupId == group && std::min(s->minLvl, s->maxLvl) <= level &&
                 level <= std::max(s->minLvl, s->maxLvl) && s->goalChance > 0;
        });
        EXPECT_TRUE(found) << "group " << group << " has no row for level " << level;
      }
    }
  }

  {
    SCOPED_TRACE("level markers");
    // The town has player spawn points 1..4, runtime spawners 1..8 and mission elements 1..4 of each kind.
    auto within = [](const std::vector<int>& ids, int last) {
      // An empty list passes this range check, which is why the place lists below are also checked
      // for being empty.
      return std::all_of(ids.begin(), ids.end(), [&](int id) { return id >= 1 && id <= last; });
    };
    auto checkPlaces = [&](const ContentMissionsMain::ParsedMission& mission, int id) {
      EXPECT_TRUE(within(mission.playerSpawnPoints, 4)) << "mission " << id;
      EXPECT_TRUE(within(mission.zombieRuntimeSpawners, 8)) << "mission " << id;
      // A null place set has already failed in the stage or side block. Those are expectations
      // that let the test go on, so the null must be stepped over here.
      if (!mission.interactionElements) return;
      const auto& places = *mission.interactionElements;
      for (const auto* list :
           {&places.packagePlace, &places.deployPackagePlace, &places.nestPlace, &places.bombKitPlace,
            &places.bombPlace, &places.computerPlace, &places.exterminatePlace}) {
        // Each place list must be filled whatever the mission's goal is, so a Hack mission needs
        // its Bomb places too.
        EXPECT_FALSE(list->empty()) << "mission " << id;
        EXPECT_TRUE(within(*list, 4)) << "mission " << id;
      }
    };
    for (const auto& main : mains) checkPlaces(*main, main->lvl);
    for (const auto& side : sides) checkPlaces(*side, side->id);
  }

  {
    SCOPED_TRACE("tasks");
    // The kinds of each chain stand in the order in which the task table must list them: for Find
    // the Package comes before the DeployPackagePlace.
    const std::map<MissionGoal, std::vector<InteractionTypes>> chains = {
        {MissionGoal::Find, {InteractionTypes::Package, InteractionTypes::DeployPackagePlace}},
        {MissionGoal::Bomb, {InteractionTypes::BombKit, InteractionTypes::Bomb}},
        {MissionGoal::Destroy, {InteractionTypes::Nest}},
        {MissionGoal::Hack, {InteractionTypes::Computer}},
        {MissionGoal::Kill, {InteractionTypes::ExterminatePlace}}};
    for (const auto& [goal, kinds] : chains) {
      std::vector<std::shared_ptr<ContentMissionsTasks::ParsedMissionTasks>> chain;
      for (const auto& task : tasks) {
        // Keeps the table's order, so the tasks can be compared with the expected kinds position
        // by position.
        if (task->missionGoal == goal) chain.push_back(task);
      }
      // Equal sizes are asserted first because the loop uses one index for both lists.
      ASSERT_EQ(chain.size(), kinds.size()) << Engine::EnumName(goal);
      for (std::size_t i = 0; i < chain.size(); ++i) {
        EXPECT_EQ(chain[i]->interactionType, kinds[i]) << Engine::EnumName(goal);
        if (i > 0) {
          // Steps of one chain need consecutive ids: if the BombKit task had id 3, the Bomb task
          // would need id 4. Single-step chains skip this.
          EXPECT_EQ(chain[i]->id, chain[i - 1]->id + 1) << "task ids of " << Engine::EnumName(goal);
        }
      }
    }
    // Kill, Hack and Bomb need an amount; Kill also melee zombies (only they count) and a running spawner.
    auto checkMission = [&](const ContentMissionsMain::ParsedMission& mission, int minLevel, int maxLevel,
                            bool main, int id) {
      MissionGoal goal = mission.parsedMissionGoal.missionGoal;
      const auto& amounts = mission.parsedMissionGoal.goalAmount;
      if (goal == MissionGoal::Kill || goal == MissionGoal::Hack || goal == MissionGoal::Bomb) {
        EXPECT_FALSE(amounts.empty()) << "mission " << id;
        for (int amount : amounts) EXPECT_GT(amount, 0) << "mission " << id;
      }
      // The rest concerns spawning, which is checked for Kill missions alone. Find and Destroy
      // missions pass through here without any check.
      if (goal != MissionGoal::Kill) return;
      EXPECT_FALSE(mission.zombieRuntimeSpawners.empty()) << "mission " << id;
      for (int level = minLevel; level <= maxLevel; ++level) {
        // A side mission's range may run past the last stage. The clamp then reuses the row of
        // maxStage, so a large maxLvl needs no spawn rows of its own.
        auto row = SpawnRow(std::clamp(level, 0, maxStage));
        // Inside this lambda a failed assertion only leaves the lambda. The remaining missions are
        // still checked.
        ASSERT_NE(row, nullptr) << level;
        // Main and side missions draw on different columns of the same row: mains use
        // mainSpawnChances and killSpawnFrequency, sides use sideSpawnChances and the first
        // enemiesSideSpawnRate.
        if (main) {
          EXPECT_TRUE(HasMelee(row->enemyTypes.mainSpawnChances)) << "stage " << level;
          EXPECT_GT(row->enemyRuntimeSpawnSettings->killSpawnFrequency, 0) << "stage " << level;
        } else {
          EXPECT_TRUE(HasMelee(row->enemyTypes.sideSpawnChances)) << "side " << id << " at " << level;
          ASSERT_FALSE(row->enemyTypes.enemiesSideSpawnRate.empty());
          EXPECT_GT(row->enemyTypes.enemiesSideSpawnRate.front(), 0);
        }
      }
    };
    // A main mission is played at its own level only, so its range is that one level.
    for (const auto& main : mains) checkMission(*main, main->lvl, main->lvl, true, main->lvl);
    for (const auto& side : sides) {
      // Sorts the two limits and starts at level 1 at the lowest: limits of 0 and 5 check levels 1
      // to 5.
      checkMission(*side, std::max(1, std::min(side->minLvl, side->maxLvl)),
                   std::max(side->minLvl, side->maxLvl), false, side->id);
    }
  }

  {
    SCOPED_TRACE("weapons");
    EXPECT_GE(weapons.weapons.size(), 6u);
    std::map<int, int> perTier;
    for (const auto& weapon : weapons.weapons) {
      ASSERT_NE(weapon->parsedTiers, nullptr) << "weapon " << weapon->weaponId;
      ++perTier[weapon->parsedTiers->tierId];
      // Levels run from 0 to maxLevel inclusive, so a maxLevel of 3 needs four rows. The loop
      // below indexes by level and relies on this.
      ASSERT_EQ(weapon->weaponLevels.size(), static_cast<std::size_t>(weapon->maxLevel) + 1)
          << "weapon " << weapon->weaponId;
      EXPECT_GE(weapon->maxLevel, 2) << "several levels";
      for (int level = 0; level <= weapon->maxLevel; ++level) {
        const auto& row = *weapon->weaponLevels[static_cast<std::size_t>(level)];
        EXPECT_EQ(row.weaponLevel, level) << "weapon " << weapon->weaponId;
        std::set<Stat> stats;
        for (const auto& stat : row.statsList) {
          stats.insert(stat.weaponStatType);
          EXPECT_GT(stat.statValue, 0) << "weapon " << weapon->weaponId << " level " << level;
        }
        // The set counts distinct stat types, so a stat listed twice does not make up for a
        // missing one.
        EXPECT_EQ(stats.size(), 5u) << "weapon " << weapon->weaponId << " level " << level;
        // No weapon may have a Range shorter than the distance at which the player interacts.
        EXPECT_GE(row.GetStatValueFloat(Stat::Range), constants.interactionRange);
        std::set<Stat> upgraded;
        for (const auto& upgrade : row.upgrades) {
          upgraded.insert(upgrade->parsedSingleStat->weaponStatType);
          if (upgrade->parsedSingleStat->weaponStatType == Stat::Range) {
            // The upgrade's value is held to the same minimum as the base Range, so it is compared
            // as a complete range and not as an increase.
            EXPECT_GE(upgrade->parsedSingleStat->statValue, constants.interactionRange);
          }
          EXPECT_NE(upgrade->costCurrency, CurrencyType::Hard) << "upgrades are earned, not bought";
        }
        // The last level has nothing to open and is exempt. Below it the count is of distinct
        // stats, so two FireRate upgrades count as one.
        if (level < weapon->maxLevel) {
          EXPECT_GE(upgraded.size(), 4u)
              << "four upgrades open the next level: weapon " << weapon->weaponId << " level " << level;
        }
        EXPECT_NE(row.costCurrency, CurrencyType::Hard) << "weapons are earned, not bought";
      }
    }
    // A tier that no weapon uses reads as 0 from the map and fails here.
    for (const auto& tier : weapons.parsedTiers)
      EXPECT_GT(perTier[tier->tierId], 0) << "tier " << tier->weaponTier;
    EXPECT_GE(weapons.parsedTiers.size(), 3u);
  }

  {
    SCOPED_TRACE("tutorial");
    // Searches by id, because a weapon's id need not be its position in the table.
    auto weapon = [&](int id) -> std::shared_ptr<ContentWeapons::ParsedWeapons> {
      for (const auto& w : weapons.weapons) {
        if (w->weaponId == id) return w;
      }
      return nullptr;
    };
    auto first = weapon(0);
    auto second = weapon(1);
    // Everything below dereferences both weapons, so the test ends here if either is missing.
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->availableOnStart) << "the player starts with weapon 0";
    EXPECT_FALSE(second->availableOnStart) << "the tutorial buys weapon 1";
    // Compares the pointers: both weapons must refer to the same tier entry, not merely to equal
    // ones.
    EXPECT_EQ(first->parsedTiers, second->parsedTiers);
    std::vector<int> tierOrder;
    for (const auto& w : weapons.weapons) {
      // Collects the tier's weapons in table order, so moving a row in the table can break the
      // tutorial even when no value changes.
      if (w->parsedTiers == first->parsedTiers) tierOrder.push_back(w->weaponId);
    }
    ASSERT_GE(tierOrder.size(), 2u);
    EXPECT_EQ(tierOrder[1], 1) << "weapon 1 is second in its tier";
    // The first level row holds the purchase price as well as the first upgrades.
    const auto& buy = *second->weaponLevels.front();
    EXPECT_LE(second->MinimumStageLvl(), 1);
    EXPECT_EQ(buy.costCurrency, CurrencyType::Soft);
    EXPECT_LE(buy.costAmount, 250);
    // Weapon 1 must be affordable from the starting Soft alone, before any stage reward.
    EXPECT_LE(buy.costAmount, constants.startSoft);
    // The next lines read the first upgrade. Its position matters: FireRate must come first, not
    // just be present.
    ASSERT_FALSE(buy.upgrades.empty());
    EXPECT_EQ(buy.upgrades.front()->parsedSingleStat->weaponStatType, Stat::FireRate);
    EXPECT_EQ(buy.upgrades.front()->costCurrency, CurrencyType::Wood);
    EXPECT_EQ(buy.upgrades.front()->costAmount, 1);
    // Either source is enough: a start with 0 Wood passes if stage 1 rewards 1.
    EXPECT_GE(constants.startWood + Reward(mains[0]->missionRewards, CurrencyType::Wood), 1)
        << "the first upgrade's Wood comes from the start or the first stage";
    // These are indexes, so they mean stages 1 and 2.
    for (int stage : {0, 1}) {
      const auto& main = *mains[static_cast<std::size_t>(stage)];
      EXPECT_NE(main.parsedMissionGoal.missionGoal, MissionGoal::Bomb) << "stage " << main.lvl;
      // Each stage is compared with the starting fuel on its own, not with what the other stage
      // leaves over.
      EXPECT_LE(main.fuelCost, constants.fuelStartValue) << "stage " << main.lvl;
      auto row = SpawnRow(main.lvl);
      ASSERT_NE(row, nullptr);
      EXPECT_LE(row->enemyStartSpawnSettings->AmountFor(main.parsedMissionGoal.missionGoal), 6)
          << "stage " << main.lvl << " is short";
    }
    const auto& prizes = ContentTutorial::Instance();
    EXPECT_FALSE(prizes.prizeAmounts.empty());
    EXPECT_EQ(prizes.prizeAmounts.size(), prizes.prizeItems.size());
  }

  {
    SCOPED_TRACE("enemies");
    ASSERT_NE(ContentEnemies::Instance().Find("zombie_7"), nullptr);
    bool nest = false;
    for (const auto& enemy : ContentEnemies::Instance().enemies) {
      // Remembers whether at least one enemy in the table has the Nest attack type, which is
      // required after the loop.
      nest |= enemy->enemyAttackType == EnemyAttackType::Nest;
      // An enemy must be able to see at least as far as it can attack.
      EXPECT_LE(enemy->attackRange, enemy->sightRange) << enemy->id;
      EXPECT_GT(enemy->patrolRange, 3) << enemy->id;
      EXPECT_GT(enemy->hp, 0) << enemy->id;
    }
    EXPECT_TRUE(nest);
    for (const char* kind : {"zombie_1", "zombie_2", "zombie_3", "zombie_4", "zombie_5", "nest_1"}) {
      EXPECT_NE(ContentEnemies::Instance().Find(kind), nullptr) << kind;
    }
    for (const auto& row : Spawn::Instance().enemySpawns) {
      for (const auto* chances : {&row->enemyTypes.mainSpawnChances, &row->enemyTypes.sideSpawnChances}) {
        // HasMelee passes over null kinds without complaint, so a null entry in a spawn row comes
        // to light here.
        for (const auto& kind : chances->enemies) EXPECT_NE(kind, nullptr) << "spawn row " << row->lvl;
        EXPECT_FALSE(chances->enemies.empty()) << "spawn row " << row->lvl;
      }
    }
  }

  {
    SCOPED_TRACE("economy");
    // The refill time is in minutes and must divide 60: 5 gives 12 units an hour, while 7 leaves a
    // remainder of 4 and fails.
    EXPECT_EQ(60 % constants.fuelRefillTime, 0) << "fuel refills in whole units an hour";
    const auto& slots = Content::Shop::ContentShopResources::Instance().dataResources;
    bool free = false, paid = false;
    for (const auto& slot : slots) {
      EXPECT_FALSE(slot->resources.empty()) << "slot " << slot->id;
      // A free cooldown above zero marks a slot as free. The rest count as paid, and the shop
      // needs at least one of both.
      if (slot->freeCooldown > 0) {
        free = true;
      } else {
        paid = true;
        EXPECT_GE(slot->refreshCooldown, 1) << "a paid slot rerolls after an hour at least";
      }
    }
    EXPECT_TRUE(free && paid);
    std::set<std::string> categories;
    for (const auto& pack : Content::Shop::ContentPurchase::Instance().dataPurchase) {
      categories.insert(pack->category);
      EXPECT_GT(pack->cost, 0) << pack->id;
      EXPECT_FALSE(pack->bundleId.empty()) << pack->id;
      // Packs of the category "hard" are exempt from having a duration.
      if (pack->category != "hard") {
        EXPECT_GT(pack->duration, 0) << pack->id;
      }
    }
    // Set equality works both ways: a missing category fails, and so does a new one that isn't
    // listed here.
    EXPECT_EQ(categories, (std::set<std::string>{"hard", "weapon", "resource", "weapon_up"}));
    EXPECT_FALSE(Content::Shop::ContentShop::Instance().dataTrades.empty());

    // Difficulty and income rise together over the stages.
    for (std::size_t i = 1; i + 1 < mains.size(); ++i) {
      auto before = SpawnRow(mains[i - 1]->lvl), now = SpawnRow(mains[i]->lvl);
      EXPECT_GE(now->enemyStartSpawnSettings->findAmount, before->enemyStartSpawnSettings->findAmount);
      // The spawn period may stay level or shrink, and the start amount may stay level or grow.
      // The Soft reward below must rise strictly with each stage.
      EXPECT_LE(Period(*now->enemyRuntimeSpawnSettings, MissionGoal::Find),
                Period(*before->enemyRuntimeSpawnSettings, MissionGoal::Find));
      EXPECT_GT(Reward(mains[i]->missionRewards, CurrencyType::Soft),
                Reward(mains[i - 1]->missionRewards, CurrencyType::Soft));
    }
    // Without paying: the Soft of the stages alone buys every weapon by the stage it opens at.
    int soft = constants.startSoft;
    std::map<int, int> priceByStage;
    for (const auto& weapon : weapons.weapons) {
      // Weapons that open at the same stage add up. Only the first level row's price counts, not
      // later levels or upgrades.
      priceByStage[weapon->MinimumStageLvl()] += weapon->weaponLevels.front()->costAmount;
    }
    int spent = 0;
    for (const auto& main : mains) {
      // The sum is cumulative, and a stage that opens no weapon adds 0.
      spent += priceByStage[main->lvl];
      // The budget is the starting Soft, the rewards of earlier stages and an allowance of twice
      // startSoft per stage. With a startSoft of 300, stage 3 has 300 plus the rewards of stages 1
      // and 2 plus 1800.
      EXPECT_LE(spent, soft + 2 * constants.startSoft * main->lvl)
          << "by stage " << main->lvl << " the weapons cost more than stages and a couple of sides give";
      // Added after the check, because a stage's own reward is not yet earned when its weapons
      // open.
      soft += Reward(main->missionRewards, CurrencyType::Soft);
    }
  }
}
