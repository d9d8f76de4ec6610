/*
 * Keeps the node tree consistent in three respects: who owns whom, which nodes are active, and
 * where each one stands in the world. Activity flows down from a loaded scene through the parents,
 * and each switch runs the component callbacks and registers or unregisters the components with
 * the world. Transform setters only mark the subtree dirty and queue watched nodes; world values
 * are computed when read, parents first. Callbacks may change the tree while it is being walked,
 * so the walks check again after each call.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace Engine {

namespace {
// Shared by all nodes so that versions can be compared along a branch. With a child at 5, a change
// of its parent stamps 6 and the child reports 6; separate counters could leave the parent's 2
// hidden below the child's 5.
uint64_t transformCounter = 0;

// Runs one callback and logs what it throws, so that a failing component does not stop the others
// or leave the tree half switched.
template <class F>
void Guarded(Component& component, const char* what, F&& call) {
  try {
    call();
  } catch (...) {
    Log::Exception(std::current_exception(), component.TypeName() + "." + what);
  }
}
}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() {
  // Children go before components, so that a child's OnDestroy still finds its parent's components.
  children.clear();
  components.clear();
}

std::vector<Node*> Node::GetChildren() const {
  std::vector<Node*> result;
  result.reserve(children.size());
  for (auto& child : children) result.push_back(child.get());
  return result;
}

// --- activity

void Node::SetActive(bool value) {
  if (activeSelf == value) return;
  activeSelf = value;
  // A root takes its activity from the scene, and counts as inactive until that scene is loaded.
  bool parentActive = parent ? parent->activeInHierarchy : (scene && scene->loaded);
  RefreshActivity(parentActive);
}

// Applies a new parent state to this node, its components and then its children. When the result
// is unchanged the walk ends here: an inactive child under a parent that wakes up keeps its whole
// subtree asleep.
void Node::RefreshActivity(bool parentActive) {
  bool now = parentActive && activeSelf && !constructing && !destroying;
  if (now == activeInHierarchy) return;
  activeInHierarchy = now;
  if (now) {
    ActivateComponents();
  } else {
    DeactivateComponents();
  }
  // Callbacks may add, move or destroy children, so the walk uses weak references. A child that
  // has since moved elsewhere is skipped, as SetParent has refreshed it already.
  std::vector<Ref<Node>> snapshot;
  snapshot.reserve(children.size());
  for (auto& child : children) snapshot.emplace_back(child.get());
  for (Ref<Node>& child : snapshot) {
    Node* alive = child.Get();
    if (alive && alive->parent == this) alive->RefreshActivity(activeInHierarchy);
  }
}

void Node::ActivateComponents() {
  World& world = Application::Current().GetWorld();
  // The size and the activity are read again on each round, because a callback may add or remove
  // components or switch the node off.
  for (size_t i = 0; i < components.size() && activeInHierarchy; ++i) {
    Component* c = components[i].get();
    if (c->destroyed) continue;
    if (!c->created) {
      c->created = true;
      Guarded(*c, "OnCreate", [c] { c->OnCreate(); });
    }
    // OnCreate may have removed the component; c is touched again only if it still sits in its
    // slot.
    if (i >= components.size() || components[i].get() != c || !activeInHierarchy) continue;
    if (c->enabled && !c->enabledCalled && !c->destroyed) {
      // Set before the callback, so that a nested activation does not enable the component twice.
      c->enabledCalled = true;
      world.Register(*c);
      Guarded(*c, "OnEnable", [c] { c->OnEnable(); });
      if (!c->started) world.QueueFirstFrame(*c);
    }
  }
}

void Node::DeactivateComponents() {
  World& world = Application::Current().GetWorld();
  for (size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i].get();
    if (!c->enabledCalled) continue;
    c->enabledCalled = false;
    world.Unregister(*c);
    // Only routines stop here; pending calls are cancelled in DestroyComponent.
    c->StopAllRoutines();
    Guarded(*c, "OnDisable", [c] { c->OnDisable(); });
  }
}

// --- hierarchy

int Node::GetSiblingIndex() const {
  if (parent) {
    for (size_t i = 0; i < parent->children.size(); ++i)
      if (parent->children[i].get() == this) return static_cast<int>(i);
    return -1;
  }
  return scene ? scene->RootIndex(*this) : -1;
}

// A node without a parent must be in a scene. The index counts in the list without this node:
// moving A to 2 in A, B, C gives B, C, A. A negative or too large index means last.
void Node::SetSiblingIndex(int index) {
  std::vector<std::unique_ptr<Node>>& list = parent ? parent->children : scene->roots;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& n) { return n.get() == this; });
  if (it == list.end()) return;
  std::unique_ptr<Node> self = std::move(*it);
  list.erase(it);
  if (index < 0 || index > static_cast<int>(list.size())) index = static_cast<int>(list.size());
  list.insert(list.begin() + index, std::move(self));
}

// The caller receives ownership and must place the node again, since dropping the result destroys
// the whole subtree.
std::unique_ptr<Node> Node::DetachFromParent() {
  if (parent) {
    auto& list = parent->children;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& n) { return n.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    list.erase(it);
    parent = nullptr;
    return self;
  }
  return scene->ReleaseRoot(*this);
}

void Node::SetSceneRecursive(Scene* newScene) {
  scene = newScene;
  for (auto& child : children) child->SetSceneRecursive(newScene);
}

bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* n = parent; n; n = n->parent)
    if (n == &ancestor) return true;
  return false;
}

Node& Node::Root() {
  Node* n = this;
  while (n->parent) n = n->parent;
  return *n;
}

void Node::SetParent(Node* newParent, bool keepWorld) {
  if (newParent == parent && (newParent || scene)) return;
  if (newParent == this || (newParent && newParent->IsChildOf(*this)))
    throw std::logic_error("a node cannot become a child of itself or of its descendants");
  // Taken before detaching, while the old parent still determines the placement.
  glm::mat4 world = GetLocalToWorld();
  std::unique_ptr<Node> self = DetachFromParent();
  if (newParent) {
    parent = newParent;
    if (scene != newParent->scene) SetSceneRecursive(newParent->scene);
    newParent->children.push_back(std::move(self));
  } else {
    scene->AdoptRoot(std::move(self));
  }
  if (keepWorld) {
    // With the parent at x = 10 and the node at world x = 12, both unrotated and unscaled, the
    // local x becomes 2.
    glm::mat4 local = parent ? glm::inverse(parent->GetLocalToWorld()) * world : world;
    localPosition = glm::vec3(local[3]);
    // The columns of the matrix are the rotated axes times the scale: their lengths give the
    // scale, and dividing by them leaves the rotation.
    glm::vec3 scale = {glm::length(glm::vec3(local[0])), glm::length(glm::vec3(local[1])),
                       glm::length(glm::vec3(local[2]))};
    localScale = scale;
    glm::mat3 rotation = {glm::vec3(local[0]) / scale.x, glm::vec3(local[1]) / scale.y,
                          glm::vec3(local[2]) / scale.z};
    localRotation = glm::quat_cast(rotation);
  }
  // The new ancestors may have let a change stop above a subtree that this one now belongs to.
  if (parent) parent->ForgetPropagation();
  MarkTransformChanged();
  // Comes last, so that callbacks find the new parent and placement in force.
  RefreshActivity(parent ? parent->activeInHierarchy : (scene && scene->loaded));
}

Node& Node::CreateChild(std::string childName) {
  auto child = std::make_unique<Node>(std::move(childName));
  Node& ref = *child;
  child->parent = this;
  child->scene = scene;
  children.push_back(std::move(child));
  // There are no components yet to call, but the flag must be right so that AddComponent starts
  // new ones at once.
  ref.RefreshActivity(activeInHierarchy);
  return ref;
}

// Each part is matched against direct children only, and the first of several equal names wins
// without trying the others. An empty path gives this node.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& child : current->children)
      if (child->name == part) {
        next = child.get();
        break;
      }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return const_cast<Node*>(current);
}

// --- transform

void Node::MarkTransformChanged() {
  ownVersion = ++transformCounter;
  PropagateTransformChange();
}

void Node::PropagateTransformChange() {
  // Both flags are needed: UpdateWorld clears only worldDirty, so a node that has been read since
  // the last change passes the next one down again.
  if (worldDirty && changePropagated) return;
  worldDirty = true;
  if (transformWatchers > 0 && !movedQueued) {
    movedQueued = true;
    Application::Current().GetWorld().QueueMoved(*this);
  }
  for (auto& child : children) child->PropagateTransformChange();
  changePropagated = true;
}

void Node::ForgetPropagation() {
  for (Node* n = this; n && n->changePropagated; n = n->parent) n->changePropagated = false;
}

// Watches are counted, so each start needs its own stop. Starting one queues nothing by itself;
// the next change does.
void Node::WatchTransform(bool watch) {
  transformWatchers = std::max(0, transformWatchers + (watch ? 1 : -1));
  // Not queued yet: the next change of an ancestor must come down to it.
  if (watch && !movedQueued) ForgetPropagation();
}

uint64_t Node::TransformVersion() const {
  uint64_t version = ownVersion;
  for (const Node* n = parent; n; n = n->parent) version = std::max(version, n->ownVersion);
  return version;
}

void Node::SetLocalPosition(glm::vec3 value) {
  localPosition = value;
  MarkTransformChanged();
}
void Node::SetLocalRotation(glm::quat value) {
  localRotation = glm::normalize(value);
  MarkTransformChanged();
}
// Angles are recovered from the quaternion and may differ from those set: (0, 120, 0) reads back
// as about (180, 60, 180), the same rotation.
glm::vec3 Node::GetLocalEuler() const {
  return glm::degrees(glm::eulerAngles(localRotation));
}
void Node::SetLocalEuler(glm::vec3 degrees) {
  SetLocalRotation(glm::quat(glm::radians(degrees)));
}
void Node::SetLocalScale(glm::vec3 value) {
  localScale = value;
  MarkTransformChanged();
}
void Node::SetLocalTransform(glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  localPosition = position;
  localRotation = glm::normalize(rotation);
  localScale = scale;
  MarkTransformChanged();
}

void Node::UpdateWorld() const {
  // translate * rotate * scale, built directly.
  const glm::mat3 rotation = glm::mat3_cast(localRotation);
  glm::mat4 local(1);
  local[0] = glm::vec4(rotation[0] * localScale.x, 0);
  local[1] = glm::vec4(rotation[1] * localScale.y, 0);
  local[2] = glm::vec4(rotation[2] * localScale.z, 0);
  local[3] = glm::vec4(localPosition, 1);
  if (parent) {
    // Must come first: this call brings the parent's cache up to date, and the next two lines read
    // its fields directly.
    localToWorld = parent->GetLocalToWorld() * local;
    worldRotation = parent->worldRotation * localRotation;
    // Multiplied per axis without regard to rotation, so it is only approximate when a rotated
    // node has an unevenly scaled ancestor.
    lossyScale = parent->lossyScale * localScale;
  } else {
    localToWorld = local;
    worldRotation = localRotation;
    lossyScale = localScale;
  }
  worldDirty = false;
}

// The reference points into the cache and changes with later updates; copy it to keep a placement.
const glm::mat4& Node::GetLocalToWorld() const {
  if (worldDirty) UpdateWorld();
  return localToWorld;
}

glm::vec3 Node::GetPosition() const {
  return glm::vec3(GetLocalToWorld()[3]);
}
void Node::SetPosition(glm::vec3 value) {
  SetLocalPosition(parent ? glm::vec3(glm::inverse(parent->GetLocalToWorld()) * glm::vec4(value, 1)) : value);
}
glm::quat Node::GetRotation() const {
  if (worldDirty) UpdateWorld();
  return worldRotation;
}
void Node::SetRotation(glm::quat value) {
  // Takes the parent's rotation out first: under a parent turned 90 degrees about y, a wanted 120
  // is stored as 30.
  SetLocalRotation(parent ? glm::inverse(parent->GetRotation()) * value : value);
}
glm::vec3 Node::GetEuler() const {
  return glm::degrees(glm::eulerAngles(GetRotation()));
}
void Node::SetEuler(glm::vec3 degrees) {
  SetRotation(glm::quat(glm::radians(degrees)));
}
glm::vec3 Node::GetLossyScale() const {
  if (worldDirty) UpdateWorld();
  return lossyScale;
}

void Node::LookAt(glm::vec3 target, glm::vec3 up) {
  glm::vec3 direction = target - GetPosition();
  // A target at the node's own position gives no direction to normalise, so the rotation stays.
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(glm::quatLookAtLH(glm::normalize(direction), up));
}

// --- components

void Node::Attach(std::unique_ptr<Component> owned, uint32_t mask) {
  Component* c = owned.get();
  c->node = this;
  c->callbackMask = mask;
  components.push_back(std::move(owned));
  // On an inactive node the component just waits; ActivateComponents makes these same calls later.
  if (!activeInHierarchy) return;
  World& world = Application::Current().GetWorld();
  c->created = true;
  Guarded(*c, "OnCreate", [c] { c->OnCreate(); });
  // Checked again because OnCreate may have disabled or destroyed the component, or deactivated
  // the node.
  if (c->enabled && !c->enabledCalled && !c->destroyed && activeInHierarchy) {
    c->enabledCalled = true;
    world.Register(*c);
    Guarded(*c, "OnEnable", [c] { c->OnEnable(); });
    if (!c->started) world.QueueFirstFrame(*c);
  }
}

std::vector<Component*> Node::GetAllComponents() const {
  std::vector<Component*> result;
  for (auto& c : components)
    if (!c->destroyed) result.push_back(c.get());
  return result;
}

// Ignores a component of another node, and a repeated call made from within OnDestroy.
void Node::DestroyComponent(Component& component) {
  if (component.destroyed || component.node != this) return;
  World& world = Application::Current().GetWorld();
  if (component.enabledCalled) {
    component.enabledCalled = false;
    world.Unregister(component);
    component.StopAllRoutines();
    Guarded(component, "OnDisable", [&component] { component.OnDisable(); });
  }
  component.destroyed = true;
  // A component whose node was never active had no OnCreate, so it gets no OnDestroy either.
  if (component.created) Guarded(component, "OnDestroy", [&component] { component.OnDestroy(); });
  // Done after OnDestroy, so that calls or routines started there are dropped too.
  component.CancelAllCalls();
  component.StopAllRoutines();
  auto it =
      std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == &component; });
  // Erasing frees the component, so the caller's reference is invalid from here on.
  if (it != components.end()) components.erase(it);
}

}  // namespace Engine
