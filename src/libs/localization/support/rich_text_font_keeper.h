#pragma once
/// Keeps the font asset of the rich-text components for the current language; the rich-text labels take
/// it from here.

#include "libs/localization/language_font.h"
#include "libs/localization/support/custom_font_keeper.h"

namespace Ulvex::Localization::Support {

class RichTextFontKeeper : public CustomFontKeeper {
 public:
  static constexpr const char* NameKey = "richtext";

  std::string Name() const override { return NameKey; }
  /// The shipped font asset at that resource path; none when it is missing.
  void LoadFont(const std::string& path) override;
  /// Font assets are descriptions, whose glyphs the renderer keeps and drops itself: the held font stays,
  /// as a reference to an unloaded asset would.
  void UnloadAllFonts() override {}

  const FontPtr& Font() const { return font; }
  void SetFont(FontPtr value) { font = std::move(value); }

 private:
  FontPtr font;
};

}  // namespace Ulvex::Localization::Support
