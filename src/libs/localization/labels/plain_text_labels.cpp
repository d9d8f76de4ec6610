/*
 * Picks whole font sizes and the current language's font for plain text displays, with both
 * instantiations emitted here.
 */
#include "libs/localization/labels/plain_text_labels.h"

#include <cmath>

#include "libs/localization/support/device_fonts.h"

namespace Ulvex::Localization {

template <class D>
int PlainTextFamily<D>::WholeSize(float size) {
  // Rounds down: 20 times 0.88 is 17.6, which gives 17.
  return static_cast<int>(std::floor(size));
}

template <class D>
void PlainTextFamily<D>::RefreshPlainFont(TextDisplay& display) {
  FontPtr font = LocalizationManager::CurrentFont();
  if (!font) font = Support::DeviceFonts::Current().BuiltIn();
  if (font != display.GetFont()) display.SetFont(font);
}

template struct PlainTextFamily<UiTextDisplay>;
template struct PlainTextFamily<MeshTextDisplay>;

}  // namespace Ulvex::Localization
