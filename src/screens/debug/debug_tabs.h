#pragma once
/// The pages of the debug window. Their operations are bound to the page's buttons, toggles, slider, fields
/// and dropdown; those that reach into a level do nothing while no level runs.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "state/tutorial/tutorial_phase.h"

namespace Presentation::Core::Enemies {
class EnemySpawnersController;
}
namespace Presentation::Gameplay {
class MissionGameplayController;
}

namespace Screens {

/// A whole decimal integer (blanks around it allowed), or nothing.
std::optional<int> ParseDebugInt(std::string_view text);

/// The running level's spawners and mission rules, or null while no level runs.
Presentation::Core::Enemies::EnemySpawnersController* RunningSpawners();
Presentation::Gameplay::MissionGameplayController* RunningMission();

class DebugTabEnemies : public Engine::Component {
 public:
  Engine::Ref<Engine::Slider> maxEnemiesSlider;
  Engine::Ref<Engine::Text> maxEnemiesText;
  /// How many zombies a spawn makes.
  Engine::Ref<Engine::InputField> input;
  Engine::Ref<Engine::Toggle> enemyGodMode;
  Engine::Ref<Engine::Toggle> playerGodMode;
  Engine::Ref<Engine::Toggle> enemyAttack;

  void OnCreate() override;
  /// The toggles show the switches as they are now (the tutorial may have changed one).
  void OnEnable() override;

  void ValueChangeCheck();
  void SpawnEnemyButton();
  void DebugRuntimeSpawn();
  void EnemyGodModeToggle(bool value);
  void PlayerGodModeToggle(bool value);
  void EnemyAttackToggle(bool value);

  std::string TypeName() const override { return "DebugTabEnemies"; }
};

class DebugTabPlayer : public Engine::Component {
 public:
  /// The run speed factor chosen here.
  inline static Engine::AppStatic<int> RunSpeedModifier{1};

  Engine::Ref<Engine::InputField> sprintModifierInputField;

  void SetSpeedModifier();
  std::string TypeName() const override { return "DebugTabPlayer"; }
};

class DebugTabTutorial : public Engine::Component {
 public:
  Engine::Ref<Engine::Dropdown> dropdown;
  State::Tutorial::TutorialPhase selectedPhase = State::Tutorial::TutorialPhase::Start;

  void OnFirstFrame() override;
  /// Ends the tutorial, also before its director exists, and lifts its pause and god mode.
  void SkipTutorial();
  void SkipTuSelectedPhase();
  std::string TypeName() const override { return "DebugTabTutorial"; }
};

class DebugTabMissions : public Engine::Component {
 public:
  /// The stage level to set.
  Engine::Ref<Engine::InputField> currentMainQuestLvl;

  void SetMission();
  void RerollSideMission();
  void ForceWinMission();
  void ForceLoseMission();
  std::string TypeName() const override { return "DebugTabMissions"; }
};

class DebugTabCurrency : public Engine::Component {
 public:
  /// 0 empties the currency; any other value is added.
  void DebugSoft(int change);
  void DebugHard(int change);
  void DebugWood(int change);
  void DebugMetal(int change);
  void DebugGlass(int change);
  void DebugPlastic(int change);
  /// 0 empties the tank; any other value is added, within the tank.
  void DebugFuel(int change);
  std::string TypeName() const override { return "DebugTabCurrency"; }
};

class DebugTabShop : public Engine::Component {
 public:
  void UnlockAllSpecialOffers();
  void ResetAllSpecialOffers();
  std::string TypeName() const override { return "DebugTabShop"; }
};

class DebugTabWeapons : public Engine::Component {
 public:
  void UnlockAllWeapons();
  void UnlockAllLevels();
  std::string TypeName() const override { return "DebugTabWeapons"; }
};

}  // namespace Screens
