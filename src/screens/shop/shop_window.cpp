/*
 * Fills the shop's tabs from the shop manager, the trade content and the remote config, and
 * rebuilds them whenever the shop reports a change. Opening subscribes to that event and to the
 * tab buttons; closing drops both. A refresh runs the spawn steps first and the empty notes last,
 * because the notes judge the finished contents. Resource slots and offers are spawned anew under
 * their content nodes, while trades and hard packs fill entries that already exist, so a surplus
 * of data is logged and a surplus of entries is hidden.
 */
#include "screens/shop/shop_window.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/singletons/creation_helper.h"
#include "state/remote/remote_config.h"

namespace Screens::Shop {

using State::Shop::ShopManager;
using Utility::General::CreationHelper;

void ShopWindow::OnOpen() {
  Window::OnOpen();
  ShopManager::EventShopChanged->Subscribe(*this, [this] { Refresh(); });
  for (size_t i = 0; i < tabSwitches.size(); ++i) {
    auto& tab = tabSwitches[i];
    if (!tab || !tab->tabSwitcherButton) continue;
    // Each listener needs its own copy of the index: a reference to `i` would dangle once the loop
    // has ended.
    int index = static_cast<int>(i);
    tab->tabSwitcherButton->onClick.Subscribe(*this, [this, index] { ActionTab(index); });
  }
  ActionTab(0);
}

void ShopWindow::OnClose() {
  Window::OnClose();
  // Without this, a closed window would go on rebuilding its lists on every shop change.
  ShopManager::EventShopChanged->UnsubscribeOwner(*this);
  // The tab listeners belong to one open: the next open adds its own.
  for (auto& tab : tabSwitches)
    if (tab && tab->tabSwitcherButton) tab->tabSwitcherButton->onClick.UnsubscribeOwner(*this);
}

void ShopWindow::Refresh() {
  SpawnResources();
  SpawnPurchases();
  SpawnOffers();
  SpawnFreeHard();
  ShowEmptyNotes();
}

void ShopWindow::ActionTab(int index) {
  currentTab = index;
  // The switcher's status is the reverse of the node's: for tab 1 of three, the switchers get
  // true, false, true and the nodes below get false, true, false.
  for (size_t i = 0; i < tabSwitches.size(); ++i)
    if (tabSwitches[i]) tabSwitches[i]->SetActiveStatus(static_cast<int>(i) != index);
  for (size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i]) tabs[i]->SetActive(static_cast<int>(i) == index);
}

void ShopWindow::SpawnResources() {
  if (!resourcesContent) return;
  // The old rows go first, or each refresh would append another set.
  Utility::Extensions::TransformExtensions::DestroyAllChildren(*resourcesContent);
  for (const auto& slot : ShopManager::Instance()->GetShopResources()) {
    auto* display = CreationHelper::Spawn<ShopResourcesDisplay>(resourcesPrefab, resourcesContent.Get(),
                                                                fmt::format("Resource{}", slot->Id()));
    if (display) display->Init(slot);
  }
}

void ShopWindow::SpawnPurchases() {
  const auto& trades = Content::Shop::ContentShop::Instance().dataTrades;
  if (trades.size() > tradeEntries.size())
    Engine::Log::Error(fmt::format("[ShopWindow] {} trades but {} entries: the rest is not shown",
                                   trades.size(), tradeEntries.size()));
  for (size_t i = 0; i < tradeEntries.size(); ++i) {
    if (!tradeEntries[i]) continue;
    // Also guards the index below: with three trades and five entries, entries 3 and 4 are
    // switched off and `trades` is not read for them.
    bool used = i < trades.size();
    tradeEntries[i]->GetNode().SetActive(used);
    if (used) tradeEntries[i]->Init(trades[i]);
  }
  auto packs = ShopManager::Instance()->GetPurchasesByCategory("hard");
  if (packs.size() > hardEntries.size())
    Engine::Log::Error(fmt::format("[ShopWindow] {} hard packs but {} entries: the rest is not shown",
                                   packs.size(), hardEntries.size()));
  for (size_t i = 0; i < hardEntries.size(); ++i) {
    if (!hardEntries[i]) continue;
    if (i >= packs.size()) {
      hardEntries[i]->GetNode().SetActive(false);
      continue;
    }
    hardEntries[i]->Init(packs[i]);
    hardEntries[i]->Refresh();
  }
}

void ShopWindow::SpawnOffers() {
  if (!offersContent) return;
  Utility::Extensions::TransformExtensions::DestroyAllChildren(*offersContent);
  offers = ShopManager::Instance()->GetActiveOffers();
  // Later start first, and the stable sort keeps the manager's order among equals: starts of 10,
  // 30, 30 come out as both 30s in their given order, then 10.
  std::stable_sort(offers.begin(), offers.end(),
                   [](const auto& a, const auto& b) { return a->state->From > b->state->From; });
  for (const auto& offer : offers) {
    auto* entry =
        CreationHelper::Spawn<OfferEntry>(offerPrefab, offersContent.Get(), "special_" + offer->Id());
    if (entry) entry->Init(offer);
  }
}

void ShopWindow::SpawnFreeHard() {
  if (!hardAdEntry) return;
  bool enabled = External::Analytics::RemoteConfig::AdsRewardedEnabled();
  hardAdEntry->GetNode().SetActive(enabled);
  if (enabled) hardAdEntry->Init(ShopManager::Instance()->GetShopFreeHard());
}

void ShopWindow::ShowEmptyNotes() {
  for (size_t i = 0; i < emptyNotes.size() && i < tabContents.size(); ++i) {
    if (!emptyNotes[i] || !tabContents[i]) continue;
    bool any = false;
    // A child counts by its own flag, so a tab that is switched off can still be judged. Hidden
    // pack entries do not count, nor do rows that this refresh cleared but that are still waiting
    // to be destroyed.
    for (Engine::Node* child : tabContents[i]->GetChildren())
      if (child->IsActiveSelf() && !child->IsPendingDestroy()) any = true;
    emptyNotes[i]->SetActive(!any);
  }
}

}  // namespace Screens::Shop
