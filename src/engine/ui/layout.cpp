/*
 * Turns a tree of UI nodes into sizes and positions. Wanted sizes are gathered upward: the
 * LayoutMinSize and LayoutPreferredSize functions ask a group to Measure, and that asks the same
 * functions about its children. Rectangles are then written downward: RunLayout fits a node, lets
 * its group Arrange the direct children, and only then descends into them. Measuring writes
 * nothing to the nodes, so the results of a pass are found in the RectTransform fields alone.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <glm/common.hpp>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Engine {

namespace {

LayoutGroup* ActiveGroup(const Node& node) {
  auto* group = node.GetComponent<LayoutGroup>();
  return group && group->IsEnabled() ? group : nullptr;
}

const LayoutElement* ActiveElement(const Node& node) {
  auto* element = node.GetComponent<LayoutElement>();
  return element && element->IsEnabled() ? element : nullptr;
}

// Measure and Arrange both choose children through this test, so the space asked for matches the
// space handed out. Arrange also relies on it when it uses a child's RectTransform without a null
// check.
bool InFlow(const Node& child) {
  if (!child.IsActiveSelf() || !child.GetComponent<RectTransform>()) return false;
  const LayoutElement* element = ActiveElement(child);
  return !(element && element->ignoreLayout);
}

// The first match wins: an enabled group, then an enabled text, then the rectangle's current size.
// Without a group the min is zero, so such a node can shrink to nothing unless a LayoutElement
// sets a floor.
glm::vec2 NaturalSize(const Node& node, bool preferred) {
  if (LayoutGroup* group = ActiveGroup(node)) return group->Measure(preferred);
  if (auto* text = node.GetComponent<Text>(); text && text->IsEnabled()) {
    if (!preferred) return {0.0f, 0.0f};
    const auto* rect = node.GetComponent<RectTransform>();
    // Wrapping text is as tall as its lines at the width it has.
    const float width = text->wrap && rect ? rect->Size().x : 0.0f;
    glm::vec2 size = text->PreferredSize(width);
    // A wrapping text asks for no more than the width it has: 240 units of text in a 200 wide
    // rectangle report 200.
    if (text->wrap && rect) size.x = std::min(size.x, rect->Size().x);
    return size;
  }
  if (!preferred) return {0.0f, 0.0f};
  const auto* rect = node.GetComponent<RectTransform>();
  return rect ? rect->Size() : glm::vec2(0.0f);
}

}  // namespace

// Each axis is overridden on its own, so an element may state a width and leave the height
// measured. Zero counts as stated.
glm::vec2 LayoutMinSize(const Node& node) {
  glm::vec2 size = NaturalSize(node, false);
  if (const LayoutElement* element = ActiveElement(node)) {
    if (element->minWidth >= 0.0f) size.x = element->minWidth;
    if (element->minHeight >= 0.0f) size.y = element->minHeight;
  }
  return size;
}

glm::vec2 LayoutPreferredSize(const Node& node) {
  glm::vec2 size = NaturalSize(node, true);
  if (const LayoutElement* element = ActiveElement(node)) {
    if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
    if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
  }
  // Min wins over a smaller preferred size: preferred 50 with min 80 gives 80. Arrange builds on
  // this, since its sum of preferred sizes then can't fall below its sum of mins.
  return glm::max(size, LayoutMinSize(node));
}

glm::vec2 LayoutFlexibleSize(const Node& node) {
  glm::vec2 flexible{0.0f};
  if (const LayoutElement* element = ActiveElement(node)) {
    if (element->flexibleWidth >= 0.0f) flexible.x = element->flexibleWidth;
    if (element->flexibleHeight >= 0.0f) flexible.y = element->flexibleHeight;
  }
  return flexible;
}

// Adds up sizes along the flow and takes the largest across it. A row holding 30x20 and 50x40 with
// spacing 10 and padding 5 on all sides measures 30 + 50 + 10 + 10 = 100 by 40 + 10 = 50.
glm::vec2 LayoutGroup::Measure(bool preferred) const {
  const int along = horizontal ? 0 : 1;
  const int across = 1 - along;
  glm::vec2 total{0.0f};
  int count = 0;
  for (size_t i = 0; i < GetNode().ChildCount(); ++i) {
    Node* child = &GetNode().GetChild(i);
    if (!InFlow(*child)) continue;
    const glm::vec2 size = preferred ? LayoutPreferredSize(*child) : LayoutMinSize(*child);
    total[along] += size[along];
    total[across] = std::max(total[across], size[across]);
    ++count;
  }
  // Gaps lie only between children. The check keeps an empty group from subtracting a gap, so it
  // measures as its padding.
  if (count > 1) total[along] += spacing * static_cast<float>(count - 1);
  total.x += padding.x + padding.z;
  total.y += padding.y + padding.w;
  return total;
}

namespace {
// Storage that every layout pass reuses (a pass arranges one group at a time, on the main thread).
struct ArrangeScratch {
  std::vector<Node*> children;
  std::vector<glm::vec2> sizes;
};
// Arrange holds references into this storage until it returns, so nothing it calls may start
// another Arrange on the same thread. Measure keeps its totals in locals for that reason, and
// RunLayout recurses only after Arrange is done.
thread_local ArrangeScratch arrangeScratch;
}  // namespace

void LayoutGroup::Arrange() {
  auto* own = GetNode().GetComponent<RectTransform>();
  if (!own) return;
  std::vector<Node*>& children = arrangeScratch.children;
  children.clear();
  for (size_t i = 0; i < GetNode().ChildCount(); ++i)
    if (Node& child = GetNode().GetChild(i); InFlow(child)) children.push_back(&child);
  // Leaving here also keeps children.size() - 1 below from wrapping around at zero.
  if (children.empty()) return;

  const int along = horizontal ? 0 : 1;
  const int across = 1 - along;
  const glm::vec2 size = own->Size();
  const glm::vec2 inner{size.x - padding.x - padding.z, size.y - padding.y - padding.w};
  const glm::bvec2 control{controlChildWidth, controlChildHeight};
  const glm::bvec2 expand{expandChildWidth, expandChildHeight};

  // Sizes along the flow: preferred, then the space left over shared by flexible (or, expanding, all)
  // children; when the space is short, shrunk from preferred toward min.
  std::vector<glm::vec2>& sizes = arrangeScratch.sizes;
  sizes.clear();
  float preferredSum = 0.0f, minSum = 0.0f, flexibleSum = 0.0f;
  for (Node* child : children) {
    const glm::vec2 preferred = LayoutPreferredSize(*child);
    sizes.push_back(preferred);
    preferredSum += preferred[along];
    minSum += LayoutMinSize(*child)[along];
    float flexible = LayoutFlexibleSize(*child)[along];
    // An expanding group gives a child without a flexible share a share of 1. The second loop must
    // apply the same rule, or the parts would no longer add up to flexibleSum.
    if (expand[along] && flexible <= 0.0f) flexible = 1.0f;
    flexibleSum += flexible;
  }
  const float gaps = spacing * static_cast<float>(children.size() - 1);
  const float room = inner[along] - gaps;
  if (control[along]) {
    for (size_t i = 0; i < children.size(); ++i) {
      if (room < preferredSum && preferredSum > minSum) {
        // With preferred sizes 100 and 60, mins 40 and 20 and room 110, t is (110 - 60) / (160 -
        // 60) = 0.5, giving 70 and 40. With less room than the mins need, t stays 0 and the
        // children overflow at their min sizes.
        const float t = std::clamp((room - minSum) / (preferredSum - minSum), 0.0f, 1.0f);
        const float min = LayoutMinSize(*children[i])[along];
        sizes[i][along] = min + (sizes[i][along] - min) * t;
      } else if (room > preferredSum && flexibleSum > 0.0f) {
        float flexible = LayoutFlexibleSize(*children[i])[along];
        if (expand[along] && flexible <= 0.0f) flexible = 1.0f;
        // Room 200 for a preferred sum of 160 leaves 40, which shares of 1 and 3 split into 10 and
        // 30.
        sizes[i][along] += (room - preferredSum) * flexible / flexibleSum;
      }
    }
  }
  float used = gaps;
  for (size_t i = 0; i < children.size(); ++i) {
    auto* rect = children[i]->GetComponent<RectTransform>();
    // A child whose size isn't controlled keeps its own, replacing the preferred size stored
    // above. This has to happen before the size is added to used, which decides the free space for
    // alignment.
    if (!control[along]) sizes[i][along] = rect->Size()[along];
    if (control[across])
      sizes[i][across] = expand[across] ? inner[across] : std::min(sizes[i][across], inner[across]);
    else
      sizes[i][across] = rect->Size()[across];
    used += sizes[i][along];
  }

  // The clamp makes overflowing children start at the padding edge instead of before it. Indexing
  // padding by axis picks left (0) or top (1).
  float cursor = padding[along] + std::max(0.0f, inner[along] - used) * childAlignment[along];
  for (size_t i = 0; i < children.size(); ++i) {
    auto* rect = children[i]->GetComponent<RectTransform>();
    glm::vec2 topLeft;
    topLeft[along] = cursor;
    topLeft[across] = padding[across] + (inner[across] - sizes[i][across]) * childAlignment[across];
    // Anchored at the group's top-left; the pivot stays, so scale animations still turn about it.
    rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
    // With both anchors on one point the anchor span is zero, so sizeDelta is the whole size. The
    // position below is that of the pivot: a left edge at 10, width 80 and pivot 0.5 give 50.
    rect->sizeDelta = sizes[i];
    rect->anchoredPosition = topLeft + sizes[i] * rect->pivot;
    cursor += sizes[i][along] + spacing;
  }
}

// The fitter goes first because Arrange reads the node's own size. A fitter on a child runs after
// the parent's Arrange, so its size replaces the one the parent gave. An inactive node ends the
// walk for its whole subtree.
void RunLayout(Node& root) {
  if (!root.IsActiveInHierarchy()) return;
  if (auto* fitter = root.GetComponent<ContentSizeFitter>(); fitter && fitter->IsEnabled()) {
    if (auto* rect = root.GetComponent<RectTransform>()) {
      glm::vec2 size = rect->Size();
      auto fit = [&](FitMode mode, int axis) {
        if (mode == FitMode::MinSize) size[axis] = LayoutMinSize(root)[axis];
        if (mode == FitMode::PreferredSize) size[axis] = LayoutPreferredSize(root)[axis];
      };
      // Both axes are measured before SetSize is called, so the height of a wrapping text is taken
      // at the width it had on entry.
      fit(fitter->horizontalFit, 0);
      fit(fitter->verticalFit, 1);
      if (size != rect->Size()) rect->SetSize(size);
    }
  }
  if (LayoutGroup* group = ActiveGroup(root)) group->Arrange();
  for (size_t i = 0; i < root.ChildCount(); ++i) RunLayout(root.GetChild(i));
}

}  // namespace Engine
