/*
 * Compares a loaded save document with the game's content and reports, or also mends, the values
 * that cannot be right. `FindProblems` and `Repair` run the same `Checker`, differing only in
 * `fix`, so a check added there serves both. `KeepAside` is separate: it writes the raw text to a
 * file and returns a phrase for the log message. Content tables that are empty are not used to
 * judge weapons in hand or main stages.
 */
#include "state/save/save_repair.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "engine/core/application.h"
#include "engine/core/enum_names.h"
#include "state/currencies/currency_manager.h"

namespace State::Core::Save::SaveRepair {

namespace {

using State::Currency::CurrencyType;

// The bounds 0 to 6 also stand in the loop of `Currencies`; the two have to change together when
// the range of currencies does.
bool IsCurrency(CurrencyType type) {
  int value = static_cast<int>(type);
  return value >= 0 && value <= 6;
}

/// Walks the document; with `fix` it repairs what it finds. Each finding is described in `found`.
class Checker {
 public:
  Checker(bool fix, std::vector<std::string>& found) : fix(fix), found(found) {}

  // Sub-records that are null are passed over, not reported or created.
  void Run(SaveState& state) {
    if (state.currencyState) Currencies(*state.currencyState);
    if (state.weaponState) Weapons(*state.weaponState);
    if (state.missionsState) Missions(*state.missionsState);
    if (state.shopState) Shop(*state.shopState);
  }

 private:
  void Currencies(CurrencyState& currencies) {
    for (int i = 0; i <= 6; ++i) {
      auto type = static_cast<CurrencyType>(i);
      std::shared_ptr<CurrencyState::Currency>& slot = *currencies.Slot(type);
      std::string name = Engine::EnumName(type);
      if (!slot) {
        found.push_back("no record of the currency " + name);
        if (fix) slot = NewCurrency(type);
      } else if (slot->type != type) {
        // The stored type is printed as a number because it may lie outside the named values.
        found.push_back(fmt::format("the currency {} has the type {}", name, static_cast<int>(slot->type)));
        if (fix) slot->type = type;
      }
    }
  }

  // Takes one record out of a freshly created currency state. The copied `shared_ptr` keeps that
  // record alive after the rest of the state is released.
  static std::shared_ptr<CurrencyState::Currency> NewCurrency(CurrencyType type) {
    return *State::Currency::CurrencyManager::CreateState()->Slot(type);
  }

  void Weapons(WeaponState& state) {
    const ContentWeapons& content = ContentWeapons::Instance();
    for (auto& record : state.weapons) {
      if (!record) continue;
      auto weapon = std::find_if(content.weapons.begin(), content.weapons.end(),
                                 [&](const auto& w) { return w && w->weaponId == record->id; });
      if (weapon == content.weapons.end()) continue;  // a weapon no longer sold: ignored, kept
      int rows = static_cast<int>((*weapon)->weaponLevels.size());
      // Levels count from 0, so with 5 rows the valid ones are 0 to 4: level 7 becomes 4 and level
      // -2 becomes 0. A weapon without rows is left alone, as the clamp would have no valid upper
      // bound.
      if (rows > 0 && (record->level < 0 || record->level >= rows)) {
        found.push_back(fmt::format("the weapon {} is at level {} of {}", record->id, record->level, rows));
        if (fix) record->level = std::clamp(record->level, 0, rows - 1);
      }
      auto& upgrades = record->boughtUpgrades;
      // An empty entry gets the type -1 and so counts as bad, like a type above 4. All bad entries
      // of a weapon make one finding and are removed together.
      auto bad = [](const auto& upgrade) {
        int type = upgrade ? static_cast<int>(upgrade->weaponStatType) : -1;
        return type < 0 || type > 4;
      };
      if (std::any_of(upgrades.begin(), upgrades.end(), bad)) {
        found.push_back(
            fmt::format("the weapon {} has an upgrade of a stat that does not exist", record->id));
        if (fix) std::erase_if(upgrades, bad);
      }
    }
    auto known = [&](int id) {
      return std::any_of(content.weapons.begin(), content.weapons.end(),
                         [&](const auto& w) { return w && w->weaponId == id; });
    };
    // Without any weapon content nothing can be judged, and `front()` below needs at least one
    // entry.
    if (!content.weapons.empty() && !known(state.equippedWeaponId)) {
      found.push_back(fmt::format("the equipped weapon {} does not exist", state.equippedWeaponId));
      if (fix) {
        // The first owned weapon the content has, else its first weapon.
        int id = content.weapons.front()->weaponId;
        for (const auto& record : state.weapons) {
          if (record && record->bought && known(record->id)) {
            id = record->id;
            break;
          }
        }
        state.equippedWeaponId = id;
      }
    }
  }

  // `prizeItems` and `prizeAmounts` belong together by index, so both lose the same position.
  // Items 0, 9, 3 with amounts 100, 5, 20 become 0, 3 with 100, 20. The second erase is guarded
  // because the list of amounts may be shorter.
  void Rewards(ContentMissionsMain::MissionRewards& rewards, const std::string& which) {
    auto& items = rewards.prizeItems;
    for (size_t i = 0; i < items.size();) {
      if (IsCurrency(items[i])) {
        ++i;
        continue;
      }
      found.push_back(
          fmt::format("{} rewards the currency {}, which does not exist", which, static_cast<int>(items[i])));
      if (!fix) {
        ++i;
        continue;
      }
      // The next item moves into position `i`, so the index stays where it is after an erase.
      items.erase(items.begin() + static_cast<long>(i));
      if (i < rewards.prizeAmounts.size())
        rewards.prizeAmounts.erase(rewards.prizeAmounts.begin() + static_cast<long>(i));
    }
  }

