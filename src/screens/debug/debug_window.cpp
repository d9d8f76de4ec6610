/*
 * Binds the tab buttons to their pages once, and hides the open button for as long as the window
 * is open. A press on a tab button passes its index to ActionTab, which shows the page at that
 * index and disables the pressed button, so the two lists must keep the same order.
 */
#include "screens/debug/debug_window.h"

#include "engine/core/node.h"
#include "gameplay/core/gameplay_manager.h"
#include "presentation/windows/window_manager.h"

namespace Screens {

using Presentation::Windows::WindowManager;
using Presentation::Windows::WindowType;

void DebugWindow::SetData(DataRef /*data*/) {
  // Later calls return here, so a tab button never gets a second subscription.
  if (init) return;
  init = true;
  Instance = Engine::Ref<DebugWindow>(*this);
  for (size_t i = 0; i < tabSwitches.size(); ++i) {
    if (!tabSwitches[i]) continue;
    Engine::Ref<DebugWindow> self(*this);
    int index = static_cast<int>(i);
    tabSwitches[i]->onClick.Subscribe(*this, [self, index] {
      if (self) self->ActionTab(index);
    });
  }
}

void DebugWindow::OnOpen() {
  if (openButton) openButton->SetActive(false);
}

void DebugWindow::OnClose() {
  if (openButton) openButton->SetActive(true);
}

void DebugWindow::Close() {
  WindowManager::Instance()->CloseTop(WindowType::Debug);
  State::Game::GameplayManager::PauseAction->Invoke(true);
}

void DebugWindow::ActionTab(int index) {
  for (size_t i = 0; i < tabSwitches.size(); ++i)
    if (tabSwitches[i]) tabSwitches[i]->SetInteractable(static_cast<int>(i) != index);
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i]) tabs[i]->SetActive(static_cast<int>(i) == index);
}

void DebugButtonDisplayStatus::OnFirstFrame() {
  if (!DebugWindow::Enabled.Get()) GetNode().SetActive(false);
}

}  // namespace Screens
