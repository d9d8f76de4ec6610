/*
 * Runs the cycle in the base class, while the subclasses supply the model to advance and the timer
 * to await. The end event leads to `OnTimerEnd`, which may queue the next cycle, and then to
 * `onCycleEnd`, so that callback sees the model already advanced. Models are held weakly; once one
 * is gone, its action does nothing.
 */
#include "state/shop/shop_timer.h"

#include "state/shop/shop_models.h"

namespace Presentation::Shop {

ShopTimer::~ShopTimer() {
  StopListening();
}

void ShopTimer::Init(bool forceRestart, bool free) {
  isFree = free;
  QueueTimer(forceRestart);
}

void ShopTimer::QueueTimer(bool forceRestart) {
  // The action comes first because it can replace the model's timer.
  ActionMethod(forceRestart);
  timer = GetTimer();
  Listen(timer);
}

void ShopTimer::Listen(const std::shared_ptr<Timer>& target) {
  // One subscription per timer object: a cycle queued again on a running window keeps the one it has.
  if (target == listened && subscription != 0) return;
  StopListening();
  if (!target) return;
  // A strong capture would form an ownership ring through `listened` and its event, keeping this
  // object alive.
  std::weak_ptr<ShopTimer> weak = weak_from_this();
  listened = target;
  subscription = target->OnEndEvent.Subscribe([weak] {
    auto self = weak.lock();
    if (!self) return;
    self->OnTimerEnd();
    if (self->onCycleEnd) {
      // The copy lets the callback replace `onCycleEnd` while it runs.
      auto notify = self->onCycleEnd;
      notify();
    }
  });
}

void ShopTimer::StopListening() {
  if (listened && subscription != 0) listened->OnEndEvent.Unsubscribe(subscription);
  listened.reset();
  subscription = 0;
}

void ShopTimer::OnTimerEnd() {
  StopListening();
  if (!isFree) QueueTimer(true);
}

void FreeHardTimer::OnTimerEnd() {
  ShopTimer::OnTimerEnd();
  // A cycle marked free is not queued again, so `ForceRestart` does not clear the count; this line
  // does.
  if (auto model = shopFreeHard.lock()) model->state->counter = 0;
}

std::shared_ptr<Timer> FreeHardTimer::GetTimer() {
  auto model = shopFreeHard.lock();
  return model ? model->timer : nullptr;
}

void FreeHardTimer::ActionMethod(bool forceRestart) {
  auto model = shopFreeHard.lock();
  if (!model) return;
  if (model->IsActive()) {
    model->TryRestartTimer();
    return;
  }
  if (forceRestart) {
    model->ForceRestart();
  } else {
    model->InitHard();
    model->TryRestartTimer();
  }
}

std::shared_ptr<Timer> ResourceTimer::GetTimer() {
  auto slot = shopResource.lock();
  return slot ? slot->timer : nullptr;
}

void ResourceTimer::ActionMethod(bool forceRestart) {
  auto slot = shopResource.lock();
  if (!slot) return;
  if (slot->IsActive()) {
    slot->TryRestartTimer();
    return;
  }
  if (forceRestart)
    slot->ForceRandResource();
  else
    slot->RandResource();
}

}  // namespace Presentation::Shop
