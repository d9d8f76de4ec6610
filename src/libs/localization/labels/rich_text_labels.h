#pragma once
/// Labels of rich-text components, which the game's screens use. Their font comes from the "richtext"
/// font keeper; while it holds no font, a display keeps the font its layout gave it.

#include "libs/localization/labels/label_templates.h"
#include "libs/localization/labels/text_displays.h"

namespace Ulvex::Localization {

class RichTextFontLabel;

struct RichTextFamily {
  using Display = RichTextDisplay;
  static constexpr const char* kTag = "[RichTextLocalizedLabel] ";
  static constexpr bool kHasSetLabelText = true;

  /// The keeper's font, when it holds one that the display does not show yet.
  static void RefreshFont(Display& display);
  /// Only while the display's box does not size itself to the text.
  static void ApplySize(Display& display, float referenceSize, float sizeMod, float& currentSizeMod);
  static bool IsReferenceSizeMatched(const Display& display, float referenceSize, float currentSizeMod);
  static void MatchReferenceSize(const Display& display, float& referenceSize, float currentSizeMod);
};

class RichTextFontLabel : public BasicFontLabel<RichTextFamily> {};

class RichTextLocalizedLabel : public BasicLocalizedLabel<RichTextFamily, RichTextFontLabel> {};

}  // namespace Ulvex::Localization
