#pragma once
/// Labels of plain UI texts and of 3D text meshes. Their font is the language's font, or the built-in
/// "Arial.ttf" while the language has none; their size always follows the row's size factor.

#include "libs/localization/labels/label_templates.h"
#include "libs/localization/labels/text_displays.h"

namespace Ulvex::Localization {

template <class D>
struct PlainTextFamily {
  using Display = D;
  static constexpr const char* kTag = "[LocalizedLabel] ";
  static constexpr bool kHasSetLabelText = false;

  static void RefreshFont(Display& display) { RefreshPlainFont(display); }
  static void ApplySize(Display& display, float referenceSize, float sizeMod, float& currentSizeMod) {
    currentSizeMod = sizeMod;
    display.SetFontSize(WholeSize(referenceSize * sizeMod));
  }
  static bool IsReferenceSizeMatched(const Display& display, float referenceSize, float currentSizeMod) {
    return display.GetFontSize() == WholeSize(referenceSize * currentSizeMod);
  }
  static void MatchReferenceSize(const Display& display, float& referenceSize, float currentSizeMod) {
    referenceSize = static_cast<float>(display.GetFontSize()) / currentSizeMod;
  }

 private:
  static int WholeSize(float size);
  static void RefreshPlainFont(TextDisplay& display);
};

using UiTextFamily = PlainTextFamily<UiTextDisplay>;
using MeshTextFamily = PlainTextFamily<MeshTextDisplay>;

class FontLabel : public BasicFontLabel<UiTextFamily> {};
class LocalizedLabel : public BasicLocalizedLabel<UiTextFamily, FontLabel> {};

/// Labels of 3D text meshes.
class TMFontLabel : public BasicFontLabel<MeshTextFamily> {};
class TMLocalizedLabel : public BasicLocalizedLabel<MeshTextFamily, TMFontLabel> {};

}  // namespace Ulvex::Localization
