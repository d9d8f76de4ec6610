#include "scenes/level/level_scene.h"

namespace Scenes::Level {

Engine::Node& BuildTown(Engine::Node& root) {
  return root.CreateChild("Town");
}
Engine::Node& BuildLevelCanvas(Engine::Node& root) {
  return root.CreateChild("Canvas");
}
void BuildPlayerSide(LevelParts&) {}

}  // namespace Scenes::Level
