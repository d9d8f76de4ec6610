/*
 * Turns a data record into the popup's labels, buttons and optional repeating close check. SetData
 * first clears the buttons and delayed calls left by earlier data. A button press or a check that
 * comes true asks the window manager to close this window type, and OnClose stops the check and
 * runs the record's close action.
 */
#include "presentation/windows/generic_popup_window.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/ui/rect_transform.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/singletons/creation_helper.h"
#include "presentation/windows/window_manager.h"

namespace Presentation::Windows {

void GenericPopupWindow::SetData(DataRef data) {
  currentData = std::dynamic_pointer_cast<Data>(data);
  if (!currentData) {
    // Every caller passes the popup's own record; anything else shows an empty popup that still closes.
    Engine::Log::Error(GetTag() + "Opened without its data");
    currentData = std::make_shared<Data>();
  }
  const Data& shown = *currentData;

  if (titleLabel) {
    if (shown.titleId.empty()) {
      titleLabel->RefreshExplicit(shown.title);
    } else {
      titleLabel->Refresh(shown.titleId);
    }
  }
  if (descriptionLabel) {
    if (shown.descriptionId.empty()) {
      descriptionLabel->RefreshExplicit(shown.description);
    } else {
      descriptionLabel->Refresh(shown.descriptionId);
    }
  }

  if (buttonParent) {
    Engine::Node& parent = buttonParent->GetNode();
    Utility::Extensions::TransformExtensions::DestroyAllChildren(parent);
    for (const ButtonWrapper& wrapper : shown.actionList) {
      auto* button = Utility::General::CreationHelper::Spawn<PopupButton>(
          buttonPrefab, &parent, buttonPrefab.name + "|" + wrapper.label);
      if (!button) continue;
      Engine::Ref<GenericPopupWindow> self(this);
      // The wrapper is captured by value because the loop's reference points into the current
      // record, which a later SetData may replace.
      button->Init(wrapper.label, [self, wrapper] {
        if (self) self->Press(wrapper);
      });
      button->SetStyle(wrapper.style);
    }
  }

  // Drops the calls of an earlier SetData, so that two close checks do not repeat side by side.
  CancelAllCalls();
  closeCheckCall = 0;
  if (shown.closeCheck) {
    // Serves as both first delay and repeat period: with the default of 1, the first check comes
    // after one second, not at once.
    double interval = shown.closeCheckInterval;
    closeCheckCall = CallLater(
        interval, [this] { CloseIfRequired(); }, interval);
  }
  if (closeButton) closeButton->SetActive(shown.closeButtonEnabled);
}

void GenericPopupWindow::Press(const ButtonWrapper& wrapper) {
  Engine::Ref<WindowManager> manager = WindowManager::Instance();
  // A press while the manager is busy is dropped whole, its action included.
  if (manager->IsBusy()) return;
  manager->CloseTop(windowType);
  // Runs before the queued close: a window the action opens comes after the popup has gone.
  if (wrapper.action) {
    auto action = wrapper.action;
    action();
  }
}

void GenericPopupWindow::CloseIfRequired() {
  if (!currentData || !currentData->closeCheck) return;
  auto check = currentData->closeCheck;
  if (!check()) return;
  Engine::Log::Info(GetTag() + "Closing window due to close check");
  // Stopped before the close is requested, so that the check cannot ask again while the close is
  // pending.
  CancelCall(closeCheckCall);
  closeCheckCall = 0;
  WindowManager::Instance()->CloseTop(windowType);
}

void GenericPopupWindow::OnClose() {
  CancelCall(closeCheckCall);
  closeCheckCall = 0;
  if (currentData && currentData->closeAction) {
    auto action = currentData->closeAction;
    action();
  }
}

}  // namespace Presentation::Windows
