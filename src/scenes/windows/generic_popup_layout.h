#pragma once

#include "engine/core/node.h"
#include "presentation/windows/generic_popup_window.h"

namespace Scenes {

/// The generic popup: one centred panel with a title, a text, a close cross and a row of action buttons.
Presentation::Windows::GenericPopupWindow& BuildGenericPopup(Engine::Node& parent);

}  // namespace Scenes
