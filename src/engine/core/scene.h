#pragma once
/// Scenes own root nodes. The world holds the loaded scenes, the active one, and the persistent scene whose
/// roots survive every load.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/node.h"
#include "engine/core/task.h"

namespace Engine {

class Scene : public Object {
 public:
  explicit Scene(std::string name);
  ~Scene() override;

  const std::string& GetName() const { return name; }
  bool IsLoaded() const { return loaded; }
  /// A new active root node.
  Node& CreateRoot(std::string rootName);
  /// Root nodes in order, skipping those waiting for destruction.
  std::vector<Node*> GetRoots() const;
  size_t RootCount() const { return roots.size(); }
  std::string TypeName() const override { return "Scene"; }

 private:
  friend class Node;
  friend class World;
  void AdoptRoot(std::unique_ptr<Node> node, int index = -1);
  std::unique_ptr<Node> ReleaseRoot(Node& node);
  int RootIndex(const Node& node) const;

  std::string name;
  bool loaded = false;
  std::vector<std::unique_ptr<Node>> roots;
};

enum class LoadMode { Single, Additive };

/// A scene load or unload in progress.
struct SceneOperation {
  Task<> done;
  std::shared_ptr<float> progress;  // 0 to 1
  bool IsDone() const { return done.IsDone(); }
};

/// Builds a scene's content into a freshly made scene.
using SceneBuilder = std::function<void(Scene&)>;

/// A named builder of an inactive node tree; instantiating runs it under a parent and activates the result.
struct Template {
  std::string name;
  std::function<void(Node& root)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

class World {
 public:
  World();
  ~World();

  // --- scene data, registered once per process by the scene code
  static void RegisterScene(const std::string& name, SceneBuilder builder);
  static bool HasSceneBuilder(const std::string& name);
  static void RegisterTemplate(const std::string& name, std::function<void(Node&)> build);
  /// The template registered under `name`, or an empty one.
  static Template FindTemplate(const std::string& name);

  // --- scenes
  /// Loads a registered scene over the next frames. Single unloads every other scene but the persistent one.
  SceneOperation LoadScene(const std::string& name, LoadMode mode);
  SceneOperation UnloadScene(const std::string& name);
  /// A scene made at once, empty, without a builder (tests, tools).
  Scene& CreateScene(const std::string& name);
  Scene* GetScene(const std::string& name) const;
  Scene* GetActiveScene() const { return activeScene.Get(); }
  bool SetActiveScene(Scene& scene);
  Scene& PersistentScene() { return *persistent; }
  std::vector<Scene*> LoadedScenes() const;
  /// Moves a root node into the persistent scene.
  void KeepAcrossLoads(Node& node);

  Event<Scene&> sceneLoaded;
  Event<const std::string&> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

  // --- instantiation and destruction
  /// Instantiates a template under `parent` (null: a root of the active scene). The tree is built inactive
  /// and activated afterwards, unless the template left its root inactive.
  Node& Instantiate(const Template& source, Node* parent, std::string nodeName = {});
  /// Destroys at the end of the frame.
  void Destroy(Node& node);
  void Destroy(Component& component);
  /// Destroys now: OnDisable and OnDestroy run before this returns.
  void DestroyImmediate(Node& node);
  void FlushDestroyed();

  // --- the frame loop's lists
  void Register(Component& component);
  void Unregister(Component& component);
  void QueueFirstFrame(Component& component);
  void RunFirstFrames();
  void RunCallback(Callback callback);
  void BroadcastPause(bool paused);
  void BroadcastFocus(bool focused);
  void BroadcastQuit();
  /// Advances scene loads and unloads; called once per frame.
  void ProcessSceneOperations();
  /// Ends everything: every scene is destroyed.
  void Shutdown();

  // --- placements that changed, for the one system that mirrors them (the physics)
  void QueueMoved(Node& node);
  /// The watched nodes that moved since the last call, each once; they are watched afresh from here.
  std::vector<Ref<Node>> TakeMovedNodes();
  /// The same into `taken` (cleared first), whose storage is kept from call to call.
  void TakeMovedNodes(std::vector<Ref<Node>>& taken);

 private:
  struct PendingOperation {
    std::string name;
    bool load;
    LoadMode mode;
    int stage = 0;
    std::shared_ptr<float> progress;
    TaskSource<> source;
  };

  void DestroyScene(Scene& scene);

  std::vector<std::unique_ptr<Scene>> scenes;
  Scene* persistent = nullptr;
  Ref<Scene> activeScene;
  std::vector<Component*> lists[static_cast<int>(Callback::Count)];
  bool listDirty[static_cast<int>(Callback::Count)] = {};
  std::vector<Ref<Component>> firstFrame;
  std::vector<Ref<Node>> destroyQueue;
  std::vector<Ref<Node>> moved;
  std::vector<Ref<Component>> componentDestroyQueue;
  std::vector<PendingOperation> operations;
  bool shuttingDown = false;
};

}  // namespace Engine
