#include "screens/loader/loader.h"

#include "foundation/init/init_manager.h"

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
  // The age question opens here once the save document and its popup exist.
}

}  // namespace Presentation::Scenes
