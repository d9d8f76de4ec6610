/*
 * Gives rich-text displays the keeper's font and the row's size; the two automatic sizing modes
 * switch off different steps.
 */
#include "libs/localization/labels/rich_text_labels.h"

#include <cmath>

#include "libs/localization/support/rich_text_font_keeper.h"

namespace Ulvex::Localization {

void RichTextFamily::RefreshFont(Display& display) {
  auto keeper =
      LocalizationManager::GetFontKeeper<Support::RichTextFontKeeper>(Support::RichTextFontKeeper::NameKey);
  if (!keeper) return;
  const FontPtr& font = keeper->Font();
  // Fonts compare by pointer, so a repeated refresh does not set the same one again.
  if (font && font != display.GetFontAsset()) display.SetFontAsset(font);
}

void RichTextFamily::ApplySize(Display& display, float referenceSize, float sizeMod, float& currentSizeMod) {
  // Leaves currentSizeMod at its earlier value too.
  if (display.IsAutoSizeTextContainer()) return;
  currentSizeMod = sizeMod;
  display.SetFontSize(std::floor(referenceSize * sizeMod));
}

bool RichTextFamily::IsReferenceSizeMatched(const Display& display, float referenceSize,
                                            float currentSizeMod) {
  if (display.IsAutoSizing()) return true;
  // A reference of 30 with factor 0.85 gives 25.5, so 25 matches.
  return std::fabs(display.GetFontSize() - std::floor(referenceSize * currentSizeMod)) < 1e-4f;
}

void RichTextFamily::MatchReferenceSize(const Display& display, float& referenceSize, float currentSizeMod) {
  if (display.IsAutoSizing()) return;
  // Size 24 at factor 0.8 gives 30.
  referenceSize = display.GetFontSize() / currentSizeMod;
}

}  // namespace Ulvex::Localization
