#pragma once
/// The screen over the level while a mission is played: the equipped weapon with its tier and level, the
/// rounds in the magazine, the health bar, the mission's task list with its counters, and the bomb clock
/// of a Bomb mission. The character opens it at each spawn with itself as the open data.
///
/// While open it follows the character's health, the mission's task and bomb-clock notifications and the
/// restart. The back key (and the settings button) opens the mission's settings popup. It does not dim
/// the level, and it hides the currency bar while shown (its layout sets both).

#include <memory>

#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "gameplay/core/window_data.h"
#include "presentation/windows/window.h"
#include "state/content/content_enums.h"

namespace Engine {
class Image;
class Node;
class RectTransform;
class Text;
}  // namespace Engine

namespace State::Weapons {
class WeaponBase;
}

namespace Presentation::GameHUD {

class GameHud : public Windows::Window {
 public:
  using Data = GameHudData;

  Engine::Ref<Engine::Image> weaponImage;
  Engine::Ref<Engine::Image> weaponTierBackgroundImage;
  Engine::Ref<Engine::Text> weaponLevelText;
  /// Rounds in the magazine, and the magazine's size.
  Engine::Ref<Engine::Text> ammoCurrentText;
  Engine::Ref<Engine::Text> ammoTotalText;
  /// The health bar's frame (its width is the full bar) and its fill.
  Engine::Ref<Engine::RectTransform> fillBarRectParent;
  Engine::Ref<Engine::RectTransform> fillBarRect;
  Engine::Ref<Engine::Text> healthText;
  Engine::Template missionTargetRowPrefab;
  Engine::Ref<Engine::Node> missionTargetContent;
  Engine::Ref<Engine::Node> bombPanel;
  Engine::Ref<Engine::Text> bombTimer;
  Engine::Ref<Engine::Text> zombiesOnSceneText;

  // --- run-time
  /// The full width of the health bar, taken at open.
  float maxWidth = 0.0f;
  /// A health pulse is running.
  bool animStarted = false;
  /// None when the HUD was opened without its record.
  std::shared_ptr<Data> currentData;

  void SetData(DataRef data) override;
  void OnOpen() override;
  void OnClose() override;
  void BackCustomBehaviour() override { OpenSettings(); }

  /// Opens the settings popup in its mission form.
  void OpenSettings();
  void RefreshWeapon(const State::Weapons::WeaponBase& weapon);
  /// Health in points; the bar never shows less than empty nor more than full.
  void RefreshHealthBar(float currentHealth);
  /// The health notification: the bar, and a pulse of the numbers unless one is running.
  void RefreshAndAnimHealthBar(float currentHealth);
  /// The task notification: one row per task of the mission, and the bomb panel for a Bomb task.
  void UpdateMissionTask(int progress, int maxProgress, Presentation::Gameplay::InteractionTypes kind);
  /// The bomb clock's notification, in seconds elapsed: the whole seconds left.
  void UpdateBombTimer(float timer);
  void OnRestartMission();
  /// The rounds of the character's weapon; every frame while open.
  void RefreshAmmo();
  /// The live zombies against the level's limit.
  void OnCreateEnemy();

  void OnFrame() override { RefreshAmmo(); }
  void OnDestroy() override { Unsubscribe(); }

  std::string TypeName() const override { return "GameHud"; }

 private:
  void Unsubscribe();

  Engine::SubscriptionId damageSubscription = 0;
  Engine::SubscriptionId taskSubscription = 0;
  Engine::SubscriptionId bombSubscription = 0;
  Engine::SubscriptionId restartSubscription = 0;
  Engine::Tween pulse;
};

}  // namespace Presentation::GameHUD
