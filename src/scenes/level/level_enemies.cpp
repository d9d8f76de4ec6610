#include "scenes/level/level_scene.h"

namespace Scenes::Level {

void BuildEnemySide(LevelParts&) {}

}  // namespace Scenes::Level
