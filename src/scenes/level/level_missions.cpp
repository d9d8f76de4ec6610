#include "scenes/level/level_scene.h"

namespace Scenes::Level {

void BuildMissionSide(LevelParts&) {}

}  // namespace Scenes::Level
