#pragma once
/// A node: a name, a transform, children and components. A node owns its children and components; a scene
/// owns its root nodes. Hold nodes you do not own through `Ref<Node>`.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace Engine {

class Scene;

class Node : public Object {
 public:
  explicit Node(std::string name = "Node");
  ~Node() override;

  const std::string& GetName() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  const std::string& GetTag() const { return tag; }
  void SetTag(std::string value) { tag = std::move(value); }
  bool CompareTag(std::string_view value) const { return tag == value; }
  int GetLayer() const { return layer; }
  void SetLayer(int value) { layer = value; }

  // --- activity
  bool IsActiveSelf() const { return activeSelf; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool value);
  /// Waiting for destruction at the end of the frame; scene queries skip it.
  bool IsPendingDestroy() const { return pendingDestroy; }

  // --- hierarchy
  Node* GetParent() const { return parent; }
  Scene* GetScene() const { return scene; }
  /// Moves the node under `newParent` (null: a root of its scene). `keepWorld` keeps its world placement.
  void SetParent(Node* newParent, bool keepWorld = false);
  size_t ChildCount() const { return children.size(); }
  Node& GetChild(size_t index) const { return *children.at(index); }
  std::vector<Node*> GetChildren() const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  Node& CreateChild(std::string childName);
  /// A child by name, or by a path of names separated by '/'.
  Node* Find(std::string_view path) const;
  bool IsChildOf(const Node& ancestor) const;
  Node& Root();

  // --- transform (metres, degrees for Euler angles; y up, x right, z forward)
  glm::vec3 GetLocalPosition() const { return localPosition; }
  void SetLocalPosition(glm::vec3 value);
  glm::quat GetLocalRotation() const { return localRotation; }
  void SetLocalRotation(glm::quat value);
  glm::vec3 GetLocalEuler() const;
  void SetLocalEuler(glm::vec3 degrees);
  glm::vec3 GetLocalScale() const { return localScale; }
  void SetLocalScale(glm::vec3 value);
  /// Position, rotation and scale at once: one change for the subtree instead of three.
  void SetLocalTransform(glm::vec3 position, glm::quat rotation, glm::vec3 scale);
  glm::vec3 GetPosition() const;
  void SetPosition(glm::vec3 value);
  glm::quat GetRotation() const;
  void SetRotation(glm::quat value);
  glm::vec3 GetEuler() const;
  void SetEuler(glm::vec3 degrees);
  glm::vec3 GetLossyScale() const;
  const glm::mat4& GetLocalToWorld() const;
  glm::mat4 GetWorldToLocal() const { return glm::inverse(GetLocalToWorld()); }
  glm::vec3 Forward() const { return GetRotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return GetRotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return GetRotation() * glm::vec3(0, 1, 0); }
  glm::vec3 TransformPoint(glm::vec3 local) const {
    return glm::vec3(GetLocalToWorld() * glm::vec4(local, 1));
  }
  glm::vec3 InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(GetWorldToLocal() * glm::vec4(world, 1));
  }
  void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});
  /// Grows whenever this node's or an ancestor's transform changes (or the node changes parent).
  uint64_t TransformVersion() const;
  /// While watched (counted), every change of this node's placement, or of an ancestor's, queues the
  /// node once with the world (`World::TakeMovedNodes`): the physics mirrors only what moved.
  void WatchTransform(bool watch);

  // --- components
  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& component = *owned;
    Attach(std::move(owned), detail::CallbackMaskOf<T>());
    return component;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) return t;
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    if (T* found = GetComponent<T>()) return *found;
    return AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) found.push_back(t);
    return found;
  }
  /// Depth first, this node first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (auto& child : children)
      if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent)
      if (T* found = n->GetComponent<T>()) return found;
    return nullptr;
  }
  std::vector<Component*> GetAllComponents() const;
  /// Calls `visit` with each live component that is a T, in order, without making a list.
  template <class T, class F>
  void ForEachComponent(F&& visit) const {
    for (size_t i = 0; i < components.size(); ++i)
      if (auto* t = dynamic_cast<T*>(components[i].get()); t && !components[i]->destroyed) visit(*t);
  }
  /// Removes a component at once (its OnDisable and OnDestroy run).
  void DestroyComponent(Component& component);

  std::string TypeName() const override { return "Node"; }

 private:
  friend class Scene;
  friend class World;
  friend class Component;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy) return;
    for (auto& c : components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed) found.push_back(t);
    for (auto& child : children) child->CollectInChildren(found, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component, uint32_t mask);
  void RefreshActivity(bool parentActive);
  void ActivateComponents();
  void DeactivateComponents();
  void MarkTransformChanged();
  void PropagateTransformChange();
  void ForgetPropagation();
  void UpdateWorld() const;
  void SetSceneRecursive(Scene* newScene);
  std::unique_ptr<Node> DetachFromParent();

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool constructing = false;
  bool pendingDestroy = false;
  bool destroying = false;
  Node* parent = nullptr;
  Scene* scene = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  glm::vec3 localPosition{0};
  glm::quat localRotation{1, 0, 0, 0};
  glm::vec3 localScale{1};
  // The world placement is cached. A dirty node has only dirty descendants, and a clean one only clean
  // ancestors, so a change stops where it finds the subtree dirty already, unless a watched node below
  // still waits to be queued: `changePropagated` says that none does.
  mutable glm::mat4 localToWorld{1};
  mutable glm::quat worldRotation{1, 0, 0, 0};
  mutable glm::vec3 lossyScale{1};
  mutable bool worldDirty = true;
  bool changePropagated = false;
  // Of the node's own changes; `TransformVersion` takes the largest along the ancestors.
  uint64_t ownVersion = 0;
  int transformWatchers = 0;
  bool movedQueued = false;
};

}  // namespace Engine
