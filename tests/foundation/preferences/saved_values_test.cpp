/*
 * Covers the path of a saved setting: typed values write to the preferences back-end at once, and
 * a buffered event flushes that back-end a frame later, however many writes there were. An
 * in-memory back-end lets the tests plant raw stored data and count the flushes. The later tests
 * take the parts separately, first the preferences without that back-end, then the buffered event
 * with its scheduling, rescheduling and failures.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "foundation/events/buffered_event.h"
#include "foundation/foundation_test.h"
#include "foundation/preferences/prefs_manager.h"
#include "foundation/preferences/saving_value.h"
#include "foundation/singletons/persistent_anchor.h"

using State::Core::Save::IPrefsHandler;
using State::Core::Save::PrefsManager;
using Utility::General::BufferedEvent;
using Utility::General::PersistentAnchor;
using Utility::General::SavingValue;

namespace {

// A back-end in memory that counts its flushes.
class CountingPrefs : public IPrefsHandler {
 public:
  void SetInt(const std::string& key, int value) override { ints[key] = value; }
  int GetInt(const std::string& key, int defaultValue) override {
    // Looks the key up before indexing, because operator[] would insert a missing key and HasKey
    // would then report it as stored.
    return ints.count(key) ? ints[key] : defaultValue;
  }
  int GetInt(const std::string& key) override { return GetInt(key, 0); }
  void SetFloat(const std::string& key, float value) override { floats[key] = value; }
  float GetFloat(const std::string& key, float defaultValue) override {
    return floats.count(key) ? floats[key] : defaultValue;
  }
  float GetFloat(const std::string& key) override { return GetFloat(key, 0); }
  void SetString(const std::string& key, const std::string& value) override { texts[key] = value; }
  std::string GetString(const std::string& key, const std::string& defaultValue) override {
    return texts.count(key) ? texts[key] : defaultValue;
  }
  std::string GetString(const std::string& key) override { return GetString(key, ""); }
  bool HasKey(const std::string& key) override {
    // Each type has its own map, so one key may be present in several; DeleteKey has to erase it
    // from all three.
    return ints.count(key) || floats.count(key) || texts.count(key);
  }
  void DeleteKey(const std::string& key) override {
    ints.erase(key);
    floats.erase(key);
    texts.erase(key);
  }
  void DeleteAll() override {
    ints.clear();
    floats.clear();
    texts.clear();
  }
  // Only counts: the values are already in the maps when they are set, so a test can tell writing
  // from flushing.
  void Save() override { ++saves; }

  std::map<std::string, int> ints;
  std::map<std::string, float> floats;
  std::map<std::string, std::string> texts;
  int saves = 0;
};

class SavedValueTest : public FoundationTest {
 protected:
  // The fixture keeps its own shared pointer, so it sees the same maps that PrefsManager writes
  // to.
  void SetUp() override { PrefsManager::RegisterHandler(prefs); }
  std::shared_ptr<CountingPrefs> prefs = std::make_shared<CountingPrefs>();
};

}  // namespace

TEST_F(SavedValueTest, ASavedBoolIsTrueOnlyForTheStoredTextOne) {
  SavingValue::Bool music("Music", true);
  EXPECT_TRUE(music) << "the default holds while nothing is stored";
  for (auto [stored, expected] : std::vector<std::pair<std::string, bool>>{
           {"1", true}, {"0", false}, {"true", false}, {"", false}, {"11", false}}) {
    // The saved value reads the store each time it is asked, so a change made behind its back
    // shows at once. A stored empty text counts as stored and gives false, not the default true.
    prefs->texts["Music"] = stored;
    EXPECT_EQ(music.Value(), expected) << "stored \"" << stored << "\"";
  }
  music.SetValue(true);
  EXPECT_EQ(prefs->texts["Music"], "1");
  music.SetValue(false);
  EXPECT_EQ(prefs->texts["Music"], "0");
  EXPECT_FALSE(SavingValue::Bool("Other", false));
}

TEST_F(SavedValueTest, ASavedIntOrTextIsTrueWhenPositiveOrNotEmpty) {
  SavingValue::Int kills("Kills", 3);
  EXPECT_EQ(static_cast<int>(kills), 3);
  EXPECT_TRUE(static_cast<bool>(kills));
  for (int stored : {0, -2}) {
    // Both numbers replace the default of 3; zero and negative values count as false.
    prefs->ints["Kills"] = stored;
    EXPECT_FALSE(static_cast<bool>(kills)) << stored;
  }
  SavingValue::String name("Name", "");
  EXPECT_FALSE(static_cast<bool>(name));
  prefs->texts["Name"] = "Ana";
  EXPECT_TRUE(static_cast<bool>(name));
  EXPECT_EQ(static_cast<std::string>(name), "Ana");
}

TEST_F(SavedValueTest, WritesInOneFrameGoToTheStoreAtOnceAndFlushItOnceAtTheNextFrame) {
  // These are temporaries, gone by the end of each line. The pending flush survives them because
  // it belongs to a node under the persistent anchor, which all three share.
  SavingValue::Int("A", 0).SetValue(1);
  SavingValue::String("B", "").SetValue("two");
  SavingValue::Bool("C", false).SetValue(true);
  EXPECT_EQ(prefs->ints["A"], 1);
  EXPECT_EQ(prefs->texts["B"], "two");
  EXPECT_EQ(prefs->texts["C"], "1");
  EXPECT_EQ(prefs->saves, 0);
  Engine::Node* node = PersistentAnchor::Get().Find("SavingValue");
  ASSERT_NE(node, nullptr);
  EXPECT_NE(node->GetComponent<BufferedEvent>(), nullptr);

  app->Step(1.0 / 60);
  EXPECT_EQ(prefs->saves, 1);
  app->RunFrames(3);
  // Further frames without a new write do not flush again.
  EXPECT_EQ(prefs->saves, 1);
  EXPECT_EQ(CountLines("[BufferedEvent:SavingValue]: Invoking event"), 1);

  // The event can be scheduled again after it has fired, and the same node is reused.
  SavingValue::Int("A", 0).SetValue(2);
  app->Step(1.0 / 60);
  EXPECT_EQ(prefs->saves, 2);
  EXPECT_EQ(PersistentAnchor::Get().ChildCount(), 2u) << "one flush node, and the logger registry";
}

TEST_F(SavedValueTest, ASavedTimestampKeepsTheDateToTheSecondInTheInvariantForm) {
  std::tm local{};
  // Years count from 1900 and months from 0, so month 2 is March.
  local.tm_year = 2026 - 1900;
  local.tm_mon = 2;
  local.tm_mday = 7;
  local.tm_hour = 14;
  local.tm_min = 5;
  local.tm_sec = 9;
  // A negative value lets mktime work out whether daylight saving time applies.
  local.tm_isdst = -1;
  // The extra 700 ms must disappear in the stored text: 14:05:09.7 is saved as 14:05:09 and is not
  // rounded up to :10.
  auto moment = std::chrono::system_clock::from_time_t(std::mktime(&local)) + std::chrono::milliseconds(700);

  SavingValue::Timestamp offer("OfferEnd", std::chrono::system_clock::from_time_t(0));
  offer.SetValue(moment);
  EXPECT_EQ(prefs->texts["OfferEnd"], "03/07/2026 14:05:09");
  EXPECT_EQ(offer.Value(), std::chrono::time_point_cast<std::chrono::seconds>(moment));

  // In turn: a different layout, a month of 13, a missing time and a stray last character.
  // Unreadable text throws and does not fall back to the default.
  for (const char* bad :
       {"2026-03-07 14:05:09", "13/07/2026 14:05:09", "03/07/2026", "03/07/2026 14:05:09x"}) {
    prefs->texts["OfferEnd"] = bad;
    EXPECT_THROW(offer.Value(), std::runtime_error) << bad;
  }
}

TEST_F(SavedValueTest, TheRegisteredBackEndTakesEveryCall) {
  PrefsManager::SetFloat("MusicVolume", 0.25f);
  EXPECT_EQ(prefs->floats["MusicVolume"], 0.25f);
  EXPECT_EQ(PrefsManager::GetFloat("MusicVolume", 1), 0.25f);
  // A direct Save reaches the back-end immediately, without waiting for the buffered event.
  PrefsManager::Save();
  EXPECT_EQ(prefs->saves, 1);
}

// Registers no back-end of its own, so these calls go to the store that is in place under
// FoundationTest.
class PreferencesTest : public FoundationTest {};

TEST_F(PreferencesTest, MissingPreferencesReadAsZeroOrEmptyAndAMismatchAsTheDefault) {
  EXPECT_EQ(PrefsManager::GetString("missing"), "");
  EXPECT_EQ(PrefsManager::GetInt("missing"), 0);
  EXPECT_EQ(PrefsManager::GetFloat("missing"), 0.0f);
  EXPECT_EQ(PrefsManager::GetInt("missing", 4), 4);
  PrefsManager::SetString("savestate", "{}");
  // The key holds text, so reading it as an int gives the default of 9 and leaves the stored text
  // in place.
  EXPECT_EQ(PrefsManager::GetInt("savestate", 9), 9);
  EXPECT_TRUE(PrefsManager::HasKey("savestate"));
  PrefsManager::DeleteKey("savestate");
  EXPECT_FALSE(PrefsManager::HasKey("savestate"));
  PrefsManager::SetInt("a", 1);
  PrefsManager::SetFloat("b", 2);
  PrefsManager::DeleteAll();
  EXPECT_FALSE(PrefsManager::HasKey("a"));
  EXPECT_FALSE(PrefsManager::HasKey("b"));
}

namespace {

class BufferedEventTest : public FoundationTest {
 protected:
  // Initialised from app, so the base fixture must have built the application in its constructor,
  // before SetUp runs.
  Engine::Node& parent = app->GetWorld().CreateScene("Menu").CreateRoot("Shop");
};

}  // namespace

TEST_F(BufferedEventTest, ManyRequestsInOneFrameGiveOneCallAtTheNextFrame) {
  int calls = 0;
  BufferedEvent& event = BufferedEvent::Create(parent, "EventShopChanged", [&] { ++calls; });
  EXPECT_EQ(event.GetNode().GetName(), "EventShopChanged");
  EXPECT_FALSE(event.IsScheduled());
  app->Step(1.0 / 60);
  EXPECT_EQ(calls, 0) << "a new event is idle";
  // Requests do not add up: five of them before the next frame leave one call pending.
  for (int i = 0; i < 5; ++i) event.ScheduleCall();
  EXPECT_EQ(calls, 0);
  app->RunFrames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(CountLines("[BufferedEvent:EventShopChanged]: Invoking event"), 1);
}

TEST_F(BufferedEventTest, ARequestMadeWhileTheCallbackRunsFiresOnTheNextFrame) {
  std::vector<uint64_t> frames;
  // Declared ahead of the event so that the callback can reach the event it belongs to; it is
  // assigned before the first call can happen.
  Engine::Ref<BufferedEvent> event;
  event = BufferedEvent::Create(parent, "CurrencyHardAmountChanged", [&] {
    frames.push_back(app->GetTime().FrameCount());
    // Only the first call asks again, otherwise the event would fire in each frame. The new
    // request must survive the end of the running call and must not fire within the same frame,
    // hence frames 1 and 2.
    if (frames.size() == 1) event->ScheduleCall();
  });
  event->ScheduleCall();
  app->RunFrames(4);
  EXPECT_EQ(frames, (std::vector<uint64_t>{1, 2}));
  EXPECT_FALSE(event->IsScheduled());
}

TEST_F(BufferedEventTest, AnEventWithoutCallbackOnlyLogsAndAFailingCallbackIsNotRetried) {
  // A missing callback is allowed: the event still logs its line and goes idle.
  BufferedEvent& empty = BufferedEvent::Create(parent, "Empty", nullptr);
  empty.ScheduleCall();
  int calls = 0;
  BufferedEvent& failing = BufferedEvent::Create(parent, "Failing", [&] {
    ++calls;
    throw std::runtime_error("handler broke");
  });
  // The request is used up even though the callback throws, so three frames give one call and the
  // error ends up in the log.
  failing.ScheduleCall();
  app->RunFrames(3);
  EXPECT_EQ(CountLines("[BufferedEvent:Empty]: Invoking event"), 1);
  EXPECT_FALSE(empty.IsScheduled());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.Contains("handler broke"));
  EXPECT_FALSE(failing.IsScheduled());
}
