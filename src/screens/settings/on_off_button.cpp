/*
 * Keeps a control switch, its caption and the level's ControlsManager in step. Enabling reads the
 * manager's current value, and a click inverts the remembered one. Both end in SetState, which
 * records the value, passes it to the manager and rewrites the caption. When no manager exists,
 * enabling stops before the state or caption is touched.
 */
#include "screens/settings/on_off_button.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "gameplay/core/controls_manager.h"

namespace Presentation::Settings {

void OnOffButton::OnCreate() {
  if (auto* button = GetNode().GetComponent<Engine::Button>())
    button->onClick.Subscribe(*this, [this] { Click(); });
}

void OnOffButton::OnEnable() {
  if (auto* image = GetNode().GetComponent<Engine::Image>()) buttonImage = Engine::Ref<Engine::Image>(*image);
  if (auto* text = GetNode().GetComponentInChildren<Engine::Text>(true))
    optionText = Engine::Ref<Engine::Text>(*text);
  Engine::Ref<ControlsManager> controls = ControlsManager::Instance.Get();
  if (!controls) return;
  // Every type other than DoubleTapToAim reads the sprint state, so a new ButtonType needs its own
  // case here as well as in the two switches below.
  bool current = btnType == ButtonType::DoubleTapToAim ? controls->IsAimDoubleTapOn : controls->IsSprintOn();
  SetState(current);
  _enabled = current;
}

void OnOffButton::Click() {
  bool value = !_enabled;
  SetSettings(value);
  Engine::Log::Warningf("Enabled: {0}", value ? "True" : "False");
  SetState(value);
}

void OnOffButton::SetState(bool state) {
  _enabled = state;
  SetSettings(state);
  if (optionText) optionText->text = GetOptionText() + " " + (state ? "ON" : "OFF");
}

void OnOffButton::SetSettings(bool state) {
  // The popup outlives the level: a switch pressed after the level is gone changes nothing.
  Engine::Ref<ControlsManager> controls = ControlsManager::Instance.Get();
  if (!controls) return;
  switch (btnType) {
    case ButtonType::Sprint:
      controls->SprintToggle(state);
      return;
    case ButtonType::DoubleTapToAim:
      controls->AimDoubleTapToggle(state);
      return;
  }
}

std::string OnOffButton::GetOptionText() const {
  switch (btnType) {
    case ButtonType::DoubleTapToAim:
      return "Double tap to aip";
    case ButtonType::Sprint:
      return "Toggle sprint";
  }
  // Reached only by a value outside the enum's entries; the caption is then just a space and ON or
  // OFF.
  return {};
}

}  // namespace Presentation::Settings
