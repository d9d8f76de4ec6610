/*
 * Runs the start-up's remote step against scripted and local services and checks the switches that
 * the game reads. The steps are the check, setting the defaults, fetching and activating; only
 * after all of them is the status Ready and are the service's values used. A failure or a hang in
 * one of them sets the status to Failed, leaves the defaults in force and lets the start-up
 * complete. ScriptedRemote causes the trouble at a chosen step, and StartWith registers the
 * service as part of the launch.
 */
#include <gtest/gtest.h>

#include <map>

#include "services/remote_config/local_remote_config.h"
#include "state/remote/remote_config.h"
#include "state/save/state_fixture.h"

using namespace StateTesting;
using External::Analytics::AnalyticsManager;
using External::Analytics::RemoteConfig;
using Status = AnalyticsManager::ServiceStatus;

namespace {

enum class Step { Check, SetDefaults, Fetch, Activate };
// Unavailable has an effect only together with Step::Check; at another step the service would
// answer normally.
enum class Trouble { None, Hangs, Fails, Unavailable };

/// A remote service whose chosen step never answers, fails, or (the check) says it cannot run.
class ScriptedRemote : public Services::IRemoteConfigService {
 public:
  ScriptedRemote(Step step, Trouble trouble, std::map<std::string, std::string> values)
      : step(step), trouble(trouble), values(std::move(values)) {}

  Engine::Task<Services::DependencyStatus> CheckAndFixDependencies() override {
    if (step == Step::Check && trouble == Trouble::Unavailable)
      return Done(Services::DependencyStatus::Unavailable);
    return Answer(Step::Check, Services::DependencyStatus::Available);
  }
  Engine::Task<> SetDefaults(const std::map<std::string, std::string>& defaults) override {
    // Stored before the answer, so GetValue has its fallback even if this step then hangs or
    // fails.
    receivedDefaults = defaults;
    return AnswerVoid(Step::SetDefaults);
  }
  Engine::Task<> Fetch() override { return AnswerVoid(Step::Fetch); }
  Engine::Task<> Activate() override {
    // Takes effect even when this step hangs or fails. The service then already returns the remote
    // values, so a test that still sees defaults proves that the manager holds them back.
    active = values;
    return AnswerVoid(Step::Activate);
  }
  std::string GetValue(const std::string& key) const override {
    auto found = active.find(key);
    // A key found in neither map makes at() throw std::out_of_range.
    return found == active.end() ? receivedDefaults.at(key) : found->second;
  }
  std::map<std::string, std::string> receivedDefaults;

 private:
  template <class T>
  static Engine::Task<T> Done(T value) {
    // The result is set before the task is handed out, so the caller receives one that is already
    // complete.
    Engine::TaskSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
  }
  template <class T>
  Engine::Task<T> Answer(Step at, T value) {
    // The source is a member, so the unanswered task keeps a living source for as long as the
    // service exists.
    if (at == step && trouble == Trouble::Hangs) return hanging.GetTask();
    // Throws straight from the call, before a task exists, while the other steps fail through
    // Failing(). The manager therefore has to cope with both kinds of failure.
    if (at == step && trouble == Trouble::Fails) throw std::runtime_error("the service failed");
    return Done(std::move(value));
  }
  Engine::Task<> AnswerVoid(Step at) {
    if (at == step && trouble == Trouble::Hangs) return hangingVoid.GetTask();
    if (at == step && trouble == Trouble::Fails) return Failing();
    return Engine::CompletedTask();
  }
  static Engine::Task<> Failing() {
    throw std::runtime_error("the service failed");
    // Never reached, but its presence makes the function a coroutine; without it the exception
    // would be thrown at the caller as in Answer.
    co_return;
  }

  Step step;
  Trouble trouble;
  std::map<std::string, std::string> values;
  std::map<std::string, std::string> active;
  Engine::TaskSource<Services::DependencyStatus> hanging;
  Engine::TaskSource<> hangingVoid;
};

class RemoteSwitches : public StateFixture {
 protected:
  void StartWith(std::shared_ptr<Services::IRemoteConfigService> remote) {
    Launch(
        [&] { AnalyticsManager::RegisterServices(remote, std::make_shared<Services::LocalRemoteConfig>()); });
  }
  bool Completed() const { return InitManager::Last() == InitPhase::Completed; }
};

// Each value differs from its default, so a test can tell which source was read. main_localization
// is left out on purpose to show the fallback for a single key.
const std::map<std::string, std::string> kRemote = {
    {"ads_on", "3"}, {"free_hard", "8;6;2"}, {"steering", "1;40;400;200"}, {"interstitial", "4"}};

}  // namespace

