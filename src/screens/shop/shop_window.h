#pragma once
/// The shop: on tabs, the resource slots, the currency trades, the hard-currency packs with the free hard
/// currency for a rewarded ad, and the timed special offers, newest first. It redraws whenever the shop
/// reports a change.

#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "presentation/widgets/tab_switcher.h"
#include "presentation/windows/window.h"
#include "screens/shop/shop_entries.h"

namespace Screens::Shop {

class ShopWindow : public Presentation::Windows::Window {
 public:
  std::vector<Engine::Ref<Presentation::Widgets::TabSwitcher>> tabSwitches;
  /// One node per tab, in the order of `tabSwitches`.
  std::vector<Engine::Ref<Engine::Node>> tabs;
  /// Per tab, the node that holds its entries and the line that says it holds none (either may be unset).
  std::vector<Engine::Ref<Engine::Node>> tabContents;
  std::vector<Engine::Ref<Engine::Node>> emptyNotes;
  Engine::Template resourcesPrefab;
  Engine::Ref<Engine::Node> resourcesContent;
  Engine::Template offerPrefab;
  Engine::Ref<Engine::Node> offersContent;
  std::vector<Engine::Ref<TradeEntry>> tradeEntries;
  std::vector<Engine::Ref<PurchaseEntryHard>> hardEntries;
  Engine::Ref<PurchaseEntryAd> hardAdEntry;
  std::vector<std::shared_ptr<Offer>> offers;

  void OnOpen() override;
  void OnClose() override;
  void Refresh() override;
  /// Shows tab `index`; its switcher shows the selected look and cannot be pressed.
  void ActionTab(int index);

  void SpawnResources();
  void SpawnPurchases();
  void SpawnOffers();
  void SpawnFreeHard();

 private:
  void ShowEmptyNotes();
  int currentTab = 0;
};

}  // namespace Screens::Shop
