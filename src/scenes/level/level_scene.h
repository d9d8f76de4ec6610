#pragma once
/// "Level1": the town with its player spawner, mission elements and zombie spawners, and the level's own
/// canvas (controls, crosshair, objective marker, damage blend). The HUD and the result popups are
/// windows of "WindowsScene".

#include "engine/core/node.h"

namespace Scenes::Level {

/// What the three sides of the level build into.
struct LevelParts {
  /// The root, carrying `GameController` and the scene's anchor.
  Engine::Node& root;
  /// The town model's instance: its marker nodes ("PlayerSpawnPoint_1", "Nest_2", "SpawnerStart_3"...)
  /// give the elements' places; the number is the element's id.
  Engine::Node& town;
  /// The level's own screen canvas, under the HUD window.
  Engine::Node& canvas;
};

/// The player's side: the town's ground and colliders, the player spawner, the controls, the crosshair
/// and the culling group.
Engine::Node& BuildTown(Engine::Node& root);
Engine::Node& BuildLevelCanvas(Engine::Node& root);
void BuildPlayerSide(LevelParts& parts);
/// The mission elements with their controllers, and the objective marker.
void BuildMissionSide(LevelParts& parts);
/// The zombie spawners with their controller, and the damage blend.
void BuildEnemySide(LevelParts& parts);

void RegisterLevelScene();

}  // namespace Scenes::Level