TEST_F(RemoteSwitches, TheDefaultsHoldUntilTheServiceIsReady) {
  // Nothing has completed the remote steps yet, hence the Waiting status.
  Bare();
  EXPECT_EQ(AnalyticsManager::Instance()->Status, Status::Waiting);
  EXPECT_EQ(RemoteConfig::AdConfig(), 0);
  EXPECT_FALSE(RemoteConfig::AdsEnabled());
  EXPECT_EQ(RemoteConfig::InterstitialCounter(), 10);
  // The default list 5;12;1 holds the amount, the cooldown and the number of ads watched in a row,
  // in that order.
  EXPECT_EQ(RemoteConfig::FreeHard(), (std::vector<int>{5, 12, 1}));
  EXPECT_TRUE(RemoteConfig::SteeringSwipe());
  EXPECT_FLOAT_EQ(RemoteConfig::SteeringSensitivityDefault(), 350.0f);
  EXPECT_THROW(AnalyticsManager::Instance()->GetRemoteValue("no_such_key"), std::out_of_range);
}

TEST_F(RemoteSwitches, AReadyServiceGivesItsValues) {
  auto remote = std::make_shared<ScriptedRemote>(Step::Check, Trouble::None, kRemote);
  StartWith(remote);
  ASSERT_TRUE(app->RunUntil([this] { return Completed(); }, 10));
  EXPECT_EQ(AnalyticsManager::Instance()->Status, Status::Ready);
  EXPECT_EQ(remote->receivedDefaults.at("steering"), "0;50;500;350");
  // The manager hands over five defaults, one more than the four keys set in kRemote.
  EXPECT_EQ(remote->receivedDefaults.size(), 5u);
  EXPECT_TRUE(RemoteConfig::AdsInterstitialEnabled());
  EXPECT_TRUE(RemoteConfig::AdsRewardedEnabled());
  EXPECT_EQ(RemoteConfig::FreeHardAmount(), 8);
  EXPECT_EQ(RemoteConfig::FreeHardCooldown(), 6);
  EXPECT_EQ(RemoteConfig::FreeHardWatchInRow(), 2);
  // The list 1;40;400;200 is read by position: 1 picks the joystick where the default 0 means
  // swipe, then come the minimum 40 and the maximum 400.
  EXPECT_TRUE(RemoteConfig::SteeringJoystick());
  EXPECT_FLOAT_EQ(RemoteConfig::SteeringSensitivityMin(), 40.0f);
  EXPECT_FLOAT_EQ(RemoteConfig::SteeringSensitivityMax(), 400.0f);
  EXPECT_EQ(RemoteConfig::MainLocalization(), 0) << "a key the service does not set keeps its default";
  EXPECT_FALSE(RemoteConfig::DebugAlwaysShowAds());
}

TEST_F(RemoteSwitches, UnusualValuesReadAsTheyStand) {
  auto remote = std::make_shared<ScriptedRemote>(
      Step::Check, Trouble::None,
      std::map<std::string, std::string>{
          {"ads_on", "5"}, {"interstitial", "often"}, {"free_hard", "9"}, {"steering", "1;20"}});
  StartWith(remote);
  ASSERT_TRUE(app->RunUntil([this] { return Completed(); }, 10));
  // The value 5 counts as ads being on, yet it selects neither interstitial nor rewarded ads.
  EXPECT_TRUE(RemoteConfig::AdsEnabled());
  EXPECT_FALSE(RemoteConfig::AdsInterstitialEnabled());
  EXPECT_FALSE(RemoteConfig::AdsRewardedEnabled());
  // Text that is not a number reads as 0, not as the default of 10.
  EXPECT_EQ(RemoteConfig::InterstitialCounter(), 0);
  // A list with too few fields takes the missing ones from the default.
  EXPECT_EQ(RemoteConfig::FreeHardAmount(), 9);
  // The service sent only "9", so 12 and 1 come from the default 5;12;1. In the same way "1;20"
  // supplies the minimum of 20 and leaves the maximum at 500.
  EXPECT_EQ(RemoteConfig::FreeHardCooldown(), 12);
  EXPECT_EQ(RemoteConfig::FreeHardWatchInRow(), 1);
  EXPECT_FLOAT_EQ(RemoteConfig::SteeringSensitivityMin(), 20.0f);
  EXPECT_FLOAT_EQ(RemoteConfig::SteeringSensitivityMax(), 500.0f);
}