  void Missions(MissionsState& state) {
    const ContentMissionsMain& main = ContentMissionsMain::Instance();
    const ContentMissionsSide& side = ContentMissionsSide::Instance();
    // The stage is mended before the main mission, which takes over `currentStageLevel` when its
    // own stage does not exist.
    if (!main.parsedMainMissions.empty() && !main.GetCurrentStageContent(state.currentStageLevel)) {
      found.push_back(fmt::format("the stage {} does not exist", state.currentStageLevel));
      if (fix) state.currentStageLevel = NearestStage(main, state.currentStageLevel);
    }
    if (state.mainMission) {
      if (!main.parsedMainMissions.empty() && !main.GetCurrentStageContent(state.mainMission->missionId)) {
        found.push_back(fmt::format("the main mission is of the stage {}, which does not exist",
                                    state.mainMission->missionId));
        if (fix) state.mainMission->missionId = state.currentStageLevel;
      }
      Rewards(state.mainMission->missionRewards, "the main mission");
    }
    for (size_t i = 0; i < state.sideMissions.size();) {
      auto& mission = state.sideMissions[i];
      if (!mission) {
        ++i;
        continue;
      }
      // Rewards are examined only for a side mission that stays; one without content is removed
      // whole.
      if (side.LoadMissionSideContent(mission->missionId)) {
        Rewards(mission->missionRewards, fmt::format("the side mission {}", mission->missionId));
        ++i;
        continue;
      }
      found.push_back(fmt::format("the side mission {} does not exist", mission->missionId));
      if (!fix) {
        ++i;
        continue;
      }
      // Its pin becomes free again.
      auto pin = std::find(state.occupiedPinsPos.begin(), state.occupiedPinsPos.end(), mission->pinId);
      if (pin != state.occupiedPinsPos.end()) state.occupiedPinsPos.erase(pin);
      state.sideMissions.erase(state.sideMissions.begin() + static_cast<long>(i));
    }
  }

  // Finds the stage with the smallest distance. With stages 1 to 10, a stored 14 becomes 10. On a
  // tie the row listed first wins, because only a smaller distance replaces it. The distance -1
  // means that no row was taken yet.
  static int NearestStage(const ContentMissionsMain& main, int stage) {
    int best = 0;
    int bestDistance = -1;
    for (const auto& row : main.parsedMainMissions) {
      if (!row) continue;
      int distance = std::abs(row->lvl - stage);
      if (bestDistance < 0 || distance < bestDistance) {
        best = row->lvl;
        bestDistance = distance;
      }
    }
    return best;
  }

  void Shop(ShopState& state) {
    for (auto& resource : state.resources) {
      if (resource && !IsCurrency(resource->currentResource)) {
        found.push_back(fmt::format("the resource slot {} offers the currency {}, which does not exist",
                                    resource->id, static_cast<int>(resource->currentResource)));
        if (fix) resource->currentResource = CurrencyType::Hard;  // the value of a new slot
      }
    }
  }

  bool fix;
  std::vector<std::string>& found;
};

}  // namespace

// The document is not const because the walk is shared with `Repair`; with `fix` false it is left
// unchanged.
std::vector<std::string> FindProblems(SaveState& state) {
  std::vector<std::string> found;
  Checker(false, found).Run(state);
  return found;
}

void Repair(SaveState& state) {
  // The checker needs a list to write to; the findings are dropped here, since the loader has
  // already logged those of `FindProblems`.
  std::vector<std::string> found;
  Checker(true, found).Run(state);
}

// Does not report failure separately: the returned phrase says either where the text is or that it
// could not be kept, and it fits into the middle of a sentence.
std::string KeepAside(std::string_view text, std::string_view why) {
  std::filesystem::path folder;
  if (Engine::Application::IsRunning()) folder = Engine::Application::Current().Options().dataDir;
  if (folder.empty()) return "its text could not be kept (the game has no data folder)";
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::string stem = fmt::format("savestate-{}-{:04}{:02}{:02}-{:02}{:02}{:02}", why, local.tm_year + 1900,
                                 local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  std::error_code ec;
  // The overload with `ec` does not throw. If the folder cannot be made, opening the file fails
  // and the check of `out` at the end reports it.
  std::filesystem::create_directories(folder, ec);
  std::filesystem::path path = folder / (stem + ".json");
  // The name is exact to the second, so a second text kept within the same second gets "-2", the
  // next "-3", and no earlier file is overwritten.
  for (int n = 2; std::filesystem::exists(path, ec); ++n) path = folder / fmt::format("{}-{}.json", stem, n);
  // Binary mode keeps the bytes as they were stored, without newline translation.
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closed before the test, because buffered bytes may fail to be written only at this point.
  out.close();
  if (!out) return "its text could not be kept in " + path.string();
  return "its text is kept in " + path.string();
}

}  // namespace State::Core::Save::SaveRepair
