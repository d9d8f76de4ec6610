#pragma once
/// The list of the chosen tier's weapons, one row each, with the row's buy button and the marks of a weapon
/// that is locked, can be levelled up, or is equipped.

#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "foundation/helpers/grayable_graphic.h"
#include "screens/tutorial/tutorial_target.h"
#include "screens/workshop/weapon_window.h"

namespace Screens::Workshop {

class WeaponRow : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> selectButton;
  Engine::Ref<Engine::Button> buyButton;
  Engine::Ref<Engine::Text> levelText;
  Engine::Ref<Engine::Text> unlockLvlText;
  Engine::Ref<Engine::Text> costText;
  Engine::Ref<Engine::Image> weaponImage;
  Engine::Ref<Engine::Image> levelImage;
  /// The selection highlight.
  Engine::Ref<Engine::Node> background;
  Engine::Ref<Engine::Node> backgroundBlend;
  Engine::Ref<Engine::Node> locked;
  /// Marks a weapon that can be levelled up.
  Engine::Ref<Engine::Node> upgradePanel;
  Engine::Ref<Engine::Node> equippedPanel;
  Engine::Ref<Utility::General::GrayableGraphic> grayableBackground;
  Engine::Ref<Utility::General::GrayableGraphic> grayableWeapon;
  Engine::Ref<Utility::General::GrayableGraphic> grayableLevel;
  Engine::Ref<TutorialTarget> tutorialTarget;
  Engine::Ref<WeaponWindow> weaponWindow;
  WeaponRef weapon;
  State::Weapons::WeaponStatus weaponStatus = State::Weapons::WeaponStatus::Locked;
  bool upgradeActive = false;

  WeaponStatsDisplay* GetWeaponStatsDisplay() const;
  WeaponUpgradesDisplay* GetWeaponUpgradesDisplay() const;
  /// The level row at the weapon's level, and the next one (null at the top level).
  const ContentWeapons::ParsedWeaponLevel* ParsedLevel() const;
  const ContentWeapons::ParsedWeaponLevel* UpgradeParsedLevel() const;

  void Init(const WeaponRef& value, WeaponWindow& window, int index);
  void Refresh();
  void RefreshCurrent();
  void RefreshState();
  void RefreshButtonState();
  void RefreshDisplays();
  void RefreshSelected(bool active);
  /// The row's select button.
  void SelectWeapon();
  /// The row's buy button.
  void BuyWeapon();
  void UpgradeWeapon();
  void EquipWeapon();
  void EquippedRefresh(const WeaponRef& shown);
  void SetButtonSelected();
  void DeselectButton();

  void OnEnable() override;
  void OnDisable() override;
};

class WeaponDisplay : public Engine::Component {
 public:
  Engine::Template tabPrefab;
  Engine::Template separatorPrefab;
  Engine::Ref<Engine::Node> contentTab;
  std::vector<Engine::Ref<WeaponRow>> weaponRows;

  /// The selected row; it outlives a close of the window and is replaced by the next selection.
  inline static Engine::AppStatic<Engine::Ref<WeaponRow>> currentlySelected;

  /// Lists the weapons of the tier and selects the equipped one, else the first.
  void Init(WeaponWindow& window, int tierId);
  void RefreshCurrent();
  void Deselect();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Screens::Workshop
