#pragma once
/// Registers every scene and template of the game under its name. Called once by the application before the
/// first scene loads.

namespace Scenes {

void RegisterAll();
/// Sprite names that the texts use for icons; part of the running application's state.
void RegisterSpriteAliases();

}  // namespace Scenes
