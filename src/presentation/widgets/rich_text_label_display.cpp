#include "presentation/widgets/rich_text_label_display.h"

#include "engine/core/node.h"

namespace Presentation::Widgets {

Engine::Text* RichTextLabelDisplay::Shown() const {
  return GetNode().GetComponent<Engine::Text>();
}

std::string RichTextLabelDisplay::GetText() const {
  Engine::Text* shown = Shown();
  return shown ? shown->text : std::string();
}

void RichTextLabelDisplay::SetText(const std::string& text) {
  if (Engine::Text* shown = Shown()) shown->text = text;
}

void RichTextLabelDisplay::SetFontAsset(Ulvex::Localization::FontPtr value) {
  // The engine text picks its face by family, which the layout chose (headings and buttons in the heading
  // face): the language's font is kept for the label to compare, and the face stays.
  font = std::move(value);
}

float RichTextLabelDisplay::GetFontSize() const {
  Engine::Text* shown = Shown();
  return shown ? shown->fontSize : 0.0f;
}

void RichTextLabelDisplay::SetFontSize(float size) {
  if (Engine::Text* shown = Shown()) shown->fontSize = size;
}

}  // namespace Presentation::Widgets
