// Fuzzes the save document and the managers' start: the input is the stored save document. The game's
// managers start on it with the shipped content, as at a real start; a document they cannot use is reported
// in the log and replaced or repaired, never a crash or an exception that escapes.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "foundation/init/init_manager.h"
#include "foundation/preferences/prefs_manager.h"
#include "foundation/time/time_manager.h"
#include "state/ads/ad_manager.h"
#include "state/content/content_loading.h"
#include "state/currencies/currency_manager.h"
#include "state/missions/missions_manager.h"
#include "state/remote/analytics_manager.h"
#include "state/save/save_manager.h"
#include "state/settings/setting_manager.h"
#include "state/shop/shop_manager.h"
#include "state/tutorial/tutorial_manager.h"
#include "state/weapons/weapon_manager.h"

namespace {

void ManagersInit() {
  State::Core::Save::SaveManager::Instance()->Init();
  External::Analytics::AnalyticsManager::Instance()->Init();
  State::Core::Time::TimeManager::Instance()->Init();
  External::AdManager::Instance()->Prepare();
  State::Shop::ShopManager::Instance()->Prepare();
  State::Stages::MissionsManager::Instance()->Prepare();
  State::Weapons::WeaponManager::Instance()->Prepare();
  State::Settings::SettingManager::Instance()->Prepare();
  State::Currency::CurrencyManager::Instance()->Prepare();
  State::Tutorial::TutorialManager::Instance()->Prepare();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    Engine::Log::SetTerminal(false);
    return true;
  }();
  (void)quiet;
  using State::Core::Init::InitManager;
  using State::Core::Init::InitPhase;
  Engine::Application app(
      Engine::ApplicationOptions{.assetDir = CORDON_FUZZ_ASSET_DIR, .seed = 1, .logToFile = false});
  Engine::World::RegisterScene("Menu", [](Engine::Scene&) {});
  Engine::World::RegisterScene("Level1", [](Engine::Scene&) {});
  Content::LoadAllContent();
  State::Core::Save::PrefsManager::SetString("savestate",
                                             std::string(reinterpret_cast<const char*>(data), size));
  app.GetWorld().LoadScene("Menu", Engine::LoadMode::Single);
  InitManager::SetProjectInit(&ManagersInit);
  InitManager::Instance()->Init();
  app.RunUntil([] { return InitManager::Last() == InitPhase::Completed; }, 200);
  // The managers read and change the document as a short game does, then it is written.
  app.RunFrames(3, 1.0);
  State::Core::Save::SaveManager::Instance()->EnqueueSave();
  State::Core::Save::SaveManager::Instance()->DequeueSave();
  app.RunFrames(1);
  return 0;
}
