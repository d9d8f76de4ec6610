#pragma once
/// Pieces that the menu's screens share: captioned buttons, sliders, icon buttons and the safe-area frame.

#include <string>

#include "engine/core/node.h"
#include "engine/ui/controls.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "scenes/ui/theme.h"

namespace Scenes::MenuWidgets {

/// A child that covers the screen's safe area (notches and rounded corners stay clear of it).
Engine::Node& SafeFrame(Engine::Node& canvas);
/// A labelled button whose caption is the string `id`; it clicks when pressed.
Engine::Button& CaptionButton(Engine::Node& node, const std::string& id, Theme::ButtonLook look,
                              float size = Theme::kTitle);
/// A square button that shows one icon; it clicks when pressed.
Engine::Button& IconButton(Engine::Node& node, const std::string& sprite, bool panel = true);
/// A horizontal slider: a track, an amber fill and a knob, filling `node`.
Engine::Slider& SliderControl(Engine::Node& node);
/// The click sound on a button's node.
void ClickSound(Engine::Node& node);

}  // namespace Scenes::MenuWidgets
