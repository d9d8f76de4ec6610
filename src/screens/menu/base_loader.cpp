#include "screens/menu/base_loader.h"

#include "foundation/init/init_manager.h"
#include "presentation/sound/sound_manager.h"
#include "presentation/windows/window_manager.h"
#include "state/save/save_manager.h"
#include "state/tutorial/tutorial_director.h"
#include "state/tutorial/tutorial_manager.h"

namespace Presentation::Menu {

using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;
using Windows::WindowLayer;
using Windows::WindowManager;
using Windows::WindowType;

void BaseLoader::OnFirstFrame() {
  StartRoutine(&BaseLoader::StartAsync, Engine::Ref<BaseLoader>(this)).Forget();
}

Engine::Task<> BaseLoader::StartAsync(Engine::Ref<BaseLoader> self) {
  // After a level the start-up is long complete and this ends at once.
  while (InitManager::Current() != InitPhase::Completed) {
    auto wait = Engine::NextFrame();
    co_await wait;
  }
  // At the first start the age question opens the main menu once it is answered.
  if (self->windowType == WindowType::None) co_return;
  if (!State::Core::Save::SaveManager::Instance()->state->privacyPolicyAccepted) co_return;
  if (!State::Tutorial::TutorialManager::Instance()->IsFinished()) {
    if (auto* director = State::Tutorial::ITutorialDirector::Current()) director->InjectMainMenu();
  }
  auto windows = WindowManager::Instance();
  windows->CloseLayer(WindowLayer::Bottom);
  windows->Open(self->windowType, nullptr, 0);
  Sound::SoundManager::Instance()->SetMusicClip("MusicMenu", Sound::SoundManager::Transition::SmoothPause);
}

}  // namespace Presentation::Menu
