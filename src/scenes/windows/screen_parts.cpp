/*
 * Assembles the pieces that larger screens are put together from: sized boxes, icon buttons, a
 * full-screen frame, scrolling lists, a purse and reward rows. A helper typically adds children
 * and components under the node it is given and returns the part the caller goes on filling.
 * `Purse` is made of `Box` rows, and `InlineRewardTemplate` wraps `RewardRow` in a template kept
 * by name in `World`, which is the state shared between calls.
 */
#include "scenes/windows/screen_parts.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "scenes/ui/vocabulary.h"
#include "screens/menu/currency_display.h"
#include "screens/results/reward_display.h"

namespace Scenes::Parts {

using namespace Engine;
using namespace Scenes::Ui;

// The minimum equals the size, so a crowded row or column cannot squeeze the box. This relies on
// `Sized` having added the `LayoutElement`.
Node& Box(Node& parent, const std::string& name, glm::vec2 size) {
  Node& node = Sized(parent.CreateChild(name), size);
  auto* element = node.GetComponent<LayoutElement>();
  element->minWidth = size.x;
  element->minHeight = size.y;
  return node;
}

Engine::Button& IconButton(Node& node, const std::string& sprite) {
  Image& face = Picture(node, sprite);
  face.raycastTarget = true;
  auto& button = node.AddComponent<Engine::Button>();
  button.targetGraphic = Ref<Graphic>(face);
  return button;
}

// The backdrop sits on the sheet, outside the safe area, so its colour reaches the screen's edges
// while the content stays inside.
Node& ScreenFrame(Node& root) {
  Node& sheet = Fill(root, "Sheet");
  Block(sheet, Theme::Rgb(0x0c0f14));
  Node& safe = Fill(sheet, "Safe");
  safe.AddComponent<SafeArea>();
  return Fill(safe, "Frame", {40, 30, 40, 30});
}

Node& ScrollContent(Node& node, bool horizontal, float spacing) {
  node.AddComponent<RectMask>();
  // The viewport takes the drags that start between entries.
  Image& hits = node.GetOrAddComponent<Image>();
  // A node that already shows a sprite keeps its look; a bare one gets a fully transparent image
  // that is there only to be hit.
  if (hits.sprite.empty()) hits.color = {0, 0, 0, 0};
  auto& scroll = node.AddComponent<ScrollList>();
  scroll.horizontal = horizontal;
  scroll.vertical = !horizontal;
  Node& content = node.CreateChild("Content");
  auto& rect = content.AddComponent<RectTransform>();
  rect.anchorMin = {0, 0};
  // The content is pinned to the starting edge and stretched across the other axis: a horizontal
  // list takes the viewport's height and gets its width from the fitter, a vertical one the
  // reverse.
  rect.anchorMax = horizontal ? glm::vec2{0, 1} : glm::vec2{1, 0};
  rect.pivot = {0, 0};
  rect.sizeDelta = {0, 0};
  auto& fitter = content.AddComponent<ContentSizeFitter>();
  if (horizontal) {
    auto& row = content.AddComponent<Engine::Row>();
    row.spacing = spacing;
    row.padding = {spacing, 0, spacing, 0};
    row.childAlignment = {0.0f, 0.5f};
    fitter.horizontalFit = FitMode::PreferredSize;
    fitter.verticalFit = FitMode::Unconstrained;
  } else {
    auto& column = content.AddComponent<Engine::Column>();
    column.spacing = spacing;
    column.padding = {0, spacing * 0.5f, 0, spacing * 0.5f};
    column.childAlignment = {0.5f, 0.0f};
    fitter.verticalFit = FitMode::PreferredSize;
  }
  scroll.content = Ref<RectTransform>(rect);
  return content;
}

Node& Purse(Node& parent, glm::vec2 anchor, glm::vec2 position) {
  using State::Currency::CurrencyType;
  Node& purse = Place(parent, "Purse", anchor, position, kPurseSize);
  Row(purse, 16).childAlignment = {1.0f, 0.5f};
  struct Counter {
    const char* name;
    CurrencyType type;
    const char* icon;
  };
  for (const Counter& counter : {Counter{"Soft", CurrencyType::Soft, "CurrencySoft"},
                                 Counter{"Hard", CurrencyType::Hard, "CurrencyHard"}}) {
    Node& box = Box(purse, counter.name, {200, kPurseSize.y});
    // The icon covers x 4 to 60, so the amount's left inset of 72 leaves 12 units between them.
    Picture(Place(box, "Icon", {0.0f, 0.5f}, {4, 0}, {56, 56}), counter.icon);
    Text& amount = Label(Fill(box, "Amount", {72, 0, 0, 0}), "0", Theme::kBody);
    amount.align = TextAlign::Left;
    amount.wrap = false;
    auto& display = box.AddComponent<Presentation::Menu::CurrencyDisplay>();
    display.currencyType = counter.type;
    display.currencyText = Ref<Text>(amount);
  }
  return purse;
}

void RewardRow(Node& root, glm::vec2 size, float iconSize, float textSize, bool heading) {
  Sized(root, size);
  auto& display = root.AddComponent<Presentation::Gameplay::RewardDisplay>();
  // The icon gets equal margins at the left, top and bottom. A row 64 high with a 56 icon has an
  // inset of 4, and its amount starts at 56 + 2 * 4 + 2 = 66.
  float inset = (size.y - iconSize) / 2;
  Node& icon = Place(root, "Icon", {0.0f, 0.5f}, {inset, 0}, {iconSize, iconSize});
  display.rewardImage = Ref<Image>(Picture(icon, ""));
  Node& amount = Fill(root, "Amount", {iconSize + 2 * inset + 2, 0, 0, 0});
  Text& text = heading ? Heading(amount, "", textSize) : Label(amount, "", textSize);
  text.align = TextAlign::Left;
  display.amountText = Ref<Text>(text);
}

Template InlineRewardTemplate() {
  // Looking the name up first lets callers ask repeatedly, in whatever order, with a single
  // registration.
  if (!World::FindTemplate(kInlineRewardTemplate))
    World::RegisterTemplate(kInlineRewardTemplate, [](Node& root) {
      RewardRow(root, {148, 64}, 56, Theme::kBody);
    });
  return World::FindTemplate(kInlineRewardTemplate);
}

}  // namespace Scenes::Parts
