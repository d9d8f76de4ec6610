#pragma once
/// The open data the level hands to its screens; the screens alias these records as their `Data`.

#include "engine/core/object.h"
#include "presentation/windows/window.h"
#include "state/content/content_missions.h"

namespace Cordon {
class Character;
}

namespace Presentation::GameHUD {
struct GameHudData : Presentation::Windows::Window::IData {
  Engine::Ref<Cordon::Character> character;
};
}  // namespace Presentation::GameHUD

namespace Presentation::Gameplay {
struct MissionWinPopupData : Presentation::Windows::Window::IData {
  ContentMissionsMain::MissionRewards missionRewards;
};
}  // namespace Presentation::Gameplay
