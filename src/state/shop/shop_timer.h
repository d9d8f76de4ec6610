#pragma once
/// Repeating shop countdowns over the time service's named timers. A cycle runs the timer's action, takes
/// the timer it leaves and waits for its end; at the end the cycle starts again unless it is marked free,
/// in which case it stops after that countdown. Each timer object is listened to once.

#include <functional>
#include <memory>

#include "engine/core/event.h"
#include "foundation/time/timer.h"

namespace State::Shop {
class ShopFreeHard;
class ShopResource;
}  // namespace State::Shop

namespace Presentation::Shop {

using State::Core::Time::Timer;

class ShopTimer : public std::enable_shared_from_this<ShopTimer> {
 public:
  virtual ~ShopTimer();

  void Init(bool forceRestart, bool isFree);
  void QueueTimer(bool forceRestart);

  virtual void OnTimerEnd();
  virtual std::shared_ptr<Timer> GetTimer() { return nullptr; }
  virtual void ActionMethod(bool /*forceRestart*/) {}

  std::shared_ptr<Timer> timer;
  /// Set: the cycle stops after the current countdown.
  bool isFree = false;
  /// Run after each countdown's end has been handled (the shop refreshes and saves).
  std::function<void()> onCycleEnd;

 private:
  void Listen(const std::shared_ptr<Timer>& target);
  void StopListening();

  std::shared_ptr<Timer> listened;
  Engine::SubscriptionId subscription = 0;
};

/// The free hard currency's cooldown: at its end the count of ads watched starts again.
class FreeHardTimer : public ShopTimer {
 public:
  void OnTimerEnd() override;
  std::shared_ptr<Timer> GetTimer() override;
  void ActionMethod(bool forceRestart) override;

  std::weak_ptr<State::Shop::ShopFreeHard> shopFreeHard;
};

/// A resource slot's window: a paid slot rerolls at each end, a free slot becomes claimable.
class ResourceTimer : public ShopTimer {
 public:
  std::shared_ptr<Timer> GetTimer() override;
  void ActionMethod(bool forceRestart) override;

  std::weak_ptr<State::Shop::ShopResource> shopResource;
};

}  // namespace Presentation::Shop
