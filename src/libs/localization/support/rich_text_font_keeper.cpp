#include "libs/localization/support/rich_text_font_keeper.h"

namespace Ulvex::Localization::Support {

void RichTextFontKeeper::LoadFont(const std::string& path) {
  font = LoadFontAsset(path);
}

}  // namespace Ulvex::Localization::Support
