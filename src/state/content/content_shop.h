#pragma once

#include <string>
#include <vector>

#include "state/content/content_enums.h"
#include "state/content/content_scriptable.h"

namespace Content::Shop {

/// The real-money packs and the special offers among them. Rows of "iaps.txt".
class ContentPurchase : public ContentScriptable<ContentPurchase> {
 public:
  static constexpr std::string_view SimpleName = "ContentPurchase";

  /// The granted currencies with an amount above 0, in the order Soft, Hard, Wood, Glass, Metal, Plastic.
  struct CurrencyRewards {
    std::vector<int> prizeAmounts;
    std::vector<State::Currency::CurrencyType> prizeItems;

    void Visit(Engine::RecordArchive& archive);
  };

  struct ParsedPurchase {
    /// Product id; also the key of its saved purchase and offer.
    std::string id;
    /// "hard" packs, or the offers "weapon", "resource" and "weapon_up".
    std::string category;
    int weaponId = 0;
    int weaponLevel = 0;
    int soft = 0;
    int hard = 0;
    int wood = 0;
    int metal = 0;
    int glass = 0;
    int plastic = 0;
    /// Hours a triggered offer stays open.
    int duration = 0;
    /// Reference price when the store gives none.
    float cost = 0;
    int hardCost = 0;
    /// The store's own product id.
    std::string bundleId;
    /// The number the opening game event must carry.
    int trigger = 0;
    /// Localization id of the title.
    std::string bundleTitle;
    std::string offerDesc;
    CurrencyRewards currencyRewards;

    void Visit(Engine::RecordArchive& archive);
  };

  std::vector<std::shared_ptr<ParsedPurchase>> dataPurchase;

  void Parse() override;

  void Visit(Engine::RecordArchive& archive) override;
};

/// Currency-for-currency trades. Rows of "shop.txt": a negative amount is the price, a positive one the gain.
class ContentShop : public ContentScriptable<ContentShop> {
 public:
  static constexpr std::string_view SimpleName = "ContentShop";

  struct ParsedTrade {
    State::Currency::CurrencyType costCurrency = State::Currency::CurrencyType::Hard;
    int costAmount = 0;
    State::Currency::CurrencyType rewardCurrency = State::Currency::CurrencyType::Hard;
    int rewardAmount = 0;
    std::string offerDesc;
    int label = 0;
    std::string labelText;

    void Visit(Engine::RecordArchive& archive);
  };

  std::vector<std::shared_ptr<ParsedTrade>> dataTrades;

  void Parse() override;

  void Visit(Engine::RecordArchive& archive) override;
};

/// The resource slots. Rows of "resources.txt".
class ContentShopResources : public ContentScriptable<ContentShopResources> {
 public:
  static constexpr std::string_view SimpleName = "ContentShopResources";

  struct ParsedResources {
    int id = 0;
    /// The resources the slot may offer; one is drawn when it rerolls.
    std::vector<State::Currency::CurrencyType> resources;
    State::Currency::CurrencyType currencyType{};
    int cost = 0;
    int resourceAmount = 0;
    /// Hours after which a paid slot rerolls.
    int refreshCooldown = 0;
    /// Hours a free slot waits after a claim; above 0 makes the slot free.
    int freeCooldown = 0;
    /// The slot as a trade; the shop writes the slot's current resource into its reward currency.
    std::shared_ptr<ContentShop::ParsedTrade> parsedTrade;

    void Visit(Engine::RecordArchive& archive);
  };

  std::vector<std::shared_ptr<ParsedResources>> dataResources;

  void Parse() override;

  void Visit(Engine::RecordArchive& archive) override;
};

}  // namespace Content::Shop
