/*
 * Keeps the level's HUD in step with play by two routes: subscriptions to notifications, and a
 * poll of the ammunition in each frame through the character in the open data. OnOpen renews the
 * subscriptions and then draws the present state once, so that the HUD is filled before the first
 * notification arrives. Closing and destruction both go through Unsubscribe, which works from the
 * stored ids. The mission controller is looked up afresh at each use, so no pointer to it outlives
 * a level.
 */
#include "screens/hud/game_hud.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/singletons/creation_helper.h"
#include "gameplay/core/game_controller.h"
#include "gameplay/core/gameplay_manager.h"
#include "gameplay/missions/mission_gameplay_controller.h"
#include "gameplay/player/character.h"
#include "gameplay/player/weapon.h"
#include "gameplay/spawners/enemy_spawners_controller.h"
#include "presentation/windows/window_manager.h"
#include "screens/hud/mission_target_row.h"
#include "screens/results/reward_display.h"
#include "screens/settings/settings_popup.h"
#include "state/content/content_constants.h"
#include "state/weapons/weapon_base.h"
#include "state/weapons/weapon_manager.h"

namespace Presentation::GameHUD {

using Presentation::Gameplay::InteractionTypes;
using Presentation::Gameplay::MissionGameplayController;
using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;

namespace {

/// The level's mission controller, or null once the level is gone.
MissionGameplayController* Missions() {
  auto& root = Presentation::Core::GameController::Instance.Get();
  if (!root || !root->missionGameplayController) return nullptr;
  return root->missionGameplayController.Get();
}

// The pulse grows the label to 1.3 times its size and shrinks it back, each step lasting 0.25, so
// 0.5 in all.
constexpr float kPulseScale = 1.3f;
constexpr float kPulseHalf = 0.25f;

}  // namespace

void GameHud::SetData(DataRef data) {
  // The cast must come before the move below, which empties `data`. A missing record or one of
  // another type leaves currentData null, and the health and ammunition refreshes then skip their
  // work.
  currentData = std::dynamic_pointer_cast<Data>(data);
  Window::SetData(std::move(data));
}

void GameHud::OnOpen() {
  Window::OnOpen();
  // Must be read before the RefreshHealthBar call below, which scales and clamps by it: with a
  // width of 0 the fill would be hidden even at full health.
  if (fillBarRectParent) maxWidth = fillBarRectParent->Size().x;

  // A second open without a close in between must not subscribe twice.
  Unsubscribe();
  damageSubscription =
      Cordon::Character::TakeDamageAction->Subscribe(*this, [this](float h) { RefreshAndAnimHealthBar(h); });
  taskSubscription = MissionGameplayController::ChangeTaskAction->Subscribe(
      *this,
      [this](int progress, int max, InteractionTypes kind) { UpdateMissionTask(progress, max, kind); });
  bombSubscription =
      MissionGameplayController::BombTimerAction->Subscribe(*this, [this](float t) { UpdateBombTimer(t); });
  restartSubscription =
      State::Game::GameplayManager::RestartAction->Subscribe(*this, [this] { OnRestartMission(); });

  if (auto weapons = State::Weapons::WeaponManager::Instance(); weapons && weapons->CurrentWeapon())
    RefreshWeapon(*weapons->CurrentWeapon());
  if (currentData && currentData->character)
    RefreshHealthBar(static_cast<float>(currentData->character->PlayerHealth));
  if (MissionGameplayController* missions = Missions()) {
    InteractionTypes kind =
        missions->currentTask ? missions->currentTask->InteractionTypes() : InteractionTypes{};
    UpdateMissionTask(missions->CurrentProgress(), missions->MaxProgress(), kind);
  }
}

void GameHud::OnClose() {
  Unsubscribe();
  Window::OnClose();
}

void GameHud::Unsubscribe() {
  // An id of 0 stands for no subscription. Resetting all four at the end makes a repeated call
  // harmless, which matters because open, close and destroy each call this.
  if (damageSubscription) Cordon::Character::TakeDamageAction->Unsubscribe(damageSubscription);
  if (taskSubscription) MissionGameplayController::ChangeTaskAction->Unsubscribe(taskSubscription);
  if (bombSubscription) MissionGameplayController::BombTimerAction->Unsubscribe(bombSubscription);
  if (restartSubscription) State::Game::GameplayManager::RestartAction->Unsubscribe(restartSubscription);
  damageSubscription = taskSubscription = bombSubscription = restartSubscription = 0;
}

void GameHud::OpenSettings() {
  auto windows = WindowManager::Instance();
  if (!windows) return;
  try {
    // Called only as a probe: its result is dropped, and the exception ends the method before Open
    // is reached.
    windows->GetReferencedWindow(WindowType::SettingsPopup);
  } catch (const std::out_of_range&) {
    return;  // no settings popup in this scene
  }
  auto data = std::make_shared<Presentation::Settings::SettingsPopup::Data>();
  data->isMissionSettings = true;
  windows->Open(WindowType::SettingsPopup, data, 0);
}

void GameHud::RefreshWeapon(const State::Weapons::WeaponBase& weapon) {
  if (!weapon.content) return;
  // Each part is drawn on its own, so a missing image, tier or weapon state leaves the others
  // unaffected. A tier id of 3 asks for the sprite "TierBackgroundSmall3".
  if (weaponTierBackgroundImage && weapon.content->parsedTiers)
    Gameplay::ShowRegisteredSprite(*weaponTierBackgroundImage,
                                   fmt::format("TierBackgroundSmall{}", weapon.content->parsedTiers->tierId));
  if (weaponImage)
    Gameplay::ShowRegisteredSprite(*weaponImage,
                                   fmt::format("WeaponRender{}", weapon.content->weaponModelId));
  if (weaponLevelText && weapon.weaponState)
    weaponLevelText->text = std::to_string(weapon.weaponState->level);
}

void GameHud::RefreshHealthBar(float currentHealth) {
  float max = static_cast<float>(Content::Player::ContentPlayer::Instance().playerHealth);
  if (fillBarRect) {
    // With a full width of 300 and a maximum of 200, a health of 50 gives 75, while 250 would give
    // 375 and is clamped to 300. A maximum of 0 gives an empty bar instead of a division by zero.
    float width = max > 0 ? std::clamp(maxWidth * currentHealth / max, 0.0f, maxWidth) : 0.0f;
    fillBarRect->sizeDelta.x = width;
    // A zero-width sliced bar still draws its end caps: hide it when empty.
    fillBarRect->GetNode().SetActive(width > 0.0f);
  }
  // Whole points, and never below empty like the bar.
  if (healthText)
    healthText->text = fmt::format("{} / {}", static_cast<int>(std::trunc(std::max(currentHealth, 0.0f))),
                                   static_cast<int>(max));
}

void GameHud::RefreshAndAnimHealthBar(float currentHealth) {
  RefreshHealthBar(currentHealth);
  // The numbers and the bar are already up to date here. A hit during a running pulse only skips
  // the animation, so that two sequences never scale the same label at once.
  if (animStarted || !healthText) return;
  animStarted = true;
  Engine::Node& label = healthText->GetNode();
  label.SetLocalScale(glm::vec3(1.0f));
  Engine::Sequence sequence(*this);
  sequence.Append(Engine::ScaleTo(label, glm::vec3(kPulseScale), kPulseHalf).SetEase(Engine::Ease::OutBack));
  sequence.Append(Engine::ScaleTo(label, glm::vec3(1.0f), kPulseHalf).SetEase(Engine::Ease::OutBack));
  // The callback runs later, so it holds references it can test rather than bare pointers.
  // Clearing animStarted there is what allows the next pulse.
  Engine::Ref<GameHud> self(this);
  Engine::Ref<Engine::Node> labelRef(label);
  sequence.AppendCallback([self, labelRef] {
    if (labelRef) labelRef->SetLocalScale(glm::vec3(1.0f));
    if (self) self->animStarted = false;
  });
  pulse = sequence.Play();
}

void GameHud::UpdateMissionTask(int progress, int maxProgress, InteractionTypes kind) {
  if (missionTargetContent) {
    // The list is rebuilt from nothing on each notification, so rows hold no state between calls.
    // Each row receives the same progress and maximum, whichever task it shows.
    Utility::Extensions::TransformExtensions::DestroyAllChildren(*missionTargetContent);
    if (MissionGameplayController* missions = Missions()) {
      for (const auto& task : missions->missionTasks) {
        if (!task) continue;
        std::string name = "Task_" + Engine::EnumName(task->MissionGoal());
        auto* row = Utility::General::CreationHelper::Spawn<MissionTargetRow>(
            missionTargetRowPrefab, missionTargetContent.Get(), name);
        if (!row) continue;
        row->RefreshTarget(*task, progress, maxProgress);
        // Must follow RefreshTarget, which sets the default background and the text colour and
        // would wipe out the alert look.
        if (kind == InteractionTypes::Bomb && task->InteractionTypes() == InteractionTypes::Bomb)
          row->SetAlertTask();
      }
    }
  }
  if (bombPanel) bombPanel->SetActive(kind == InteractionTypes::Bomb);
}

void GameHud::UpdateBombTimer(float timer) {
  if (!bombTimer || !bombTimer->GetNode().IsActiveSelf()) return;
  MissionGameplayController* missions = Missions();
  if (!missions) return;
  // Truncated toward zero: the label counts down whole seconds.
  double left = std::trunc(static_cast<double>(missions->GoalAmount()) - static_cast<double>(timer));
  // With a goal of 60 and 12.4 elapsed, 47.6 is cut to 47. Once the clock passes the goal the
  // label stays at 0, and clamping before the cast keeps the value within what an int can hold.
  int seconds = static_cast<int>(std::clamp(left, 0.0, 9999.0));
  bombTimer->text = fmt::format("{}s", seconds);
}

void GameHud::OnRestartMission() {
  if (bombPanel) bombPanel->SetActive(false);
}

void GameHud::RefreshAmmo() {
  // The character goes with its level; the HUD may still be closing over the menu.
  if (!currentData || !currentData->character) return;
  Cordon::Weapon* weapon = currentData->character->GetEquippedWeapon();
  if (!weapon) return;
  if (ammoCurrentText) ammoCurrentText->text = std::to_string(weapon->GetAmmunitionCurrent());
  if (ammoTotalText) ammoTotalText->text = std::to_string(weapon->GetAmmunitionTotal());
}

void GameHud::OnCreateEnemy() {
  auto& root = Presentation::Core::GameController::Instance.Get();
  if (!zombiesOnSceneText || !root || !root->enemySpawnersController) return;
  const auto& spawners = *root->enemySpawnersController;
  zombiesOnSceneText->text =
      fmt::format("Zombies on scene: {} / {}", spawners.SpawnedEnemies(), spawners.maxEnemiesOnMap);
}

}  // namespace Presentation::GameHUD
