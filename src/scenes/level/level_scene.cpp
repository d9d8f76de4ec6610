#include "scenes/level/level_scene.h"

#include "engine/core/scene.h"
#include "gameplay/core/game_controller.h"
#include "presentation/scenes/scene_anchor.h"
#include "scenes/enemies/enemy_templates.h"
#include "scenes/player/player_templates.h"

namespace Scenes::Level {

namespace {

void BuildLevel(Engine::Scene& scene) {
  Engine::Node& root = scene.CreateRoot("Level");
  // The anchor makes the level's unloading wait for the HUD's close.
  root.AddComponent<Presentation::Scenes::SceneAnchor>();
  // The level's root: the three sides hand it their controllers.
  root.AddComponent<Presentation::Core::GameController>();
  LevelParts parts{root, BuildTown(root), BuildLevelCanvas(root)};
  BuildPlayerSide(parts);
  BuildMissionSide(parts);
  BuildEnemySide(parts);
}

}  // namespace

void RegisterLevelScene() {
  Engine::World::RegisterScene("Level1", &BuildLevel);
  Player::RegisterPlayerTemplates();
  // The mission side builds its nests from the enemy template.
  Enemies::RegisterEnemyTemplates();
}

}  // namespace Scenes::Level