TEST_F(RemoteSwitches, AServiceThatHangsOrFailsAtAnyStepLeavesTheDefaultsAndTheStartUpGoesOn) {
  const std::pair<Step, Trouble> cases[] = {
      {Step::Check, Trouble::Unavailable}, {Step::Check, Trouble::Hangs},
      {Step::Check, Trouble::Fails},       {Step::SetDefaults, Trouble::Hangs},
      {Step::SetDefaults, Trouble::Fails}, {Step::Fetch, Trouble::Hangs},
      {Step::Fetch, Trouble::Fails},       {Step::Activate, Trouble::Hangs},
      {Step::Activate, Trouble::Fails},
  };
  for (auto [step, trouble] : cases) {
    SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(step) << ", trouble "
                                    << static_cast<int>(trouble));
    // The previous case's application must be gone before the next one launches with its own
    // service.
    app.reset();
    StartWith(std::make_shared<ScriptedRemote>(step, trouble, kRemote));
    if (trouble == Trouble::Hangs) {
      // One step's limit of 5 s, and not sooner.
      app->RunFrames(45, 0.1);
      // 45 frames of 0.1 s make 4.5 s, just under the limit, so the start-up must still be waiting
      // in the remote phase.
      EXPECT_EQ(InitManager::Current(), InitPhase::Remote);
    }
    ASSERT_TRUE(app->RunUntil([this] { return Completed(); }, 100, 0.1));
    EXPECT_EQ(AnalyticsManager::Instance()->Status, Status::Failed);
    // kRemote offers 3 here and 8 for the free amount, so 0 and 5 can only be the defaults.
    EXPECT_EQ(RemoteConfig::AdConfig(), 0);
    EXPECT_EQ(RemoteConfig::FreeHardAmount(), 5);
    EXPECT_TRUE(State::Currency::CurrencyManager::Instance()->state) << "the managers ran";
  }
}

TEST_F(RemoteSwitches, TheLocalServiceServesAFileGivenAtLaunch) {
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // service reads it.
  std::ofstream(folder / "ads.json") << R"({"ads_on": "3", "interstitial": "2"})";
  StartWith(std::make_shared<Services::LocalRemoteConfig>(folder / "ads.json"));
  ASSERT_TRUE(app->RunUntil([this] { return Completed(); }, 10));
  EXPECT_EQ(AnalyticsManager::Instance()->Status, Status::Ready);
  EXPECT_TRUE(RemoteConfig::AdsRewardedEnabled());
  EXPECT_EQ(RemoteConfig::InterstitialCounter(), 2);

  // The example that ships switches both kinds of ads on.
  std::ifstream example(std::filesystem::path(CORDON_TEST_ASSET_DIR) / "examples" / "remote-config-ads.json");
  std::string text((std::istreambuf_iterator<char>(example)), std::istreambuf_iterator<char>());
  // Parses the text directly, without a launch, so this checks the example's content and format
  // alone.
  EXPECT_EQ(Services::LocalRemoteConfig::ParseValues(text).at("ads_on"), "3");
}

TEST_F(RemoteSwitches, AFileThatCannotBeReadLeavesTheDefaults) {
  // An empty file, a list instead of an object, a number where a string is expected, and broken
  // JSON. The third is valid JSON, so the type of each value matters too.
  for (const char* text : {"", "[1, 2]", R"({"ads_on": 3})", "{broken"}) {
    SCOPED_TRACE(text);
    app.reset();
    std::ofstream(folder / "remote.json") << text;
    StartWith(std::make_shared<Services::LocalRemoteConfig>(folder / "remote.json"));
    ASSERT_TRUE(app->RunUntil([this] { return Completed(); }, 10));
    EXPECT_EQ(AnalyticsManager::Instance()->Status, Status::Failed);
    EXPECT_EQ(RemoteConfig::AdConfig(), 0);
  }
  EXPECT_TRUE(log.Contains("remote.json is wrong"));
}

TEST_F(RemoteSwitches, EventsAreSentOnlyOnceTheServiceIsReady) {
  Bare();
  // The service is still waiting, so the attempt shows up in the log.
  AnalyticsManager::Instance()->SendEvent("level_won");
  EXPECT_TRUE(log.Contains("Trying to send level_won"));
  // A new state has no purchases, which gives a count of 0.
  EXPECT_EQ(AnalyticsManager::GetProgressParameters(),
            (Services::IAnalyticsService::Parameters{{"iap_count", 0}}));
}
