#pragma once
/// The shop's models over the saved records: special offers, the free hard currency and the resource
/// slots. A window is open while now < `Until`; both dates at the epoch mean no window. Dates are the
/// device's local date-time.

#include <functional>
#include <memory>

#include "state/content/content_shop.h"
#include "state/purchases/purchase.h"
#include "state/save/save_state.h"
#include "state/shop/shop_timer.h"

namespace State::Shop {

using Core::Time::DateTime;
using Core::Time::Timer;

/// A pack that opens for some hours when its game event fires.
class Offer {
 public:
  Offer(std::shared_ptr<External::Purchases::Purchase> purchase,
        std::shared_ptr<Core::Save::ShopState::Offer> state)
      : purchase(std::move(purchase)), state(std::move(state)) {}

  const std::string& Id() const { return state->id; }
  bool IsActive() const;
  bool CanBeShown() const { return purchase->CanBeBought(); }
  /// Restarts the named timer "Offer" + id over the window.
  void CreateTimer();

  std::shared_ptr<Timer> timer;
  std::shared_ptr<External::Purchases::Purchase> purchase;
  std::shared_ptr<Core::Save::ShopState::Offer> state;
};

/// Hard currency for watching rewarded ads: a number of ads in a row, then a cooldown.
class ShopFreeHard {
 public:
  bool CanClaim() const;
  bool CanShowNextAd() const;
  bool IsActive() const;
  int RewardAmount() const;

  void ResetTimer();
  void TryRestartTimer();
  /// Claimable: no window; otherwise the cooldown starts now.
  void InitHard();
  void SetFreeHard();
  /// The cooldown starts now; the count of ads watched starts again.
  void ForceRestart();
  void ResetCounter();

  std::shared_ptr<Core::Save::ShopState::FreeHard> state;
  std::shared_ptr<Presentation::Shop::FreeHardTimer> freeHardTimer;
  std::shared_ptr<Timer> timer;
};

/// A resource slot: a paid slot offers a random resource for a price and rerolls every `refreshCooldown`
/// hours; a free slot can be claimed once per `freeCooldown` hours.
class ShopResource {
 public:
  int Id() const { return content->id; }
  bool IsFree() const { return content->freeCooldown > 0; }
  bool CanClaim() const;
  bool IsActive() const;
  State::Currency::CurrencyType CurrentResource() const { return state->currentResource; }

  void RandResource();
  /// A new window from now and a new random resource.
  void ForceRandResource();
  void InitFreeResource();
  void ResetTimer();
  /// Restarts the named timer "Resource" + id over the window.
  void TryRestartTimer();

  std::shared_ptr<Content::Shop::ContentShopResources::ParsedResources> content;
  std::shared_ptr<Core::Save::ShopState::Resource> state;
  std::shared_ptr<Presentation::Shop::ResourceTimer> resourceTimer;
  std::shared_ptr<Timer> timer;
  /// Run whenever the slot's resource was drawn anew.
  std::function<void()> onChanged;

 private:
  void DrawResource();
};

}  // namespace State::Shop
