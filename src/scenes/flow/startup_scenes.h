#pragma once

namespace Scenes {

/// "InitialLoader", "SceneLoader", "WindowsScene" and "Menu"; "Level1" registers itself (scenes/level).
void RegisterStartupScenes();

}  // namespace Scenes
