#pragma once
/// Functions, actions and values that other code can later modify without changing them: a decorator hooks
/// into the parameters or the result. The decorators of one hook run in ascending priority, at most one per
/// priority; a second decorator with a taken priority is merged into the first (`Stack`) or refused.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace Utility::Decorators {

template <class TValue>
class Decorator {
 public:
  virtual ~Decorator() = default;
  /// Names the decorator in messages.
  virtual std::string GetId() const = 0;
  /// Lower runs first.
  virtual int GetPriority() const = 0;
  /// Merges `other`, which has the same priority, into this decorator. By default a decorator cannot.
  virtual void Stack(const std::shared_ptr<Decorator<TValue>>& /*other*/) {
    throw std::runtime_error("Decorator " + GetId() + " does not handle stacking");
  }
  virtual TValue Decorate(TValue value) = 0;
};

/// The decorators of one hook by priority, lowest first.
template <class TValue>
using HookList = std::map<int, std::shared_ptr<Decorator<TValue>>>;

/// What every decorated callable shares: adding to and removing from a hook list.
class DecoratedFunctionBase {
 protected:
  /// Stores `decorator` under its priority; when the priority is taken, the decorator there absorbs the new
  /// one or throws, and the list stays as it was.
  template <class TValue>
  static void Add(HookList<TValue>& list, const std::shared_ptr<Decorator<TValue>>& decorator) {
    int priority = decorator->GetPriority();
    if (auto existing = list.find(priority); existing != list.end()) {
      existing->second->Stack(decorator);
      return;
    }
    list.emplace(priority, decorator);
  }
  /// Removes whatever decorator holds the priority of `decorator`, which need not be the same object.
  template <class TValue>
  static void Remove(HookList<TValue>& list, const std::shared_ptr<Decorator<TValue>>& decorator) {
    list.erase(decorator->GetPriority());
  }
  template <class TValue>
  static TValue Apply(const HookList<TValue>& list, TValue value) {
    for (const auto& [priority, decorator] : list) value = decorator->Decorate(std::move(value));
    return value;
  }
};

/// `DecoratedFunction<TParams, TResult>` wraps a function of one parameter (a record or tuple of the
/// arguments); `DecoratedFunction<TResult>` one without arguments.
template <class... T>
class DecoratedFunction;

template <class TParams, class TResult>
class DecoratedFunction<TParams, TResult> : public DecoratedFunctionBase {
 public:
  using DecoratorPtr = std::shared_ptr<Decorator<TParams>>;
  explicit DecoratedFunction(std::function<TResult(TParams)> func) : func(std::move(func)) {}

  /// The parameter decorators, the function, then the result decorators. An exception from any of them
  /// leaves at once.
  TResult Invoke(TParams params) const {
    params = Apply(paramsDecors, std::move(params));
    TResult result = func(std::move(params));
    return Apply(resultDecors, std::move(result));
  }
  void AddParams(const std::shared_ptr<Decorator<TParams>>& decorator) { Add(paramsDecors, decorator); }
  void RemoveParams(const std::shared_ptr<Decorator<TParams>>& decorator) { Remove(paramsDecors, decorator); }
  void AddResult(const std::shared_ptr<Decorator<TResult>>& decorator) { Add(resultDecors, decorator); }
  void RemoveResult(const std::shared_ptr<Decorator<TResult>>& decorator) { Remove(resultDecors, decorator); }

 private:
  std::function<TResult(TParams)> func;
  HookList<TParams> paramsDecors;
  HookList<TResult> resultDecors;
};

template <class TResult>
class DecoratedFunction<TResult> : public DecoratedFunctionBase {
 public:
  explicit DecoratedFunction(std::function<TResult()> func) : func(std::move(func)) {}

  TResult Invoke() const { return Apply(resultDecors, func()); }
  void AddResult(const std::shared_ptr<Decorator<TResult>>& decorator) { Add(resultDecors, decorator); }
  void RemoveResult(const std::shared_ptr<Decorator<TResult>>& decorator) { Remove(resultDecors, decorator); }

 private:
  std::function<TResult()> func;
  HookList<TResult> resultDecors;
};

template <class TParams>
class DecoratedAction : public DecoratedFunctionBase {
 public:
  explicit DecoratedAction(std::function<void(TParams)> func) : func(std::move(func)) {}

  void Invoke(TParams params) const { func(Apply(paramsDecors, std::move(params))); }
  void AddParams(const std::shared_ptr<Decorator<TParams>>& decorator) { Add(paramsDecors, decorator); }
  void RemoveParams(const std::shared_ptr<Decorator<TParams>>& decorator) { Remove(paramsDecors, decorator); }

 private:
  std::function<void(TParams)> func;
  HookList<TParams> paramsDecors;
};

/// A value whose reads and writes pass through decorators; without any, it reads what was written.
template <class TValue>
class DecoratedValue {
 public:
  explicit DecoratedValue(TValue initial) : value(std::move(initial)) {}

  TValue Value() const { return decorateGet.Invoke(value); }
  void SetValue(TValue newValue) { value = decorateSet.Invoke(std::move(newValue)); }

  DecoratedFunction<TValue, TValue> decorateGet{[](TValue v) { return v; }};
  DecoratedFunction<TValue, TValue> decorateSet{[](TValue v) { return v; }};

 private:
  TValue value;
};

}  // namespace Utility::Decorators
