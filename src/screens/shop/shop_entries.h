#pragma once
/// The shop's entries: a currency trade, a real-money pack, a special offer, the free hard currency for a
/// rewarded ad and a resource slot. Each writes what it shows from the shop's models and forwards its
/// button's press to the shop manager; timers are redrawn every second while the entry is enabled.

#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "presentation/widgets/title_desc_element.h"
#include "state/shop/shop_manager.h"

namespace Screens::Shop {

using External::Purchases::Purchase;
using State::Shop::Offer;
using State::Shop::ShopFreeHard;
using State::Shop::ShopResource;

class TradeEntry : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> costLabel;
  Engine::Ref<Engine::Text> rewardLabel;
  /// The picture of the currency gained ("Currency{0}Big").
  Engine::Ref<Engine::Image> rewardImage;
  std::shared_ptr<Content::Shop::ContentShop::ParsedTrade> content;

  void Init(std::shared_ptr<Content::Shop::ContentShop::ParsedTrade> trade);
  /// The entry's button: pays the cost for the reward, or tells the player it cannot be paid.
  void ActionTrade();
};

class PurchaseEntry : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> costLabel;
  std::shared_ptr<Purchase> purchase;

  void Init(std::shared_ptr<Purchase> value);
  virtual void Refresh();
  /// The entry's button: starts the purchase in the store.
  virtual void ActionBuy();
  /// Where the reward flies in from.
  virtual void SetRewardPosition();
};

class PurchaseEntryHard : public PurchaseEntry {
 public:
  Engine::Ref<Engine::Text> descriptionText;
  Engine::Ref<Engine::Text> rewardAmountText;
  Engine::Ref<Engine::Node> bestOfferPanel;

  void Refresh() override;
};

/// One stat line of a weapon offer.
class OfferWeaponStat : public Presentation::Widgets::TitleDescElement {
 public:
  ContentWeapons::WeaponStatType weaponStatType{};
};

class OfferEntry : public PurchaseEntry {
 public:
  Engine::Ref<Engine::Node> offerTransform;
  Engine::Ref<Engine::Image> offerTierImage;
  Engine::Ref<Engine::Text> offerNameText;
  Engine::Ref<Engine::Text> timerText;
  Engine::Ref<Engine::Text> weaponNameText;
  Engine::Ref<Engine::Text> weaponLevelText;
  std::vector<Engine::Ref<OfferWeaponStat>> weaponStats;
  Engine::Ref<Engine::Image> weaponImage;
  Engine::Ref<Engine::Image> weaponLevelTierImage;
  Engine::Template rewardDisplayPrefab;
  Engine::Ref<Engine::Node> rewardDisplayContent;
  Engine::Ref<Engine::Node> bestOfferPanel;
  Engine::Ref<Engine::Node> weaponsPanel;
  Engine::Ref<Engine::Node> salePanel;
  std::shared_ptr<Offer> offer;

  void Init(std::shared_ptr<Offer> value);
  void Refresh() override;
  void SetRewardPosition() override;
  void UpdateTimer();

  void OnEnable() override;
  void OnDisable() override;
};

class PurchaseEntryAd : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> buyButton;
  Engine::Ref<Engine::Text> rewardAmountText;
  Engine::Ref<Engine::Node> bestOfferPanel;
  Engine::Ref<Engine::Text> timerText;
  std::shared_ptr<ShopFreeHard> shopFreeHard;

  std::shared_ptr<Presentation::Shop::FreeHardTimer> FreeHardTimer() const;

  void Init(std::shared_ptr<ShopFreeHard> state);
  void UpdateTimer();
  /// The entry's button: shows the rewarded ad when one may show.
  void TryWatchAd();
  /// The ad's reward: hard currency, unless the cooldown or the watch limit forbids it by now.
  void ClaimAction();

  void OnEnable() override;
  void OnDisable() override;
};

class ShopResourcesDisplay : public Engine::Component {
 public:
  Engine::Ref<Engine::Button> buyButton;
  Engine::Ref<Engine::Text> resourceNameText;
  Engine::Ref<Engine::Text> timerText;
  Engine::Ref<Engine::Text> buyAmountText;
  Engine::Ref<Engine::Text> resourceAmountText;
  Engine::Ref<Engine::Image> resourceImage;
  std::shared_ptr<ShopResource> shopResource;

  std::shared_ptr<Presentation::Shop::ResourceTimer> ResourceTimer() const;

  void Init(std::shared_ptr<ShopResource> slot);
  void UpdateTimer();
  /// The slot's button: claims a free slot or buys a paid one.
  void ActionButton();
  void ClaimFree();
  void Trade();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Screens::Shop
