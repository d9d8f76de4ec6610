#include "scenes/windows/screen_parts.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "libs/localization/labels/rich_text_labels.h"
#include "presentation/widgets/rich_text_label_display.h"
#include "scenes/ui/vocabulary.h"
#include "screens/results/reward_display.h"

namespace Scenes::Parts {

using namespace Engine;
using namespace Scenes::Ui;

Node& Box(Node& parent, const std::string& name, glm::vec2 size) {
  Node& node = parent.CreateChild(name);
  node.AddComponent<RectTransform>().sizeDelta = size;
  auto& element = node.AddComponent<LayoutElement>();
  element.minWidth = element.preferredWidth = size.x;
  element.minHeight = element.preferredHeight = size.y;
  return node;
}

Text& LocalizedLabel(Node& node, const std::string& id, float size, glm::vec4 colour, bool heading) {
  Text& text = heading ? Heading(node, "", size) : Label(node, "", size, colour);
  text.color = colour;
  node.AddComponent<Presentation::Widgets::RichTextLabelDisplay>();
  auto& label = node.AddComponent<Ulvex::Localization::RichTextLocalizedLabel>();
  label.localizationId = id;
  label.MatchReferenceSizeToCurrent();
  return text;
}

Engine::Button& IconButton(Node& node, const std::string& sprite) {
  Image& face = Picture(node, sprite);
  face.raycastTarget = true;
  auto& button = node.AddComponent<Engine::Button>();
  button.targetGraphic = Ref<Graphic>(face);
  return button;
}

Engine::Button& CloseButton(Node& parent) {
  Node& close = Place(parent, "Close", {1.0f, 0.0f}, {-70, 70}, {Theme::kTouchTarget, Theme::kTouchTarget});
  return IconButton(close, "IconClose");
}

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
  if (hits.sprite.empty()) hits.color = {0, 0, 0, 0};
  auto& scroll = node.AddComponent<ScrollList>();
  scroll.horizontal = horizontal;
  scroll.vertical = !horizontal;
  Node& content = node.CreateChild("Content");
  auto& rect = content.AddComponent<RectTransform>();
  rect.anchorMin = {0, 0};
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

void RewardRow(Node& root, glm::vec2 size, float iconSize, float textSize, bool heading) {
  root.AddComponent<RectTransform>().sizeDelta = size;
  auto& element = root.AddComponent<LayoutElement>();
  element.preferredWidth = size.x;
  element.preferredHeight = size.y;
  auto& display = root.AddComponent<Presentation::Gameplay::RewardDisplay>();
  float inset = (size.y - iconSize) / 2;
  Node& icon = Place(root, "Icon", {0.0f, 0.5f}, {inset, 0}, {iconSize, iconSize});
  display.rewardImage = Ref<Image>(Picture(icon, ""));
  Node& amount = Fill(root, "Amount", {iconSize + 2 * inset + 2, 0, 0, 0});
  Text& text = heading ? Heading(amount, "", textSize) : Label(amount, "", textSize);
  text.align = TextAlign::Left;
  display.amountText = Ref<Text>(text);
}

Template InlineRewardTemplate() {
  if (!World::FindTemplate(kInlineRewardTemplate))
    World::RegisterTemplate(kInlineRewardTemplate, [](Node& root) {
      RewardRow(root, {148, 64}, 56, Theme::kBody);
    });
  return World::FindTemplate(kInlineRewardTemplate);
}

}  // namespace Scenes::Parts
