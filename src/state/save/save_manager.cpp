/*
 * Loads the save document through a back-end and writes it back with a delay. `EnqueueSave` starts
 * one wait, whose end or an earlier `DequeueSave` leads to `PerformSave`. `queuedSave` and
 * `saveIsQueued` describe the pending wait and are cleared together there.
 */
#include "state/save/save_manager.h"

#include "foundation/init/init_manager.h"
#include "state/save/save_handler_prefs.h"

namespace State::Core::Save {

using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;

void SaveManager::RegisterHandler(std::shared_ptr<ISaveHandler> newHandler) {
  handler.Get() = std::move(newHandler);
}

void SaveManager::Init() {
  if (!handler.Get()) handler.Get() = std::make_shared<Handlers::SaveHandlerPrefs>();
  Engine::Unscoped unscoped;
  Engine::Task<> load = Load();
  InitManager::WaitForAt(InitPhase::Save, load);
}

Engine::Task<> SaveManager::Load() {
  std::shared_ptr<ISaveHandler> backEnd = handler.Get();
  Engine::Ref<SaveManager> self(this);
  auto wait = backEnd->Load();
  std::shared_ptr<SaveState> loaded = co_await wait;
  if (!loaded) loaded = std::make_shared<SaveState>();
  // The manager may be gone by the time the load completes, hence the check.
  if (self) self->state = std::move(loaded);
}

void SaveManager::EnqueueSave() {
  // The document is read when it is written: with requests at 0 s and 1.5 s, the one write at 2 s
  // holds both changes.
  if (queuedSave) return;  // merges into the pending save
  queuedSave = std::make_shared<Engine::CancelScope>();
  Engine::ScopeGuard guard(queuedSave);
  WaitAndSave(Engine::Ref<SaveManager>(this)).Forget();
}

Engine::Task<> SaveManager::WaitAndSave(Engine::Ref<SaveManager> self) {
  self->saveIsQueued = true;
  auto wait = Engine::Delay(kSaveDelay, true);
  co_await wait;
  if (self) self->PerformSave();
}

void SaveManager::PerformSave() {
  {
    // The write belongs to nobody's wait: stopping the wait must not stop it.
    Engine::Unscoped unscoped;
    Save().Forget();
  }
  queuedSave.reset();
  saveIsQueued = false;
}

Engine::Task<> SaveManager::Save() {
  std::shared_ptr<ISaveHandler> backEnd = handler.Get();
  // Holds the document through the write, even if `state` is replaced meanwhile.
  std::shared_ptr<SaveState> document = state;
  auto wait = backEnd->Save(*document);
  co_await wait;
}

void SaveManager::DequeueSave() {
  if (!saveIsQueued) return;
  // Without the cancel, the wait would run out later and write a second time.
  if (queuedSave) queuedSave->Cancel();
  PerformSave();
}

void SaveManager::OnApplicationPause(bool /*paused*/) {
  DequeueSave();
}

void SaveManager::OnApplicationQuit() {
  DequeueSave();
}

}  // namespace State::Core::Save
