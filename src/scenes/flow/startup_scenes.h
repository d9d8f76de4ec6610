#pragma once

namespace Scenes {

/// "InitialLoader", "SceneLoader", "WindowsScene", "Menu" and "Level1".
void RegisterStartupScenes();

}  // namespace Scenes
