#pragma once
/// Pieces the workshop and the shop share: fixed-size boxes for rows and cards, icon buttons, scrolling
/// lists and the small currency display.

#include <string>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "scenes/ui/theme.h"

namespace Scenes::Parts {

/// A child of a fixed size that rows and columns lay out at that size.
Engine::Node& Box(Engine::Node& parent, const std::string& name, glm::vec2 size);
/// A square button that shows an icon; the face greys out when it cannot be pressed.
Engine::Button& IconButton(Engine::Node& node, const std::string& sprite);
/// A full-screen sheet in the backdrop colour, with a frame inside the safe area (clear of notches and
/// rounded corners) that the screen's content goes in; returns the frame.
Engine::Node& ScreenFrame(Engine::Node& root);
/// A list that scrolls inside `node`; the returned content holds the entries, one after another.
Engine::Node& ScrollContent(Engine::Node& node, bool horizontal, float spacing);
/// The player's coins and crystals, right-aligned in a box of `kPurseSize` placed at `position` from
/// `anchor` of `parent`: the screens that cover the menu's currency bar and spend them show them here.
inline constexpr glm::vec2 kPurseSize{2 * 200 + 16, 64};
Engine::Node& Purse(Engine::Node& parent, glm::vec2 anchor, glm::vec2 position);
/// Runs `method` of `target` on each click, for as long as the target lives.
template <class T>
void Bind(Engine::Button& button, T& target, void (T::*method)()) {
  Engine::Ref<T> ref(target);
  button.onClick.Subscribe(button.GetNode(), [ref, method] {
    if (ref) (ref.Get()->*method)();
  });
}
/// A reward row: the currency's icon at the left, its amount beside it, `size` in all (icon `iconSize`
/// square), in the heading font or the body's.
void RewardRow(Engine::Node& root, glm::vec2 size, float iconSize, float textSize, bool heading = false);
/// A currency's small icon beside its amount, in a line of text height, registered once under this name.
inline constexpr const char* kInlineRewardTemplate = "Windows/RewardInline";
Engine::Template InlineRewardTemplate();

}  // namespace Scenes::Parts
