/*
 * Builds the windows under one root and enters each in the anchor's register, then builds the
 * tutorial, which gets no entry there. The builders receive only the root, so those that accept a
 * maker use their default component.
 */
#include "scenes/windows/screen_list.h"

#include "scenes/windows/age_tag_popup_layout.h"
#include "scenes/windows/debug_window_layout.h"
#include "scenes/windows/game_hud_layout.h"
#include "scenes/windows/main_menu_layout.h"
#include "scenes/windows/mission_map_layout.h"
#include "scenes/windows/result_popups_layout.h"
#include "scenes/windows/settings_popup_layout.h"
#include "scenes/windows/shop_window_layout.h"
#include "scenes/windows/tutorial_layout.h"
#include "scenes/windows/weapon_window_layout.h"

namespace Scenes {

// One line per screen, in the order they register.
void BuildScreens(Engine::Node& root, Presentation::Scenes::SceneAnchor& anchor) {
  // Each builder returns a reference to the component it has just added, and the register gets its
  // address. A new screen needs a line here, or it is neither built nor registered by this
  // function.
  anchor.windowRegister.emplace_back(&BuildGameHud(root));
  anchor.windowRegister.emplace_back(&BuildMissionWinPopup(root));
  anchor.windowRegister.emplace_back(&BuildMissionLosePopup(root));
  anchor.windowRegister.emplace_back(&BuildOutOfFuelPopup(root));
  anchor.windowRegister.emplace_back(&BuildRewardsPopup(root));
  anchor.windowRegister.emplace_back(&BuildMainMenu(root));
  anchor.windowRegister.emplace_back(&BuildSettingsPopup(root));
  anchor.windowRegister.emplace_back(&BuildAgeTagPopup(root));
  anchor.windowRegister.emplace_back(&BuildWeaponWindow(root));
  anchor.windowRegister.emplace_back(&BuildShopWindow(root));
  anchor.windowRegister.emplace_back(&BuildMissionSelect(root));
  anchor.windowRegister.emplace_back(&BuildMissionStartPopup(root));
  anchor.windowRegister.emplace_back(&BuildDebugWindow(root));
  // The tutorial's director, its overlay and stand-ins: not windows of their own.
  BuildTutorialDirector(root);
}

}  // namespace Scenes
