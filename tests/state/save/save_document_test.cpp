/*
 * Checks the text form of the save document from both ends: what a new game writes, what a stored
 * text turns into when the game starts from it, and what happens to a text that cannot be read or
 * that refers to things the content lacks. A test plants its text under the `savestate` preference
 * before the managers start, lets the fixture run the start-up, then looks at the live document,
 * the managers, the log and the files in the data folder. The date test needs no application but
 * changes the time zone of the whole process, which a guard object puts back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>

#include <nlohmann/json.hpp>

#include "foundation/preferences/prefs_manager.h"
#include "state/save/save_dates.h"
#include "state/save/save_handler_prefs.h"
#include "state/save/state_fixture.h"

using namespace StateTesting;
using State::Core::Save::SaveState;
namespace SaveDates = State::Core::Save::SaveDates;

namespace {

// Takes `ordered_json` because it keeps the keys as they stood in the text; plain `nlohmann::json`
// sorts them, and the order checks would then prove nothing.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Every record of the document with each of its fields, as another copy of the game wrote it.
const char* kHandWritten =
    R"({"currencyState":{"hard":{"type":0,"amount":7},"soft":{"type":1,"amount":1200},)"
    R"("wood":{"type":2,"amount":3},"metal":{"type":3,"amount":9},"glass":{"type":4,"amount":0},)"
    R"("plastic":{"type":5,"amount":1},"fuel":{"type":6,"amount":30,"production":{"hourly":12,)"
    R"("limitMin":0,"limitMax":30,"partial":0.5,"lastRefresh":"12/31/2025 23:30:00"}}},)"
    R"("weaponState":{"equippedWeaponId":1,"weapons":[{"bought":true,"level":0,"id":0,"tier":1,)"
    R"("boughtUpgrades":[{"weaponStatType":0,"statValue":10.5}]},{"bought":true,"level":2,"id":1,"tier":2,)"
    R"("boughtUpgrades":[]}]},)"
    R"("missionsState":{"isSet":true,"currentStageLevel":3,"lastPlayerPin":4,"lastPlayedMissionId":2,)"
    R"("lastPlayerMissionType":1,"mainMission":{"missionType":0,"pinId":4,"missionId":3,"pinRotation":-7.5,)"
    R"("goalAmount":12,"missionGoals":{"missionGoal":2,"goalAmount":[10,12]},)"
    R"("missionRewards":{"prizeAmounts":[100,2],"prizeItems":[1,0]}},"sideMissions":[{"missionType":1,)"
    R"("pinId":2,"missionId":101,"pinRotation":3.25,"goalAmount":1,"missionGoals":{"missionGoal":0,)"
    R"("goalAmount":[]},"missionRewards":{"prizeAmounts":[40,3],"prizeItems":[1,4]}}],)"
    R"("occupiedPinsPos":[4,2],"allPins":[1,2,3,4,5,6,7]},)"
    R"("shopState":{"resources":[{"id":"1","from":"01/01/2026 08:00:00","until":"01/01/2026 14:00:00",)"
    R"("currentResource":3}],"purchases":[{"id":"pack_small","bought":2}],"offers":[{"id":"offer_rifle",)"
    R"("from":"01/01/1970 00:00:00","until":"01/01/1970 00:00:00"}],"freeHard":{"from":"01/01/1970 00:00:00",)"
    R"("until":"01/01/1970 00:00:00","counter":1},"nonSpecialOffers":[]},)"
    R"("settingState":{"lookSensitivityModifier":420.0},"tutorialState":{"phase":3,"finished":false},)"
    R"("privacyPolicyAccepted":true,"raterShown":false})";

/// The process's zone, set for a test and put back after it.
class ZoneGuard {
 public:
  // The old value is copied before `Set` runs, since the pointer from `getenv` may stop being
  // valid once the environment changes.
  explicit ZoneGuard(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous = old;
    Set(zone);
  }
  // With no `previous`, null is passed and TZ is removed again, which differs from leaving it as
  // an empty string.
  ~ZoneGuard() { Set(previous ? previous->c_str() : nullptr); }
  static void Set(const char* zone) {
    if (zone) {
      setenv("TZ", zone, 1);
    } else {
      unsetenv("TZ");
    }
    // Makes the C library take up the new TZ now; some of its local time functions need not reread
    // the variable by themselves.
    tzset();
  }

 private:
  std::optional<std::string> previous;
};

}  // namespace

class SaveDocument : public StateFixture {};

TEST_F(SaveDocument, FirstStartWritesEveryRecordWithItsKeysInOrder) {
  Start();
  // The first request came during ManagerInit; nothing is written before 2 s of real time have passed.
  Play(1.5);
  EXPECT_EQ(StoredDocument(), "");
  Play(1.0);
  std::string text = StoredDocument();
  ASSERT_FALSE(text.empty());
  auto json = nlohmann::ordered_json::parse(text);
  // Every record in the document's order; the missions and the shop add theirs when their managers run.
  const std::vector<std::string> order = {
      "currencyState", "weaponState",   "missionsState",         "shopState",
      "settingState",  "tutorialState", "privacyPolicyAccepted", "raterShown"};
  std::vector<std::string> expected;
  // Absent records are dropped from the expectation, but a swapped or unknown key still fails the
  // comparison. The records that must exist are checked one by one after it.
  for (const std::string& key : order)
    if (json.contains(key)) expected.push_back(key);
  EXPECT_EQ(Keys(json), expected);
  for (const char* key : {"currencyState", "weaponState", "settingState", "tutorialState",
                          "privacyPolicyAccepted", "raterShown"})
    EXPECT_TRUE(json.contains(key)) << key;
  EXPECT_EQ(json["privacyPolicyAccepted"], false);
  EXPECT_EQ(json["raterShown"], false);
  EXPECT_EQ(Keys(json["currencyState"]),
            (std::vector<std::string>{"hard", "soft", "wood", "metal", "glass", "plastic", "fuel"}));
  int type = 0;
  for (const auto& [key, currency] : json["currencyState"].items()) {
    // The stored number of a currency equals its place in the record, from hard at 0 to fuel at 6.
    EXPECT_EQ(currency["type"], type++) << key;
    EXPECT_EQ(currency.contains("production"), key == "fuel") << key;
  }
  EXPECT_EQ(json["currencyState"]["soft"]["amount"], 300);
  const auto& production = json["currencyState"]["fuel"]["production"];
  EXPECT_EQ(Keys(production),
            (std::vector<std::string>{"hourly", "limitMin", "limitMax", "partial", "lastRefresh"}));
  // One unit per 5 minutes in the test content gives 60 / 5 = 12 units an hour.
  EXPECT_EQ(production["hourly"], 12);
  EXPECT_EQ(production["limitMax"], 30);
  // Exact equality holds because `now` stands still until a test moves it, however many frames
  // have run.
  EXPECT_EQ(production["lastRefresh"], SaveDates::ToText(now));
  EXPECT_TRUE(std::regex_match(production["lastRefresh"].get<std::string>(),
                               std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")));
  EXPECT_EQ(Keys(json["weaponState"]), (std::vector<std::string>{"equippedWeaponId", "weapons"}));
  const auto& first = json["weaponState"]["weapons"][0];
  EXPECT_EQ(Keys(first), (std::vector<std::string>{"bought", "level", "id", "tier", "boughtUpgrades"}));
  // The starter's free upgrade is already listed in a new game. For stat 0 at level 0 its value is
  // 10 * (0 + 1) + 0 + 0.5 = 10.5.
  EXPECT_EQ(first["boughtUpgrades"][0], (nlohmann::ordered_json{{"weaponStatType", 0}, {"statValue", 10.5}}));
  EXPECT_EQ(json["settingState"], (nlohmann::ordered_json{{"lookSensitivityModifier", 350.0}}));
  EXPECT_EQ(json["tutorialState"], (nlohmann::ordered_json{{"phase", 0}, {"finished", false}}));
}

TEST_F(SaveDocument, AHandWrittenDocumentLoadsAndIsWrittenBackAsItWas) {
  SaveState state;
  // `nullopt` means the text was read; the assertion ends the test before the record pointers
  // below are followed.
  ASSERT_EQ(Engine::FromJsonText(kHandWritten, state), std::nullopt);
  EXPECT_EQ(state.currencyState->fuel->production->partial, 0.5);
  EXPECT_EQ(state.missionsState->sideMissions.at(0)->missionRewards.prizeItems.at(1), CurrencyType::Glass);
  EXPECT_EQ(state.shopState->freeHard->Until, SaveDates::Epoch());
  EXPECT_EQ(state.tutorialState->phase, State::Tutorial::TutorialPhase::WeaponUpgrade);
  // Compares the whole text, so a moved key, a lost field or a number printed in another form (420
  // for 420.0) fails.
  EXPECT_EQ(Engine::ToJsonText(state), kHandWritten);

  // And the game plays on from it.
  Start([] { State::Core::Save::PrefsManager::SetString("savestate", kHandWritten); });
  EXPECT_EQ(Currencies().Soft().Amount(), 1200);
  EXPECT_EQ(Weapons().CurrentWeapon()->Id(), 1);
  // The level 0 row alone gives 10.0 for this stat, so 10.5 shows that the stored upgrade is
  // applied.
  EXPECT_FLOAT_EQ(Weapons().Weapons()[0]->GetStatValue(Stat::Range), 10.5f);
  EXPECT_EQ(State::Tutorial::TutorialManager::Instance()->Phase(),
            State::Tutorial::TutorialPhase::WeaponUpgrade);
  for (const auto& line : log.lines) EXPECT_LT(line.level, Engine::LogLevel::Error) << line.text;
}

TEST(SaveDates, KeepTheirWallClockReadingAcrossZones) {
  std::string written;
  {
    ZoneGuard zone("Europe/Berlin");
    std::tm local{};
    // `tm` counts years from 1900 and months from 0, so month 6 is July and is written as 07.
    local.tm_year = 2026 - 1900;
    local.tm_mon = 6;
    local.tm_mday = 4;
    local.tm_hour = 21;
    local.tm_min = 5;
    local.tm_sec = 9;
    // With -1, `mktime` finds out by itself that summer time applies on this date. With 0 it would
    // take 21:05 as standard time, and the local reading would become 22:05.
    local.tm_isdst = -1;
    written = SaveDates::ToText(Clock::from_time_t(std::mktime(&local)));
  }
  EXPECT_EQ(written, "07/04/2026 21:05:09");
  ZoneGuard zone("America/New_York");
  // Read in New York, the text stands for an instant six hours later than in Berlin: the reading
  // is kept, not the moment.
  EXPECT_EQ(SaveDates::ToText(SaveDates::FromText(written)), written);
  // Unix time zero would read 12/31/1969 19:00:00 in this zone, so the epoch value has to keep its
  // own reading here.
  EXPECT_EQ(SaveDates::ToText(SaveDates::Epoch()), "01/01/1970 00:00:00");
  EXPECT_EQ(SaveDates::FromText("01/01/1970 00:00:00"), SaveDates::Epoch());
  // The month comes first, so 13/01 is out of range. The last two lack the seconds and carry a
  // stray character at the end.
  for (const char* bad : {"", "tomorrow", "13/01/2026 10:00:00", "01/01/2026 10:00", "01/01/2026 10:00:00x"})
    EXPECT_THROW(SaveDates::FromText(bad), std::invalid_argument) << bad;
}

TEST_F(SaveDocument, AnUnreadableDocumentIsKeptAsideAndANewGameStarts) {
  const std::string broken = R"({"currencyState": {"soft": {"type": 1, "amount": "lots"}})";
  Start([&] { State::Core::Save::PrefsManager::SetString("savestate", broken); });
  EXPECT_EQ(Currencies().Soft().Amount(), 300);
  ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1);
  std::vector<std::filesystem::path> kept;
  // `rfind(prefix, 0) == 0` is a starts-with test, which leaves the rest of the file name open.
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().rfind("savestate-unreadable-", 0) == 0) kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 1u);
  std::ifstream in(kept[0]);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, broken);
  EXPECT_TRUE(log.Contains(kept[0].string()));
}

TEST_F(SaveDocument, ValuesTheContentCannotServeAreRepairedAndTheRestKept) {
  SaveState state;
  ASSERT_EQ(Engine::FromJsonText(kHandWritten, state), std::nullopt);
  // The content has weapons 0 and 1 with a top level of 2, and the currencies run from 0 to 6, so
  // 99, 7, 12 and 40 refer to nothing.
  state.weaponState->equippedWeaponId = 99;
  state.weaponState->weapons[1]->level = 7;
  state.currencyState->metal->type = static_cast<CurrencyType>(12);
  state.currencyState->glass.reset();
  state.missionsState->currentStageLevel = 999;
  state.missionsState->sideMissions[0]->missionId = 12345;
  state.missionsState->mainMission->missionRewards.prizeItems[1] = static_cast<CurrencyType>(40);
  // Taken after the damage and before the start, so it is the exact text that the file set aside
  // must hold.
  std::string stored = Engine::ToJsonText(state);

  Start([&] { State::Core::Save::PrefsManager::SetString("savestate", stored); });
  SaveState& document = Document();
  EXPECT_EQ(document.weaponState->equippedWeaponId, 0);  // the first owned weapon
  // Level 7 is cut to the weapon's `maxLevel`, 2.
  EXPECT_EQ(document.weaponState->weapons[1]->level, 2);
  // The type is restored from the slot the record sits in, and its amount of 9 survives.
  EXPECT_EQ(document.currencyState->metal->type, CurrencyType::Metal);
  EXPECT_EQ(document.currencyState->metal->amount, 9);
  EXPECT_EQ(document.currencyState->glass->amount, 2);  // the start value
  EXPECT_TRUE(
      ContentMissionsMain::Instance().GetCurrentStageContent(document.missionsState->currentStageLevel));
  EXPECT_TRUE(document.missionsState->sideMissions.empty());
  // The pins were [4, 2]. Dropping the side mission frees its pin 2, while the main mission keeps
  // pin 4.
  EXPECT_EQ(document.missionsState->occupiedPinsPos, std::vector<int>{4});
  // Items and amounts pair up by index: [1, 40] with [100, 2] loses index 1 from both lists and
  // leaves 100 soft. Were only the item removed, an amount would remain without a currency.
  EXPECT_EQ(document.missionsState->mainMission->missionRewards.prizeItems,
            std::vector<CurrencyType>{CurrencyType::Soft});
  EXPECT_EQ(document.missionsState->mainMission->missionRewards.prizeAmounts, std::vector<int>{100});
  // The rest is as it was.
  EXPECT_EQ(Currencies().Soft().Amount(), 1200);
  EXPECT_TRUE(document.privacyPolicyAccepted);
  EXPECT_EQ(document.shopState->purchases[0]->bought, 2);

  // Seven values were damaged, yet one error covers the whole document.
  ASSERT_EQ(log.Count(Engine::LogLevel::Error), 1);
  bool keptFile = false;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().rfind("savestate-repaired-", 0) != 0) continue;
    std::ifstream in(entry.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    keptFile = text == stored && log.Contains(entry.path().string());
  }
  EXPECT_TRUE(keptFile);
}
