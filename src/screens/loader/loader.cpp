#include "screens/loader/loader.h"

#include "foundation/init/init_manager.h"
#include "presentation/windows/window_manager.h"
#include "state/save/save_manager.h"

namespace Presentation::Scenes {

using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;

void Loader::OnFirstFrame() {
  StartRoutine(&Loader::Begin, Engine::Ref<Loader>(this)).Forget();
}

Engine::Task<> Loader::Begin(Engine::Ref<Loader>) {
  InitManager::Instance()->Init();
  InitManager::WaitForEnd(InitPhase::Completed).OnDone(&Loader::InitStartWindow);
  auto wait = Engine::NextFrame();
  co_await wait;
}

void Loader::InitStartWindow() {
  // At the first start the age question comes before anything else; it opens the main menu itself.
  if (!State::Core::Save::SaveManager::Instance()->state->privacyPolicyAccepted)
    Windows::WindowManager::Instance()->Open(Windows::WindowType::AgeTagPopup, nullptr, 0);
}

}  // namespace Presentation::Scenes
