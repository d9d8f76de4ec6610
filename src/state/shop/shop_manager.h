#pragma once
/// The shop's rules: the real-money packs, the special offers that game events open for some hours, the
/// resource slots, the free hard currency for rewarded ads and the currency trades. Every window is a pair
/// of saved dates and a named timer; the timers are rebuilt at every start.

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/event.h"
#include "foundation/singletons/mono_manager.h"
#include "presentation/widgets/anim_target.h"
#include "services/store/store_service.h"
#include "state/content/content_shop.h"
#include "state/purchases/purchase.h"
#include "state/shop/shop_models.h"
#include "state/weapons/offers_trigger.h"

namespace Utility::General {
class BufferedEvent;
}

namespace State::Shop {

class ShopManager : public State::Core::MonoManager<ShopManager> {
 public:
  using Purchase = External::Purchases::Purchase;

  /// Purchases, offers or slots changed; raised on the frame after the change. Screens refresh.
  inline static Engine::AppStatic<Engine::Event<>> EventShopChanged;
  /// Game events that open offers: ("resource", side missions started in this run), ("weapon", stage level
  /// won), ("weapon_up", weapon id).
  inline static Engine::AppStatic<Engine::Event<const std::string&, int>>& OffersTrigger =
      State::Shop::OffersTrigger;
  /// Not used.
  static constexpr int OFFER_COOLDOWN = 4;

  /// The counter that a bought currency's icons fly to.
  static Presentation::Widgets::AnimTarget GetAnimTarget(State::Currency::CurrencyType currency);

  /// Registers the manager, then prepares the purchase service right after it, then makes the buffered
  /// shop-change event.
  void Prepare() override;

  std::vector<std::shared_ptr<Purchase>> GetPurchasesByCategory(const std::string& category) const;
  std::vector<std::shared_ptr<Offer>> GetActiveOffers() const;
  const std::shared_ptr<ShopFreeHard>& GetShopFreeHard() const { return shopFreeHard; }
  const std::vector<std::shared_ptr<ShopResource>>& GetShopResources() const { return resources; }
  const std::vector<std::shared_ptr<Offer>>& Offers() const { return offers; }
  const std::vector<std::shared_ptr<Purchase>>& Purchases() const { return purchases; }

  /// Pays the trade's cost for its reward; without enough of the cost currency, tells the player and
  /// answers false. The position is not used.
  bool Trade(const Content::Shop::ContentShop::ParsedTrade& trade, glm::vec3 position = {});
  void TradeFree(State::Currency::CurrencyType currency, int amount);

  /// Starts the real-money purchase; the award follows the store's success.
  void TryPurchase(const std::shared_ptr<Purchase>& purchase);
  void AwardPurchase(const std::shared_ptr<Purchase>& purchase);
  void OnPurchaseSuccess(const Services::StoreProduct& product);

  void TriggerOffers(const std::string& category, int value);
  void TriggerOffer(const std::shared_ptr<Offer>& offer);
  std::shared_ptr<Offer> FindOffer(const std::string& id) const;
  void ResetSingleOffer(const std::shared_ptr<Offer>& offer);

  void DebugUnlockAllSpecialOffers();
  void DebugResetAllSpecialOffers();
  void DebugResetAllPurchases();

  /// The start of the reward fly-in, set by the shop entry before a purchase.
  glm::vec3 RewardPosition{};
  std::shared_ptr<Core::Save::ShopState> state;

  void Init() override;
  void Link() override;

 private:
  void InitPurchases();
  void InitOffers();
  void InitResources();
  void InitFreeHard();
  /// A slot or a cooldown changed what the shop shows: refresh on the next frame and save.
  void SlotChanged();
  void ScheduleShopChanged();

  std::vector<std::shared_ptr<Offer>> offers;
  std::vector<std::shared_ptr<Purchase>> purchases;
  std::vector<std::shared_ptr<ShopResource>> resources;
  std::shared_ptr<ShopFreeHard> shopFreeHard = std::make_shared<ShopFreeHard>();
  Engine::Ref<Utility::General::BufferedEvent> bufferedEvent;
};

}  // namespace State::Shop
