/*
 * Checks where the look sensitivity comes from: the remote default for a new player, otherwise the
 * stored value held within the remote range.
 */
#include <gtest/gtest.h>

#include "foundation/preferences/prefs_manager.h"
#include "services/remote_config/local_remote_config.h"
#include "state/remote/remote_config.h"
#include "state/save/state_fixture.h"

using namespace StateTesting;
using State::Settings::SettingManager;

namespace {

class LookSensitivity : public StateFixture {
 protected:
  static SettingManager& Settings() { return *SettingManager::Instance(); }
};

}  // namespace

TEST_F(LookSensitivity, ANewPlayerStartsAtTheRemoteDefault) {
  Start();
  EXPECT_FLOAT_EQ(Settings().Sensitivity(), 350.0f);
  Restart([this] {
    // Without this, the 350 saved by the first run would be loaded and hide the new default.
    State::Core::Save::PrefsManager::DeleteAll();
    std::ofstream(folder / "remote.json") << R"({"steering":"1;40;400;200"})";
    auto remote = std::make_shared<Services::LocalRemoteConfig>(folder / "remote.json");
    External::Analytics::AnalyticsManager::RegisterServices(remote, remote);
  });
  EXPECT_FLOAT_EQ(Settings().Sensitivity(), 200.0f);
  EXPECT_TRUE(External::Analytics::RemoteConfig::SteeringJoystick());
}

TEST_F(LookSensitivity, TheStoredValueIsKeptWithinTheRemoteRange) {
  Start([] {
    State::Core::Save::PrefsManager::SetString("savestate",
                                               R"({"settingState":{"lookSensitivityModifier":600}})");
  });
  EXPECT_FLOAT_EQ(Settings().Sensitivity(), 500.0f);
  // The value was cut from 600 to 500 on loading, and the correction is itself queued for saving.
  EXPECT_TRUE(State::Core::Save::SaveManager::Instance()->IsSaveQueued());
  Settings().SetSensitivity(10);
  EXPECT_FLOAT_EQ(Settings().Sensitivity(), 50.0f);
  Settings().SetSensitivity(123.5f);
  EXPECT_FLOAT_EQ(Settings().Sensitivity(), 123.5f);
  // No frames run after the start-up, so the save is still pending and quitting writes 123.5.
  Restart();
  EXPECT_FLOAT_EQ(Settings().Sensitivity(), 123.5f);
}
