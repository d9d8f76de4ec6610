#pragma once
/// Registers every scene and template of the game under its name. Called once by the application before the
/// first scene loads.

namespace Scenes {

void RegisterAll();

}  // namespace Scenes
