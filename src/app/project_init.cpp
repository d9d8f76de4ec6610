// The start-up body: it names every service and manager of the game in the one order the start-up
// follows, so it lives here, above them all, and is handed to the orchestrator before it starts.

#include "app/project_init.h"

#include "engine/input/input.h"
#include "foundation/init/component_manager.h"
#include "foundation/init/init_manager.h"
#include "foundation/singletons/persistent_anchor.h"
#include "foundation/time/time_manager.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/player/player_manager.h"
#include "libs/localization/localization_manager.h"
#include "presentation/assets/asset_manager.h"
#include "presentation/scenes/scene_manager.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/windows/popup_parts.h"
#include "presentation/windows/window_manager.h"
#include "screens/store/store_sheet.h"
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

namespace App {

namespace {

/// The order, as the game's parts join: multi-touch off; the language switch to "en"; the initial
/// components; the asset registry and the scene manager (each queues its work for Assets); the window
/// manager's preparation; the thirteen content loads (Content); the save manager (Save); the sound
/// manager; the remote configuration (Remote); the time service; the game managers' preparation (ads,
/// shop, missions, weapons, player, settings, gameplay, currencies, tutorial); and last the anchor's sort.
/// Only the steps whose parts exist are here.
void ProjectInit() {
  Engine::Input::Current().SetMultiTouchEnabled(false);
  Ulvex::Localization::LocalizationManager::SwitchTo("en");
  State::Initial::ComponentManager::Instance()->Init();
  Presentation::Assets::AssetManager::Instance()->Init();
  Presentation::Scenes::SceneManager::Instance()->Init();
  Presentation::Windows::WindowManager::Instance()->Prepare();
  Content::QueueContentLoads();
  State::Core::Save::SaveManager::Instance()->Init();
  Presentation::Sound::SoundManager::Instance()->Init();
  External::Analytics::AnalyticsManager::Instance()->Init();
  State::Core::Time::TimeManager::Instance()->Init();
  External::AdManager::Instance()->Prepare();
  State::Shop::ShopManager::Instance()->Prepare();
  State::Stages::MissionsManager::Instance()->Prepare();
  State::Weapons::WeaponManager::Instance()->Prepare();
  State::Player::PlayerManager::Instance()->Prepare();
  State::Settings::SettingManager::Instance()->Prepare();
  State::Game::GameplayManager::Instance()->Prepare();
  State::Currency::CurrencyManager::Instance()->Prepare();
  State::Tutorial::TutorialManager::Instance()->Prepare();
  Utility::General::PersistentAnchor::Sort();
}

}  // namespace

void InstallProjectInit() {
  State::Core::Init::InitManager::SetProjectInit(&ProjectInit);
  Screens::InstallStoreSheet();
  // The generic popup shows its texts in the player's language.
  Presentation::Windows::PopupLabel::getText = [](const std::string& id) {
    return Ulvex::Localization::LocalizationManager::GetText(id);
  };
}

}  // namespace App
