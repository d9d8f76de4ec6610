#pragma once
/// The frame the result popups share: a screen canvas with one centred panel, its title at the top and
/// its actions at the bottom.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/node.h"
#include "presentation/windows/window.h"
#include "scenes/ui/vocabulary.h"

namespace Scenes {

struct PopupFrame {
  Engine::Node& window;
  Engine::Node& panel;
  /// A row centred along the panel's bottom edge.
  Engine::Node& actions;
};

/// Builds the frame, inactive, with `title` (a localization id) as its heading.
PopupFrame BuildPopupFrame(Engine::Node& parent, const std::string& name, const std::string& title,
                           glm::vec2 panelSize);
/// Sets the window's type and canvas, as every screen needs.
void SetUpPopup(Presentation::Windows::Window& popup, PopupFrame& frame,
                Presentation::Windows::WindowType type);
/// The popup stays until one of its actions is taken: neither the back key nor a press beside it closes it.
void KeepUntilActed(Presentation::Windows::Window& popup);
/// A text of the string table.
std::string Localized(const std::string& id);
/// A button in the action row, its caption a localization id.
Engine::Button& ActionButton(Engine::Node& actions, const std::string& name, const std::string& captionId,
                             Theme::ButtonLook look, float width = 380.0f);

}  // namespace Scenes
