#include "presentation/windows/popup_parts.h"

#include "engine/core/node.h"
#include "engine/ui/selectable.h"

namespace Presentation::Windows {

void PopupLabel::Refresh(const std::string& textId) {
  id = textId;
  RefreshLanguage();
}

void PopupLabel::RefreshExplicit(const std::string& shown) {
  id.clear();
  text = shown;
}

void PopupLabel::RefreshLanguage() {
  if (id.empty()) return;
  auto resolve = getText.Get();
  text = resolve ? resolve(id) : id;
}

void PopupButton::Init(const std::string& label, std::function<void()> action) {
  labelId = label;
  auto* button = GetNode().GetComponent<Engine::Button>();
  if (!button) return;
  if (subscription) button->onClick.Unsubscribe(subscription);
  subscription = button->onClick.Subscribe(*this, [action] {
    if (action) action();
  });
}

}  // namespace Presentation::Windows
