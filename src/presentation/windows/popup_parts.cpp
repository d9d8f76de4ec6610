/*
 * Fills in the popup's labels and buttons: a label keeps its id beside the shown text, so that a
 * language refresh can resolve it again, and a button passes its label id on to a label below it.
 */
#include "presentation/windows/popup_parts.h"

#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Presentation::Windows {

void PopupLabel::Refresh(const std::string& textId) {
  id = textId;
  RefreshLanguage();
}

void PopupLabel::RefreshExplicit(const std::string& shown) {
  // With the id cleared, a later RefreshLanguage returns early and leaves this text alone.
  id.clear();
  text = shown;
  Show();
}

void PopupLabel::RefreshLanguage() {
  if (id.empty()) return;
  auto resolve = getText.Get();
  text = resolve ? resolve(id) : id;
  Show();
}

void PopupLabel::Show() {
  if (auto* shown = GetNode().GetComponent<Engine::Text>()) shown->text = text;
}

void PopupButton::SetStyle(ButtonStyleType value) {
  style = value;
  if (auto* face = GetNode().GetComponent<Engine::Image>()) face->sprite = "Button" + Engine::EnumName(value);
}

void PopupButton::Init(const std::string& label, std::function<void()> action) {
  labelId = label;
  if (auto* caption = GetNode().GetComponentInChildren<PopupLabel>(true)) caption->Refresh(label);
  auto* button = GetNode().GetComponent<Engine::Button>();
  if (!button) return;
  // A repeated Init drops the earlier subscription first; otherwise one click would run both
  // actions.
  if (subscription) button->onClick.Unsubscribe(subscription);
  subscription = button->onClick.Subscribe(*this, [action] {
    if (action) action();
  });
}

}  // namespace Presentation::Windows
