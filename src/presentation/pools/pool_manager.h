#pragma once
/// Reuse of scene objects that come and go often (zombies, music and effect players). One pool per
/// template and component type; idle instances wait, inactive, under the pool's own node below the
/// manager, so they outlive scene changes. Main thread only.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/core/task.h"
#include "foundation/singletons/creation_helper.h"
#include "foundation/singletons/mono_singleton.h"

namespace Presentation::Pools {

class PoolManager : public Utility::General::MonoSingleton<PoolManager> {
 public:
  /// What the manager's map keeps, whatever the pool's component type.
  class IPool {
   public:
    virtual ~IPool() = default;
  };

  template <class T>
  class Pool : public IPool, public std::enable_shared_from_this<Pool<T>> {
   public:
    Pool(Engine::Node& poolParent, Engine::Template prefab)
        : poolParent(poolParent), prefab(std::move(prefab)) {}

    /// An instance, active, under `parent` (null: a root of the pool node's scene). An idle one keeps its
    /// world placement; a new one is placed by the template. Null when the template is empty or makes no T.
    T* Get(Engine::Node* parent) {
      while (!poolStack.empty()) {
        Engine::Ref<T> top = poolStack.back();
        poolStack.pop_back();
        // An idle instance may have been destroyed by someone else meanwhile: it is skipped.
        T* instance = top.Get();
        if (!instance || instance->GetNode().IsPendingDestroy()) continue;
        Engine::Node& node = instance->GetNode();
        node.SetParent(parent, true);
        node.SetActive(true);
        return instance;
      }
      ++created;
      return Utility::General::CreationHelper::Spawn<T>(prefab, parent, {});
    }

    /// Takes an instance back. One that is already idle here, destroyed or null is left alone, so that a
    /// double return cannot hand one instance to two callers later.
    void Dispose(T* instance) {
      if (!instance || instance->GetNode().IsPendingDestroy()) return;
      if (IsIdle(*instance)) return;
      Engine::Node* parentNode = poolParent.Get();
      if (!parentNode) return;
      Engine::Node& node = instance->GetNode();
      node.SetActive(false);
      node.SetParent(parentNode, true);
      poolStack.emplace_back(instance);
    }

    /// Fills the pool, one instance now and one each following frame, until `count` instances were made.
    void PrepareLazy(int count) {
      if (created >= count) return;
      Engine::Unscoped unscoped;  // belongs to the pool, not to the caller's routine
      PrepareOverFrames(this->shared_from_this(), count).Forget();
    }
    /// Fills the pool at once until `count` instances were made.
    void PrepareImmediate(int count) {
      while (created < count)
        if (!PrepareStep()) return;
    }

    /// Instances this pool has made (never lowered, also when some were destroyed).
    int Created() const { return created; }
    size_t IdleCount() const { return poolStack.size(); }
    Engine::Node* PoolParent() const { return poolParent.Get(); }
    const Engine::Template& Prefab() const { return prefab; }

   private:
    bool IsIdle(const T& instance) const {
      const Engine::Handle handle = instance.GetHandle();
      return std::any_of(poolStack.begin(), poolStack.end(),
                         [handle](const Engine::Ref<T>& idle) { return idle.GetHandle() == handle; });
    }

    /// Makes one idle instance; false when nothing could be made.
    bool PrepareStep() {
      Engine::Node* parentNode = poolParent.Get();
      if (!parentNode) return false;
      ++created;
      T* instance = Utility::General::CreationHelper::Spawn<T>(prefab, parentNode, {});
      if (!instance) return false;
      instance->GetNode().SetActive(false);
      poolStack.emplace_back(instance);
      return true;
    }

    static Engine::Task<> PrepareOverFrames(std::shared_ptr<Pool> self, int count) {
      while (self->created < count) {
        if (!self->PrepareStep()) co_return;
        if (self->created >= count) co_return;
        auto wait = Engine::NextFrame();
        co_await wait;
      }
    }

    Engine::Ref<Engine::Node> poolParent;
    std::vector<Engine::Ref<T>> poolStack;  // last returned on top
    Engine::Template prefab;
    int created = 0;
  };

  /// The pool of `prefab` for component type T, made on first request under a node named
  /// "<template> as <T>" below the manager.
  template <class T>
  std::shared_ptr<Pool<T>> GetPool(const Engine::Template& prefab) {
    Key key{prefab.name, std::type_index(typeid(T))};
    if (auto found = poolDictionary.find(key); found != poolDictionary.end())
      return std::static_pointer_cast<Pool<T>>(found->second);
    Engine::Node& node = GetNode().CreateChild(prefab.name + " as " + Engine::ShortTypeName(typeid(T)));
    auto pool = std::make_shared<Pool<T>>(node, prefab);
    poolDictionary.emplace(key, pool);
    return pool;
  }

 private:
  // Templates are told apart by name: a name stands for one build function in the world's registry.
  using Key = std::pair<std::string, std::type_index>;
  std::map<Key, std::shared_ptr<IPool>> poolDictionary;
};

}  // namespace Presentation::Pools
