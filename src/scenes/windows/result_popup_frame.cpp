/*
 * Supplies the steps that the result popups share. A builder calls BuildPopupFrame, adds its own
 * component to the returned window node, passes both to SetUpPopup, and then fills the panel and
 * the action row. KeepUntilActed is a separate call, for popups that must be answered.
 */
#include "scenes/windows/result_popup_frame.h"

#include "engine/ui/canvas.h"
#include "libs/localization/localization_manager.h"
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/result_popups_layout.h"
#include "screens/results/reward_display.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;

// Returns the finished text and not the id, so titles and captions made with it are fixed when the
// popup is built.
std::string Localized(const std::string& id) {
  return Ulvex::Localization::LocalizationManager::GetText(id);
}

PopupFrame BuildPopupFrame(Node& parent, const std::string& name, const std::string& title,
                           glm::vec2 panelSize) {
  Node& window = ScreenCanvas(parent, name, 0);
  // Switched off before the popup's component is added, so the builder can fill its fields while
  // the window is inactive.
  window.SetActive(false);
  Node& panel = Panel(Place(window, "Panel", {0.5f, 0.5f}, {0, 0}, panelSize));
  Heading(Place(panel, "Title", {0.5f, 0.0f}, {0, 56}, {panelSize.x - 160, 96}), Localized(title));
  Node& actions = Place(panel, "Actions", {0.5f, 1.0f}, {0, -56}, {panelSize.x - 120, Theme::kTouchTarget});
  auto& row = Row(actions, 40);
  row.controlChildWidth = true;
  row.controlChildHeight = true;
  // The struct holds references, so it is valid only while these nodes exist; the builders use it
  // just during construction.
  return {window, panel, actions};
}

void SetUpPopup(Presentation::Windows::Window& popup, PopupFrame& frame,
                Presentation::Windows::WindowType type) {
  popup.windowType = type;
  popup.canvas = Ref<Canvas>(*frame.window.GetComponent<Canvas>());
}

void KeepUntilActed(Presentation::Windows::Window& popup) {
  // A scene event that nobody bound: the back key does nothing here.
  popup.backBehaviour = Presentation::Windows::WindowBackBehaviour::SceneEvent;
  popup.backSceneEvent = nullptr;
  popup.backgroundBehaviour = Presentation::Windows::WindowBackgroundBehaviour::Ignore;
}

Engine::Button& ActionButton(Node& actions, const std::string& name, const std::string& captionId,
                             Theme::ButtonLook look, float width) {
  Node& node = actions.CreateChild(name);
  // The action row controls the size of its children, so each button states the size it wants.
  Sized(node, {width, Theme::kTouchTarget});
  return Ui::Button(node, Localized(captionId), look);
}

namespace {

void BuildRewardDisplay(Node& root) {
  Sized(root, {172, 200});
  Image& well = Block(root, Theme::kText);
  well.SetSliced("PanelInset", 16);
  well.raycastTarget = false;
  auto& display = root.AddComponent<Presentation::Gameplay::RewardDisplay>();
  display.rewardImage = Ref<Image>(Picture(Place(root, "Icon", {0.5f, 0.0f}, {0, 18}, {112, 112}), ""));
  Node& amount = Place(root, "Amount", {0.5f, 1.0f}, {0, -12}, {156, 56});
  display.amountText = Ref<Text>(Heading(amount, "0", Theme::kTitle));
}

}  // namespace

void RegisterRewardDisplay() {
  World::RegisterTemplate(kRewardDisplayTemplate, &BuildRewardDisplay);
}

}  // namespace Scenes
