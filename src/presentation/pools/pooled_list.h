#pragma once
/// A list of pooled components that mirrors a list of values: remaking it with new values takes
/// instances from the template's pool or gives the surplus back, then initialises each with its value.

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "presentation/pools/pool_manager.h"

namespace Presentation::Pools {

/// What a pooled list element does when its list refreshes.
class IPooledListElement {
 public:
  virtual ~IPooledListElement() = default;
  virtual void Refresh() = 0;
};

template <class TComponent, class TValue>
class PooledList {
 public:
  using InitAction = std::function<void(TComponent&, const TValue&)>;

  /// New instances stand under `parent`.
  PooledList(Engine::Node& parent, Engine::Template prefab) : parent(parent), prefab(std::move(prefab)) {}

  void Init(InitAction action) {
    pool = PoolManager::Instance()->template GetPool<TComponent>(prefab);
    initAction = std::move(action);
  }

  /// One instance per value, in order: each gets `initAction` with its value, then `Refresh`.
  void Remake(const std::vector<TValue>& values) {
    if (!pool) Init(initAction);
    // Instances destroyed with a scene are gone for good; the list forgets them.
    std::erase_if(instances, [](const Engine::Ref<TComponent>& instance) { return !instance; });
    while (instances.size() < values.size()) {
      TComponent* instance = pool->Get(parent.Get());
      if (!instance) break;
      instances.emplace_back(instance);
    }
    if (instances.size() > values.size()) {
      for (size_t i = values.size(); i < instances.size(); ++i) pool->Dispose(instances[i].Get());
      instances.resize(values.size());
    }
    for (size_t i = 0; i < instances.size(); ++i) {
      TComponent& instance = *instances[i];
      if (initAction) initAction(instance, values[i]);
      static_cast<IPooledListElement&>(instance).Refresh();
    }
  }

  void Refresh() {
    for (auto& instance : instances)
      if (instance) static_cast<IPooledListElement&>(*instance).Refresh();
  }

  const std::vector<Engine::Ref<TComponent>>& Instances() const { return instances; }

 private:
  Engine::Ref<Engine::Node> parent;
  Engine::Template prefab;
  std::vector<Engine::Ref<TComponent>> instances;
  InitAction initAction;
  std::shared_ptr<PoolManager::Pool<TComponent>> pool;
};

}  // namespace Presentation::Pools
