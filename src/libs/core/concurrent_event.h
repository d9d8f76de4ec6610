#pragma once
/// A multicast event whose handlers may be added and removed from any thread while another thread raises
/// it. Handlers run on the raising thread, in subscription order, over a snapshot taken under the lock; the
/// lock is not held while they run, so a handler may remove itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Ulvex {

template <class... Args>
class ConcurrentEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Id = uint64_t;

  Id Subscribe(Handler handler) {
    std::lock_guard guard(lock);
    Id id = nextId++;
    entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return id;
  }
  void Unsubscribe(Id id) {
    std::lock_guard guard(lock);
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
  }
  bool Empty() const {
    std::lock_guard guard(lock);
    return entries.empty();
  }
  size_t Count() const {
    std::lock_guard guard(lock);
    return entries.size();
  }
  void Invoke(Args... args) const {
    std::vector<Entry> snapshot;
    {
      std::lock_guard guard(lock);
      snapshot = entries;
    }
    for (const Entry& entry : snapshot) (*entry.handler)(args...);
  }

 private:
  struct Entry {
    Id id;
    std::shared_ptr<Handler> handler;
  };
  mutable std::mutex lock;
  std::vector<Entry> entries;
  Id nextId = 1;
};

}  // namespace Ulvex
