#pragma once
/// The small layout vocabulary every screen is written in: a canvas, panels, rows and columns, labels, icons
/// and buttons, styled by the theme. Each returns the node it made, so calls nest the way the screen does.

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/node.h"
#include "engine/graphics/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "scenes/ui/theme.h"

namespace Scenes::Ui {

/// A root canvas over the whole screen, at the reference resolution 1920x1080.
Engine::Node& ScreenCanvas(Engine::Node& parent, const std::string& name, int sortingOrder);
/// A child that covers its parent (insets left, top, right, bottom).
Engine::Node& Fill(Engine::Node& parent, const std::string& name, glm::vec4 insets = {0, 0, 0, 0});
/// A child of a fixed size at an anchor of its parent (0..1, y down), offset from it.
Engine::Node& Place(Engine::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 offset,
                    glm::vec2 size);
/// Gives `node` a size that rows and columns lay it out at (its preferred size); returns it.
Engine::Node& Sized(Engine::Node& node, glm::vec2 size);
/// The theme's panel: dark, with its thin edge.
Engine::Node& Panel(Engine::Node& node);
Engine::Image& Picture(Engine::Node& node, const std::string& sprite, bool preserveAspect = true);
Engine::Image& Block(Engine::Node& node, glm::vec4 colour);
Engine::Text& Label(Engine::Node& node, const std::string& text, float size = Theme::kBody,
                    glm::vec4 colour = Theme::kText, Engine::TextAlign align = Engine::TextAlign::Center);
Engine::Text& Heading(Engine::Node& node, const std::string& text, float size = Theme::kHeading);
Engine::Row& Row(Engine::Node& node, float spacing = Theme::kGap);
Engine::Column& Column(Engine::Node& node, float spacing = Theme::kGap);
/// A button with a label, in one of the three looks; `onClick` runs on each click.
Engine::Button& Button(Engine::Node& node, const std::string& text, Theme::ButtonLook look,
                       std::function<void()> onClick = {});
/// A text that shows the string `id` in the current language; headings keep the heading face.
Engine::Text& Caption(Engine::Node& node, const std::string& id, float size = Theme::kBody,
                      glm::vec4 colour = Theme::kText, bool heading = false,
                      Engine::TextAlign align = Engine::TextAlign::Center);
/// A window's close button: the cross on a square of touch size, at an anchor of `parent` (0..1, y down),
/// offset from it.
Engine::Button& CloseButton(Engine::Node& parent, glm::vec2 anchor, glm::vec2 offset);

}  // namespace Scenes::Ui
