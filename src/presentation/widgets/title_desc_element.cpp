/*
 * Writes a title and a description into two optional labels. Both setters go through Show, which
 * skips an unset label and otherwise activates its node before writing, even for an empty string.
 */
#include "presentation/widgets/title_desc_element.h"

#include "engine/core/node.h"

namespace Presentation::Widgets {

namespace {
void Show(Engine::Ref<Engine::Text>& label, const std::string& text) {
  if (!label) return;
  label->GetNode().SetActive(true);
  label->text = text;
}
}  // namespace

void TitleDescElement::SetTitle(const std::string& title) {
  Show(titleText, title);
}

void TitleDescElement::SetDescription(const std::string& description) {
  Show(descriptionText, description);
}

void TitleDescElement::SetTitleDescription(const std::string& title, const std::string& description) {
  SetTitle(title);
  SetDescription(description);
}

}  // namespace Presentation::Widgets
