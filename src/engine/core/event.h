#pragma once
/// One multicast event. Handlers run in subscription order over a snapshot taken when the event is raised:
/// a handler may unsubscribe itself or others, or destroy its owner, and the raise goes on safely. A handler
/// whose owner has been destroyed never runs. Exceptions from a handler leave the raise.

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
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
  }
  void UnsubscribeOwner(const Object& owner) {
    Handle handle = owner.GetHandle();
    std::erase_if(entries, [handle](const Entry& entry) { return entry.owner == handle; });
  }
  void Clear() { entries.clear(); }
  bool Empty() const { return entries.empty(); }
  size_t Count() const { return entries.size(); }

  void Invoke(Args... args) const {
    if (entries.empty()) return;
    std::vector<Entry> snapshot = entries;
    for (const Entry& entry : snapshot) {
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
    entries.push_back({id, owner, std::make_shared<Handler>(std::move(handler))});
    return id;
  }

  std::vector<Entry> entries;
};

}  // namespace Engine
