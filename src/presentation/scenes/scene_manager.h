#pragma once
/// Brings the right scenes in at start-up, whatever scene the application started in, and afterwards
/// loads and unloads scenes by name for the switches between menu and level, closing and deregistering a
/// scene's windows before the scene goes.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "foundation/singletons/mono_singleton.h"

namespace Presentation::Scenes {

class SceneAnchor;
class LoaderDisplay;

class SceneManager : public Utility::General::MonoSingleton<SceneManager> {
 public:
  static constexpr const char* kInitialLoader = "InitialLoader";
  static constexpr const char* kSceneLoader = "SceneLoader";
  static constexpr const char* kWindowsScene = "WindowsScene";
  static constexpr const char* kMenu = "Menu";
  static constexpr const char* kLevel = "Level1";

  /// Starts the start-up scene sequence and hands it to the start-up's phase Assets. Run once, by the
  /// start-up body.
  void Init();

  /// Loads a scene behind the loading overlay; a single load first closes the windows of every anchored
  /// scene.
  Engine::Task<> LoadSceneAsync(const std::string& sceneName, Engine::LoadMode mode, bool setActive);
  /// Closes and deregisters the scene's windows and hideables, then unloads it.
  Engine::Task<> UnloadSceneAsync(const std::string& sceneName);
  Engine::Task<> UnloadSceneAsync(Engine::Scene& scene);
  /// Closes the windows the scene's anchor lists without animation, waits until the window manager is
  /// idle, and deregisters the scene's windows and hideables. A scene without an anchor: nothing.
  Engine::Task<> CleanupSceneWindows(Engine::Scene& scene);

  /// Run when an anchor is created: one per scene; a second one is refused with `std::invalid_argument`.
  void Register(SceneAnchor& anchor);
  /// Run when the loading overlay is created: it moves under this node and outlives its scene.
  void Register(LoaderDisplay& display);

  LoaderDisplay* GetLoaderDisplay() const;
  SceneAnchor* AnchorOf(const Engine::Scene& scene) const;
  /// The load started last by `LoadSceneAsync`.
  const std::optional<Engine::SceneOperation>& CurrentSceneOperation() const { return currentSceneOperation; }

  void OnDestroy() override;

 private:
  static Engine::Task<> StartUpSequence(Engine::Ref<SceneManager> self);
  static Engine::Task<> LoadBody(Engine::Ref<SceneManager> self, std::string sceneName, Engine::LoadMode mode,
                                 bool setActive);
  static Engine::Task<> UnloadBody(Engine::Ref<SceneManager> self, Engine::Ref<Engine::Scene> scene);
  static Engine::Task<> CleanupBody(Engine::Ref<SceneManager> self, Engine::Ref<Engine::Scene> scene);

  Engine::Ref<LoaderDisplay> loaderDisplay;
  std::vector<std::pair<Engine::Ref<Engine::Scene>, Engine::Ref<SceneAnchor>>> anchorDictionary;
  std::optional<Engine::SceneOperation> currentSceneOperation;
  /// Cancelled at destruction: pending loads, unloads and clean-up waits stop.
  std::shared_ptr<Engine::CancelScope> destroyScope = std::make_shared<Engine::CancelScope>();
};

}  // namespace Presentation::Scenes
