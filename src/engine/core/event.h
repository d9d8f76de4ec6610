#pragma once
/// One multicast event. Handlers run in subscription order over a snapshot taken when the event is raised:
/// a handler may unsubscribe itself or others, or destroy its owner, and the raise goes on safely. A handler
/// whose owner has been destroyed never runs. Exceptions from a handler leave the raise.

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

using SubscriptionId = uint64_t;

namespace detail {
SubscriptionId NextSubscriptionId();
}

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  SubscriptionId Subscribe(Handler handler) { return Add(Handle{}, std::move(handler)); }
  /// The handler is tied to `owner`: it stops running once the owner is gone.
  SubscriptionId Subscribe(const Object& owner, Handler handler) {
    return Add(owner.GetHandle(), std::move(handler));
  }

  void Unsubscribe(SubscriptionId id) {
    if (!entries) return;
    std::vector<Entry>& list = Writable();
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Entry& entry) { return entry.id == id; }),
               list.end());
  }
  void UnsubscribeOwner(const Object& owner) {
    if (!entries) return;
    Handle handle = owner.GetHandle();
    std::vector<Entry>& list = Writable();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [handle](const Entry& entry) { return entry.owner == handle; }),
               list.end());
  }
  void Clear() { entries.reset(); }
  bool Empty() const { return !entries || entries->empty(); }
  size_t Count() const { return entries ? entries->size() : 0; }

  void Invoke(Args... args) const {
    if (Empty()) return;
    // The list is copied on write: while it runs, this raise holds the list as it was.
    std::shared_ptr<const std::vector<Entry>> snapshot = entries;
    for (const Entry& entry : *snapshot) {
      if (entry.owner.index != 0 && !Object::Resolve(entry.owner)) continue;
      std::shared_ptr<Handler> handler = entry.handler;  // keeps the callable alive while it runs
      (*handler)(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  struct Entry {
    SubscriptionId id;
    Handle owner;
    std::shared_ptr<Handler> handler;
  };

  SubscriptionId Add(Handle owner, Handler handler) {
    SubscriptionId id = detail::NextSubscriptionId();
    Writable().push_back({id, owner, std::make_shared<Handler>(std::move(handler))});
    return id;
  }
  /// The list to change: copied first when a raise (or a copy of the event) still holds it.
  std::vector<Entry>& Writable() {
    if (!entries)
      entries = std::make_shared<std::vector<Entry>>();
    else if (entries.use_count() > 1)
      entries = std::make_shared<std::vector<Entry>>(*entries);
    return *entries;
  }

  std::shared_ptr<std::vector<Entry>> entries;
};

}  // namespace Engine
