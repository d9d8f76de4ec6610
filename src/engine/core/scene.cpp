/*
 * Owns the scenes and their root nodes, and drives loading, instantiation, destruction and the
 * per-frame component callbacks. Loads, unloads and deferred destruction are queued, then carried
 * out by ProcessSceneOperations and FlushDestroyed. Because callbacks can change the world while
 * it is being walked, loops run over copied lists of Refs, or over lists whose entries are nulled
 * and compacted later. Component callbacks invoked here go through Guarded, so an exception from
 * one is logged and the rest still run.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace Engine {

// --- Scene

Scene::Scene(std::string name) : name(std::move(name)) {}
Scene::~Scene() = default;

Node& Scene::CreateRoot(std::string rootName) {
  auto node = std::make_unique<Node>(std::move(rootName));
  Node& ref = *node;
  AdoptRoot(std::move(node));
  // While a builder runs its scene is not yet loaded, so the new root stays inactive until
  // ProcessSceneOperations refreshes it.
  ref.RefreshActivity(loaded);
  return ref;
}

std::vector<Node*> Scene::GetRoots() const {
  std::vector<Node*> result;
  for (auto& root : roots)
    if (!root->pendingDestroy) result.push_back(root.get());
  return result;
}

void Scene::AdoptRoot(std::unique_ptr<Node> node, int index) {
  node->parent = nullptr;
  node->SetSceneRecursive(this);
  // A negative index or one past the end appends: with three roots, 1 inserts before the second,
  // while -1 and 7 both become 3.
  if (index < 0 || index > static_cast<int>(roots.size())) index = static_cast<int>(roots.size());
  roots.insert(roots.begin() + index, std::move(node));
}

// Hands ownership to the caller without touching the node's scene pointer; AdoptRoot sets that
// when the node gets its new home.
std::unique_ptr<Node> Scene::ReleaseRoot(Node& node) {
  auto it = std::find_if(roots.begin(), roots.end(), [&](auto& r) { return r.get() == &node; });
  if (it == roots.end()) throw std::logic_error("node is not a root of its scene");
  std::unique_ptr<Node> owned = std::move(*it);
  roots.erase(it);
  return owned;
}

int Scene::RootIndex(const Node& node) const {
  for (size_t i = 0; i < roots.size(); ++i)
    if (roots[i].get() == &node) return static_cast<int>(i);
  return -1;
}

// --- registries of scene data (code, not state: they live for the process)

namespace {
std::map<std::string, SceneBuilder>& SceneBuilders() {
  // A function-local static is built on first use, so scenes can be registered even from other
  // static initializers.
  static std::map<std::string, SceneBuilder> builders;
  return builders;
}
std::map<std::string, std::function<void(Node&)>>& Templates() {
  static std::map<std::string, std::function<void(Node&)>> templates;
  return templates;
}

template <class F>
void Guarded(Component& component, const char* what, F&& call) {
  try {
    call();
  } catch (...) {
    Log::Exception(std::current_exception(), component.TypeName() + "." + what);
  }
}
}  // namespace

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
  SceneBuilders()[name] = std::move(builder);
}
bool World::HasSceneBuilder(const std::string& name) {
  return SceneBuilders().count(name) > 0;
}
void World::RegisterTemplate(const std::string& name, std::function<void(Node&)> build) {
  Templates()[name] = std::move(build);
}
Template World::FindTemplate(const std::string& name) {
  auto it = Templates().find(name);
  // An unknown name is kept in the empty template, which lets Instantiate name it in its error.
  if (it == Templates().end()) return Template{name, {}};
  return Template{name, it->second};
}

// --- World

World::World() {
  auto scene = std::make_unique<Scene>("PersistentScene");
  scene->loaded = true;
  persistent = scene.get();
  scenes.push_back(std::move(scene));
}

World::~World() {
  Shutdown();
}

Scene& World::CreateScene(const std::string& name) {
  auto scene = std::make_unique<Scene>(name);
  scene->loaded = true;
  Scene& ref = *scene;
  scenes.push_back(std::move(scene));
  // The first scene becomes active by plain assignment, so activeSceneChanged is not raised here.
  if (!activeScene) activeScene = Ref<Scene>(&ref);
  return ref;
}

Scene* World::GetScene(const std::string& name) const {
  for (auto& scene : scenes)
    if (scene.get() != persistent && scene->name == name && scene->loaded) return scene.get();
  return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
  std::vector<Scene*> result;
  for (auto& scene : scenes)
    if (scene.get() != persistent && scene->loaded) result.push_back(scene.get());
  return result;
}

bool World::SetActiveScene(Scene& scene) {
  if (!scene.loaded || &scene == persistent) return false;
  Scene* old = activeScene.Get();
  activeScene = Ref<Scene>(&scene);
  if (old != &scene) activeSceneChanged.Invoke(old, &scene);
  return true;
}

void World::KeepAcrossLoads(Node& node) {
  if (node.parent) throw std::logic_error("only a root node can be kept across scene loads");
  if (node.scene == persistent) return;
  std::unique_ptr<Node> owned = node.scene->ReleaseRoot(node);
  persistent->AdoptRoot(std::move(owned));
}

SceneOperation World::LoadScene(const std::string& name, LoadMode mode) {
  PendingOperation op{name, true, mode, 0, std::make_shared<float>(0.0f), {}};
  // The caller's handle shares the progress value and the task with the queued operation, and is
  // taken before op is moved away.
  SceneOperation result{op.source.GetTask(), op.progress};
  operations.push_back(std::move(op));
  return result;
}

SceneOperation World::UnloadScene(const std::string& name) {
  PendingOperation op{name, false, LoadMode::Additive, 0, std::make_shared<float>(0.0f), {}};
  SceneOperation result{op.source.GetTask(), op.progress};
  operations.push_back(std::move(op));
  return result;
}

void World::ProcessSceneOperations() {
  // One operation advances per frame, in request order: a load takes two frames, an unload one.
  if (operations.empty()) return;
  PendingOperation& op = operations.front();
  // The first step of a load does nothing but report progress. A load and then an unload requested
  // together finish on the second and third calls.
  if (op.load && op.stage == 0) {
    op.stage = 1;
    *op.progress = 0.5f;
    return;
  }
  // Taken out of the queue before it runs: builders and listeners may request more operations, and
  // growing the vector would leave op dangling.
  PendingOperation current = std::move(op);
  operations.erase(operations.begin());
  try {
    if (current.load) {
      // Working on a copy keeps the running builder alive even if it registers its own name again.
      auto builders = SceneBuilders();
      auto it = builders.find(current.name);
      // Checked before anything is destroyed, so a misspelt name leaves the current scenes in
      // place.
      if (it == builders.end()) throw std::runtime_error("no scene named \"" + current.name + "\"");
      if (current.mode == LoadMode::Single) {
        for (Scene* other : LoadedScenes()) DestroyScene(*other);
      }
      auto scene = std::make_unique<Scene>(current.name);
      Scene& ref = *scene;
      scenes.push_back(std::move(scene));
      it->second(ref);
      ref.loaded = true;
      // Activation starts once the whole scene is built. The Refs let the loop pass over a root
      // that is destroyed while an earlier one is activated.
      std::vector<Ref<Node>> roots;
      for (auto& root : ref.roots) roots.emplace_back(root.get());
      for (auto& root : roots)
        if (Node* alive = root.Get()) alive->RefreshActivity(true);
      // The active scene is settled before sceneLoaded is raised, so its listeners already see the
      // new one.
      if (current.mode == LoadMode::Single || !activeScene) SetActiveScene(ref);
      *current.progress = 1.0f;
      sceneLoaded.Invoke(ref);
    } else {
      Scene* scene = GetScene(current.name);
      if (!scene) throw std::runtime_error("no loaded scene named \"" + current.name + "\"");
      DestroyScene(*scene);
      *current.progress = 1.0f;
      sceneUnloaded.Invoke(current.name);
    }
    current.source.SetResult();
  } catch (...) {
    // Failures reach the requester through the task and do not escape into the frame loop.
    current.source.SetException(std::current_exception());
  }
}

void World::DestroyScene(Scene& scene) {
  std::vector<Ref<Node>> roots;
  for (auto& root : scene.roots) roots.emplace_back(root.get());
  for (auto& root : roots)
    if (Node* alive = root.Get()) DestroyImmediate(*alive);
  // Replacing A (active) and B with C in Single mode first makes B active, then leaves none, then
  // activates C. The old scene passed to activeSceneChanged is null both times, since activeScene
  // is reset first.
  bool wasActive = activeScene.Get() == &scene;
  auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == &scene; });
  // Keeps the scene object alive until the function returns, after another scene has taken over as
  // the active one.
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes.erase(it);
  if (wasActive) {
    activeScene.Reset();
    auto loaded = LoadedScenes();
    if (!loaded.empty()) SetActiveScene(*loaded.front());
  }
}

Node& World::Instantiate(const Template& source, Node* parent, std::string nodeName) {
  if (!source) throw std::runtime_error("missing template \"" + source.name + "\"");
  if (nodeName.empty()) nodeName = source.name;
  auto owned = std::make_unique<Node>(std::move(nodeName));
  Node& root = *owned;
  // Stays set while the template builds and is cleared before the activity refresh, so the tree
  // becomes active as a whole.
  root.constructing = true;
  if (parent) {
    owned->parent = parent;
    owned->SetSceneRecursive(parent->scene);
    parent->children.push_back(std::move(owned));
  } else {
    // Without an active scene the new root goes to the persistent one.
    Scene* scene = activeScene ? activeScene.Get() : persistent;
    scene->AdoptRoot(std::move(owned));
  }
  Ref<Node> guard(&root);
  try {
    source.build(root);
  } catch (...) {
    // The builder may have destroyed the root itself before throwing, hence the check through the
    // Ref.
    if (Node* alive = guard.Get()) DestroyImmediate(*alive);
    throw;
  }
  root.constructing = false;
  // A child follows its parent's activity, a root its scene's loaded flag.
  root.RefreshActivity(root.parent ? root.parent->activeInHierarchy : (root.scene && root.scene->loaded));
  return root;
}

void World::Destroy(Node& node) {
  // Repeated calls queue the node once, and a node already being torn down is left alone.
  if (node.pendingDestroy || node.destroying) return;
  node.pendingDestroy = true;
  destroyQueue.emplace_back(&node);
}

void World::Destroy(Component& component) {
  componentDestroyQueue.emplace_back(&component);
}

void World::FlushDestroyed() {
  // OnDestroy may queue further objects. They land in the emptied queues, not in the vectors being
  // walked, and the outer loop handles them in this same flush.
  while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
    std::vector<Ref<Component>> components = std::move(componentDestroyQueue);
    componentDestroyQueue.clear();
    for (auto& c : components)
      if (Component* alive = c.Get()) alive->GetNode().DestroyComponent(*alive);
    std::vector<Ref<Node>> nodes = std::move(destroyQueue);
    destroyQueue.clear();
    for (auto& n : nodes)
      if (Node* alive = n.Get()) DestroyImmediate(*alive);
  }
}

// Works in four steps: mark the whole subtree, deactivate it, run OnDestroy from the leaves up,
// then take the node from its owner and free it. The mark makes a nested call on the same node
// return at once.
void World::DestroyImmediate(Node& node) {
  if (node.destroying) return;
  Ref<Node> self(&node);
  std::vector<Ref<Node>> subtree;
  // The lambda receives itself as an argument because it cannot refer to itself by name.
  auto collect = [&subtree](auto& recurse, Node& n) -> void {
    n.destroying = true;
    for (auto& child : n.children) recurse(recurse, *child);
    subtree.emplace_back(&n);  // children before their parent
  };
  collect(collect, node);
  node.RefreshActivity(false);
  for (auto& ref : subtree) {
    Node* n = ref.Get();
    if (!n) continue;
    // The size is read again on each turn, so a component added by an OnDestroy is torn down as
    // well.
    for (size_t i = 0; i < n->components.size(); ++i) {
      Component* c = n->components[i].get();
      if (c->destroyed) continue;
      // Set before the callback, so a component is not handled twice if OnDestroy leads back here.
      c->destroyed = true;
      // A component that was never created gets no OnDestroy, but its calls and routines are still
      // stopped.
      if (c->created) Guarded(*c, "OnDestroy", [c] { c->OnDestroy(); });
      c->CancelAllCalls();
      c->StopAllRoutines();
    }
  }
  if (Node* alive = self.Get()) {
    // Detaching needs an owner, either a parent or a scene that lists the node as a root.
    if (alive->parent || (alive->scene && alive->scene->RootIndex(*alive) >= 0)) {
      std::unique_ptr<Node> owned = alive->DetachFromParent();
      owned.reset();
    }
  }
}

// --- the frame loop's lists

void World::Register(Component& component) {
  for (int k = 0; k < static_cast<int>(Callback::Count); ++k) {
    // Bit k of the mask selects list k: a mask of 5 puts the component in lists 0 and 2. The
    // stored index allows removal without a search and makes a second registration harmless.
    if (!(component.callbackMask & (1u << k))) continue;
    if (component.listIndex[k] >= 0) continue;
    component.listIndex[k] = static_cast<int>(lists[k].size());
    lists[k].push_back(&component);
  }
}

void World::Unregister(Component& component) {
  for (int k = 0; k < static_cast<int>(Callback::Count); ++k) {
    int index = component.listIndex[k];
    if (index < 0) continue;
    // The slot is nulled, not erased, because RunCallback may be walking this list; erasing would
    // shift the entries after it and spoil their stored indices.
    lists[k][index] = nullptr;
    component.listIndex[k] = -1;
    listDirty[k] = true;
  }
}

void World::QueueFirstFrame(Component& component) {
  firstFrame.emplace_back(&component);
}

void World::RunFirstFrames() {
  // Components queued by an OnFirstFrame wait for the next call. One that is inactive when its
  // turn comes is dropped from the queue and stays unstarted.
  std::vector<Ref<Component>> queued = std::move(firstFrame);
  firstFrame.clear();
  for (auto& ref : queued) {
    Component* c = ref.Get();
    if (!c || c->started || !c->IsActiveAndEnabled()) continue;
    // Set before the call, so an OnFirstFrame that throws is not repeated, and RunCallback
    // includes the component from now on.
    c->started = true;
    Guarded(*c, "OnFirstFrame", [c] { c->OnFirstFrame(); });
  }
}

void World::RunCallback(Callback callback) {
  int k = static_cast<int>(callback);
  std::vector<Component*>& list = lists[k];
  // Components registered during the pass are appended beyond this count and wait for the next
  // one. Access by index stays valid if the list reallocates.
  size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (!c || !c->started) continue;
    switch (callback) {
      case Callback::PhysicsStep:
        Guarded(*c, "OnPhysicsStep", [c] { c->OnPhysicsStep(); });
        break;
      case Callback::Frame:
        Guarded(*c, "OnFrame", [c] { c->OnFrame(); });
        break;
      case Callback::LateFrame:
        Guarded(*c, "OnLateFrame", [c] { c->OnLateFrame(); });
        break;
      default:
        break;
    }
  }
  // Closes the gaps once the walk is over, keeping the order: [A, null, B] becomes [A, B], and B's
  // stored index drops from 2 to 1.
  if (listDirty[k]) {
    size_t write = 0;
    for (size_t read = 0; read < list.size(); ++read) {
      if (!list[read]) continue;
      list[read]->listIndex[k] = static_cast<int>(write);
      list[write++] = list[read];
    }
    list.resize(write);
    listDirty[k] = false;
  }
}

void World::BroadcastPause(bool paused) {
  // A handler may unregister or destroy other components, so the calls go through Refs. Unlike
  // RunCallback, this also reaches components that have not started.
  std::vector<Ref<Component>> snapshot;
  for (Component* c : lists[static_cast<int>(Callback::Pause)])
    if (c) snapshot.emplace_back(c);
  for (auto& ref : snapshot)
    if (Component* c = ref.Get())
      Guarded(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void World::BroadcastFocus(bool focused) {
  std::vector<Ref<Component>> snapshot;
  for (Component* c : lists[static_cast<int>(Callback::Focus)])
    if (c) snapshot.emplace_back(c);
  for (auto& ref : snapshot)
    if (Component* c = ref.Get())
      Guarded(*c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
}

void World::BroadcastQuit() {
  std::vector<Ref<Component>> snapshot;
  for (Component* c : lists[static_cast<int>(Callback::Quit)])
    if (c) snapshot.emplace_back(c);
  for (auto& ref : snapshot)
    if (Component* c = ref.Get()) Guarded(*c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

void World::Shutdown() {
  // The destructor calls this again after an explicit shutdown, when persistent is already null.
  if (shuttingDown) return;
  shuttingDown = true;
  for (Scene* scene : LoadedScenes()) DestroyScene(*scene);
  // Persistent roots go last, so they are still there while the other scenes are torn down.
  std::vector<Ref<Node>> roots;
  for (auto& root : persistent->roots) roots.emplace_back(root.get());
  for (auto& root : roots)
    if (Node* alive = root.Get()) DestroyImmediate(*alive);
  scenes.clear();
  persistent = nullptr;
}

void World::QueueMoved(Node& node) {
  moved.emplace_back(&node);
}

std::vector<Ref<Node>> World::TakeMovedNodes() {
  std::vector<Ref<Node>> taken;
  TakeMovedNodes(taken);
  return taken;
}

void World::TakeMovedNodes(std::vector<Ref<Node>>& taken) {
  taken.clear();
  // Swapping hands the caller's emptied storage to the queue, so two buffers alternate and need no
  // new allocation once they are large enough.
  taken.swap(moved);
  // Nodes destroyed since they were queued remain in the result as empty Refs, so callers must
  // check each one.
  for (auto& ref : taken)
    if (Node* node = ref.Get()) {
      node->movedQueued = false;
      // Its next change, or an ancestor's, must reach it again.
      node->ForgetPropagation();
    }
}

}  // namespace Engine
