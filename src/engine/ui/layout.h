#pragma once
/// Automatic layout, run in the UI's layout stage after the frame's logic: rows and columns place their
/// children one after another, a layout element states a child's own sizes, and a content-size fitter sizes
/// its node to what it holds (a scrolling list's content, a label's background).

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace Engine {

class RectTransform;

/// A child's sizes for the row or column it is in. A value below 0 is not given.
class LayoutElement : public Component {
 public:
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  /// Share of the space left over in a row or column that controls child sizes (0 takes none).
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;
  /// Left where it is, out of the flow.
  bool ignoreLayout = false;
};

/// What a row or column shares.
class LayoutGroup : public Component {
 public:
  /// Left, top, right, bottom.
  glm::vec4 padding{0.0f};
  float spacing = 0.0f;
  /// Where the children sit in the free space: (0, 0) top left, (0.5, 0.5) centre, (1, 1) bottom right.
  glm::vec2 childAlignment{0.0f, 0.0f};
  /// The group sets its children's widths or heights (to their preferred sizes, plus flexible space).
  bool controlChildWidth = false;
  bool controlChildHeight = false;
  /// Children take the whole free space across the flow, and share the extra space along it.
  bool expandChildWidth = false;
  bool expandChildHeight = false;

  /// Places the children in the node's rectangle.
  void Arrange();
  /// The size the group wants for its children (min or preferred).
  glm::vec2 Measure(bool preferred) const;

 protected:
  explicit LayoutGroup(bool horizontal) : horizontal(horizontal) {}

 private:
  bool horizontal;
};

/// Children side by side, left to right.
class Row : public LayoutGroup {
 public:
  Row() : LayoutGroup(true) {}
};

/// Children one below the other, top to bottom.
class Column : public LayoutGroup {
 public:
  Column() : LayoutGroup(false) {}
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Sizes its node to its content's min or preferred size.
class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::PreferredSize;
};

/// The min and preferred size of a node as its parent's layout sees it: its layout element, else its own
/// group's measure, else its text's natural size, else its current size.
glm::vec2 LayoutMinSize(const Node& node);
glm::vec2 LayoutPreferredSize(const Node& node);
glm::vec2 LayoutFlexibleSize(const Node& node);

/// Runs fitters and groups over a tree, parents before children.
void RunLayout(Node& root);

}  // namespace Engine
