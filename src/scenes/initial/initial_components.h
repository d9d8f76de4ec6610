#pragma once

namespace Scenes {

/// "Components/Initials/EventSystem": the UI's input dispatcher, which the start-up keeps under the anchor.
void RegisterInitialComponents();

}  // namespace Scenes
