#pragma once
/// The stat upgrades of the shown weapon's level: choosing one previews it in the stats and opens its buy
/// panel with the price.

#include <memory>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "screens/tutorial/tutorial_target.h"
#include "screens/workshop/weapon_window.h"

namespace Screens::Workshop {

class WeaponUpgradeRow;

class WeaponUpgradesDisplay : public Engine::Component {
 public:
  Engine::Template weaponUpgradePrefab;
  Engine::Ref<Engine::Node> content;
  std::vector<Engine::Ref<WeaponUpgradeRow>> upgradeRows;

  /// The upgrade previewed in the stats, or none; it outlives a close of the window.
  inline static Engine::AppStatic<std::shared_ptr<ContentWeapons::ParsedUpgrade>> currentSelectedUpgrade;

  void InitUpgrades(const WeaponRef& weapon, const ContentWeapons::ParsedWeaponLevel& level);
  void ClearUpgrades();
  void DeselectRows();
};

/// The buy panel of an upgrade row.
class WeaponUpgradeSelection : public Engine::Component {
 public:
  Engine::Ref<Engine::Node> buyPanel;
  Engine::Ref<Engine::Button> buyButton;
  Engine::Template upgradeCostPrefab;
  Engine::Ref<Engine::Node> upgradeCostContent;
  std::shared_ptr<ContentWeapons::ParsedUpgrade> upgradeContent;
  WeaponRef weapon;

  void Init(const WeaponRef& value, std::shared_ptr<ContentWeapons::ParsedUpgrade> upgrade);
  void Open(bool active);
  void Close();
};

class WeaponUpgradeRow : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> upgradeImage;
  Engine::Ref<Engine::Button> selectButton;
  Engine::Ref<WeaponUpgradeSelection> selectionPanel;
  Engine::Ref<Engine::Node> selectedPanel;
  Engine::Ref<Engine::Node> notBoughtImage;
  Engine::Ref<Engine::Node> boughtImage;
  Engine::Ref<TutorialTarget> tutorialTarget;
  bool isClicked = false;
  std::shared_ptr<ContentWeapons::ParsedUpgrade> parsedUpgrade;
  WeaponRef weapon;
  Engine::Ref<WeaponUpgradesDisplay> weaponUpgradesDisplay;

  void Init(const WeaponRef& value, std::shared_ptr<ContentWeapons::ParsedUpgrade> upgrade,
            WeaponUpgradesDisplay& display);
  void Refresh();
  void RefreshUpgradeState();
  /// The row's select button: opens the buy panel with a preview, or closes it when open.
  void SelectStatToBuy();
  /// The buy button of the row's panel.
  void TryBuyUpgrade();
  void DisableBuyPanel();
};

}  // namespace Screens::Workshop
