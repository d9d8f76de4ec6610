/*
 * Loads and unloads scenes in coroutines created under one cancel scope, which is cancelled on
 * destruction. Anchors and the loading overlay register themselves as their scenes come in; the
 * anchor list then tells the clean-up which windows and hideables to deregister before a single
 * load or an unload. Start-up has a sequence of its own, which branches on the scene that was
 * active first and loads directly, without the overlay or the clean-up.
 */
#include "presentation/scenes/scene_manager.h"

#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "foundation/init/init_manager.h"
#include "presentation/hideables/hideable.h"
#include "presentation/scenes/loader_display.h"
#include "presentation/scenes/scene_anchor.h"
#include "presentation/windows/window.h"
#include "presentation/windows/window_manager.h"

namespace Presentation::Scenes {

using Engine::LoadMode;
using Engine::Ref;
using Engine::Scene;
using Engine::Task;
using State::Core::Init::InitManager;
using State::Core::Init::InitPhase;
using Windows::Window;
using Windows::WindowManager;

namespace {

Engine::World& TheWorld() {
  return Engine::Application::Current().GetWorld();
}

/// Awaits the engine's load of one scene.
Task<> LoadOne(const char* name, LoadMode mode) {
  Engine::SceneOperation operation = TheWorld().LoadScene(name, mode);
  auto wait = operation.done;
  co_await wait;
}

/// Starts the unload of a scene that is loaded; a scene that is not loaded is left alone.
void StartUnload(const char* name) {
  if (!TheWorld().GetScene(name)) return;
  TheWorld().UnloadScene(name).done.Forget();
}

void MakeActive(const char* name) {
  if (Scene* scene = TheWorld().GetScene(name)) TheWorld().SetActiveScene(*scene);
}

}  // namespace

void SceneManager::Init() {
  Task<> sequence;
  {
    // The guard covers only the creation of the sequence, which ties it to `destroyScope`; the
    // hand-over to the start-up phase happens outside it.
    Engine::ScopeGuard guard(destroyScope);
    sequence = StartUpSequence(Ref(this));
  }
  InitManager::WaitForAt(InitPhase::Assets, sequence);
}

Task<> SceneManager::StartUpSequence(Ref<SceneManager> /*self*/) {
  // Started from a component's creation in the first scene, the engine has not made that scene active
  // yet: it is by the next frame.
  if (!TheWorld().GetActiveScene()) {
    auto wait = Engine::NextFrame();
    co_await wait;
  }
  // The scenes of each branch load one after another, since each load is awaited before the next
  // begins. Without an active scene the name is empty and the last branch runs.
  Scene* active = TheWorld().GetActiveScene();
  std::string started = active ? active->GetName() : std::string();
  if (started == kInitialLoader) {
    for (const char* name : {kSceneLoader, kWindowsScene, kMenu}) {
      auto load = LoadOne(name, LoadMode::Additive);
      co_await load;
    }
    MakeActive(kMenu);
    StartUnload(kInitialLoader);
    // The overlay survives this unload because registering moved it under the manager's node.
    StartUnload(kSceneLoader);
  } else if (started == kLevel) {
    for (const char* name : {kSceneLoader, kWindowsScene, kMenu}) {
      auto load = LoadOne(name, LoadMode::Additive);
      co_await load;
    }
    StartUnload(kLevel);
    StartUnload(kInitialLoader);
    StartUnload(kSceneLoader);
  } else if (started == kSceneLoader) {
    auto first = LoadOne(kInitialLoader, LoadMode::Additive);
    co_await first;
    // A single load replaces the scenes present, so the unloads below find nothing to do for those
    // already gone.
    auto level = LoadOne(kLevel, LoadMode::Single);
    co_await level;
    StartUnload(kInitialLoader);
    StartUnload(kSceneLoader);
  } else if (started == kWindowsScene) {
    for (const char* name : {kInitialLoader, kSceneLoader, kMenu}) {
      auto load = LoadOne(name, LoadMode::Additive);
      co_await load;
    }
    StartUnload(kInitialLoader);
    StartUnload(kSceneLoader);
  } else {
    // Any other starting scene, the menu included, stays loaded and gets the windows scene beside
    // it.
    for (const char* name : {kInitialLoader, kSceneLoader, kWindowsScene}) {
      auto load = LoadOne(name, LoadMode::Additive);
      co_await load;
    }
    StartUnload(kInitialLoader);
    StartUnload(kSceneLoader);
  }
}

Task<> SceneManager::LoadSceneAsync(const std::string& sceneName, LoadMode mode, bool setActive) {
  Engine::ScopeGuard guard(destroyScope);
  return LoadBody(Ref(this), sceneName, mode, setActive);
}

// The name is taken by value because the coroutine can outlast the string its caller passed.
Task<> SceneManager::LoadBody(Ref<SceneManager> self, std::string sceneName, LoadMode mode, bool setActive) {
  if (mode == LoadMode::Single) {
    std::vector<Task<>> cleanups;
    // Iterates over a copy, because each clean-up erases its own entry from `anchorDictionary`.
    // All clean-ups are started before the first is awaited.
    for (auto& [scene, anchor] : std::vector(self->anchorDictionary))
      if (scene) cleanups.push_back(self->CleanupSceneWindows(*scene));
    for (Task<>& cleanup : cleanups) {
      auto wait = cleanup;
      co_await wait;
    }
  }
  if (self->loaderDisplay) self->loaderDisplay->GetNode().SetActive(true);
  // Stored before the wait so that the progress bar can read the running load. It stays set
  // afterwards, until the next load replaces it.
  self->currentSceneOperation = TheWorld().LoadScene(sceneName, mode);
  auto load = self->currentSceneOperation->done;
  co_await load;
  if (self->loaderDisplay) self->loaderDisplay->GetNode().SetActive(false);
  // Only now can the scene be looked up by name and made active.
  if (setActive) MakeActive(sceneName.c_str());
}

Task<> SceneManager::UnloadSceneAsync(const std::string& sceneName) {
  Scene* scene = TheWorld().GetScene(sceneName);
  // An unknown name yields a finished task, so a caller can await the result either way.
  if (!scene) {
    Engine::Log::Warning("[SceneManager] No loaded scene named " + sceneName + " to unload");
    return Engine::CompletedTask();
  }
  return UnloadSceneAsync(*scene);
}

Task<> SceneManager::UnloadSceneAsync(Scene& scene) {
  Engine::ScopeGuard guard(destroyScope);
  return UnloadBody(Ref(this), Ref(scene));
}

Task<> SceneManager::UnloadBody(Ref<SceneManager> self, Ref<Scene> scene) {
  auto cleanup = self->CleanupSceneWindows(*scene);
  co_await cleanup;
  // The scene may have been destroyed while the clean-up was waiting.
  if (!scene) co_return;
  Engine::SceneOperation operation = TheWorld().UnloadScene(scene->GetName());
  auto unload = operation.done;
  co_await unload;
}

Task<> SceneManager::CleanupSceneWindows(Scene& scene) {
  Engine::ScopeGuard guard(destroyScope);
  return CleanupBody(Ref(this), Ref(scene));
}

Task<> SceneManager::CleanupBody(Ref<SceneManager> self, Ref<Scene> scene) {
  SceneAnchor* found = self->AnchorOf(*scene);
  if (!found) co_return;
  Ref<SceneAnchor> anchor(found);
  // Both lists are copied before the wait, so the later steps don't depend on the anchor still
  // existing. Single windows may vanish too, hence the check on each entry.
  std::vector<Ref<Window>> windows = anchor->windowRegister;
  std::vector<Ref<Hideables::Hideable>> hideables = anchor->hideableRegister;
  Ref<WindowManager> manager = WindowManager::Instance();
  for (const Ref<Window>& window : windows)
    if (window) manager->CloseAll(window->windowType);
  Window::skipAnimation = true;
  // Deregistering starts only once the window manager has finished its pending work, so the
  // windows stay registered while they close.
  auto idle = Engine::WaitUntil([manager] { return !manager || !manager->IsBusy(); });
  co_await idle;
  Window::skipAnimation = false;
  for (const Ref<Window>& window : windows)
    if (window) manager->Deregister(*window);
  for (const Ref<Hideables::Hideable>& hideable : hideables)
    if (hideable) manager->Deregister(*hideable);
  // Removed last, so `AnchorOf` finds the anchor until its windows are deregistered. From then on
  // the scene could register a new anchor.
  std::erase_if(self->anchorDictionary, [&scene](const auto& entry) { return entry.first == scene; });
}

void SceneManager::Register(SceneAnchor& anchor) {
  Scene* scene = anchor.GetNode().GetScene();
  if (!scene) throw std::invalid_argument("a scene anchor must stand in a scene");
  // An entry whose anchor was destroyed doesn't count, so such a scene accepts a new anchor.
  if (AnchorOf(*scene))
    throw std::invalid_argument("the scene \"" + scene->GetName() + "\" has an anchor already");
  anchorDictionary.emplace_back(Ref(*scene), Ref(anchor));
  Ref<WindowManager> manager = WindowManager::Instance();
  // Copies are walked, so a registration that changes the anchor's lists cannot invalidate the
  // loop.
  for (const Ref<Window>& window : std::vector(anchor.windowRegister))
    if (window) manager->Register(*window);
  for (const Ref<Hideables::Hideable>& hideable : std::vector(anchor.hideableRegister))
    if (hideable) manager->Register(*hideable);
}

void SceneManager::Register(LoaderDisplay& display) {
  // A display registered later takes the place of the earlier one in this reference.
  loaderDisplay = Ref(display);
  display.GetNode().SetActive(false);
  display.GetNode().SetParent(&GetNode());
}

LoaderDisplay* SceneManager::GetLoaderDisplay() const {
  return loaderDisplay.Get();
}

SceneAnchor* SceneManager::AnchorOf(const Scene& scene) const {
  for (const auto& [key, anchor] : anchorDictionary)
    if (key.Get() == &scene && anchor) return anchor.Get();
  return nullptr;
}

void SceneManager::OnDestroy() {
  destroyScope->Cancel();
}

}  // namespace Presentation::Scenes
