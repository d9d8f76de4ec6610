#pragma once
/// The workshop: tier tabs, the weapons of the chosen tier, the chosen weapon with its stats and upgrades,
/// the four building resources, and the equip and level-up buttons. The rules of buying, levelling,
/// upgrading and equipping are the weapon manager's; the workshop decides what shows, what can be pressed,
/// and which calls and notifications a press causes.

#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "foundation/helpers/grayable_graphic.h"
#include "presentation/windows/window.h"
#include "state/weapons/weapon_manager.h"

namespace Screens::Workshop {

using WeaponRef = State::Weapons::WeaponManager::WeaponRef;

class WeaponDisplay;
class WeaponRow;
class WeaponStatsDisplay;
class WeaponUpgradesDisplay;
class WeaponWindow;

/// One tier tab. A tier opens at its stage level, or earlier once a weapon of it is owned.
class WeaponTierRow : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> tierImage;
  Engine::Ref<Engine::Text> tierNameText;
  Engine::Ref<Engine::Node> lockedPanel;
  Engine::Ref<Engine::RectTransform> tierRect;
  Engine::Ref<Engine::Button> tierButton;
  Engine::Ref<Utility::General::GrayableGraphic> backgroundGrayable;
  Engine::Ref<WeaponWindow> weaponWindow;
  std::shared_ptr<ContentWeapons::ParsedTiers> tier;

  void Init(std::shared_ptr<ContentWeapons::ParsedTiers> value, WeaponWindow& window);
  /// The current tab stands out to the left (a short slide).
  void ActiveStatus(bool active);
  /// The tab's button: this tab becomes the current one and its weapons are listed.
  void SelectTier();

  static constexpr float kActiveShift = -34.0f;
};

class WeaponWindow : public Presentation::Windows::Window {
 public:
  Engine::Ref<WeaponDisplay> weaponDisplay;
  Engine::Ref<WeaponUpgradesDisplay> weaponUpgradesDisplay;
  Engine::Ref<WeaponStatsDisplay> weaponStatsDisplay;
  /// The equipped mark of the shown weapon.
  Engine::Ref<Engine::Node> equippedPanel;
  Engine::Template tierPrefab;
  Engine::Ref<Engine::Node> tierContent;
  Engine::Ref<Engine::Text> currentLevelText;
  Engine::Ref<Engine::Image> levelBackgroundImage;
  Engine::Ref<Engine::Text> weaponNameText;
  Engine::Template resourcePrefab;
  Engine::Ref<Engine::Node> resourceContent;
  Engine::Ref<Engine::Button> equipButton;
  Engine::Ref<Engine::Button> upgradeButton;
  Engine::Ref<Engine::Text> upgradeCostText;
  Engine::Ref<Engine::Image> weaponRenderImage;
  std::vector<Engine::Ref<WeaponTierRow>> tierRows;

  void OnOpen() override;
  void OnClose() override;

  virtual void OnEquipWeapon(const WeaponRef& weapon) { RefreshWeapon(weapon); }
  virtual void OnBuyWeapon(const WeaponRef& weapon) { RefreshWeapon(weapon); }

  void InitWeapons(int tierId);
  void SetStats(const WeaponRef& weapon, bool previewOff);
  /// The big picture, name, level, resources, stats and equipped mark of `weapon`.
  void RefreshWeapon(const WeaponRef& weapon);
  void SetTexts(const WeaponRef& weapon);
  void SetLevelBackground(int level);
  void SetResources();
  /// The level-up button for the row's next level: shown when `active`, pressable when affordable.
  void RefreshSelected(WeaponRow& row, const ContentWeapons::ParsedWeaponLevel& nextLevel, bool active);
  /// Hides the level-up button and drops its action (a weapon at its top level).
  void HideUpgradeButton();
  /// The level-up button: buys the row's next level.
  void UpgradeWeapon(WeaponRow& row);
  void UpgradeButtonStatus(WeaponRow& row);
  void EquipButtonStatus(bool interactable);
  /// The equip button: the selected weapon goes into the player's hands.
  void Equip();
  void CreateTiers();
  void DeselectTiers();
};

}  // namespace Screens::Workshop
