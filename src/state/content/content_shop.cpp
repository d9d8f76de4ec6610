/*
 * Imports the three shop tables into records. Each Parse reads its text file through ContentTable,
 * clears the old records and builds one new record per data row, in table order. Some values are
 * derived on the way: the reward lists of a purchase, the two sides of a trade from the signs of
 * its amounts, and the trade inside a resource slot. A missing column or unreadable file throws
 * and ends the import.
 */
#include "state/content/content_shop.h"

#include "state/content/content_table.h"

using State::Currency::CurrencyType;

namespace Content::Shop {

void ContentPurchase::Parse() {
  const std::string file = "iaps.txt";
  // The 2 is the line number of the descriptor, so data rows start on the third line.
  ContentTable table(file, Get(file), 2);
  // Cleared after the table is built, so a file that cannot be opened or cut into rows leaves the
  // old records in place.
  dataPurchase.clear();
  for (int i = 0; i < table.Count(); ++i) {
    ContentRow row = table.Row(i);
    auto purchase = std::make_shared<ParsedPurchase>();
    purchase->id = row.Text("id");
    purchase->category = row.Text("category");
    purchase->weaponId = row.Int("weapon_id");
    purchase->weaponLevel = row.Int("weapon_level");
    purchase->soft = row.Int("soft");
    purchase->hard = row.Int("hard");
    purchase->wood = row.Int("wood");
    purchase->metal = row.Int("metal");
    purchase->glass = row.Int("glass");
    purchase->plastic = row.Int("plastic");
    purchase->duration = row.Int("duration");
    purchase->cost = row.Float("cost");
    purchase->hardCost = row.Int("cost_hard");
    purchase->bundleId = row.Text("bundle_id");
    purchase->trigger = row.Int("trigger_X");
    purchase->bundleTitle = row.Text("bundle_title");
    purchase->offerDesc = row.Text("offer_desc");
    // Glass before Metal: the offer view lists them in this order.
    const std::pair<int, CurrencyType> granted[] = {
        {purchase->soft, CurrencyType::Soft},   {purchase->hard, CurrencyType::Hard},
        {purchase->wood, CurrencyType::Wood},   {purchase->glass, CurrencyType::Glass},
        {purchase->metal, CurrencyType::Metal}, {purchase->plastic, CurrencyType::Plastic}};
    for (const auto& [amount, currency] : granted) {
      // Amounts of 0 or less are left out of both lists together, which keeps their positions
      // matched.
      if (amount > 0) {
        purchase->currencyRewards.prizeAmounts.push_back(amount);
        purchase->currencyRewards.prizeItems.push_back(currency);
      }
    }
    dataPurchase.push_back(std::move(purchase));
  }
}

void ContentShop::Parse() {
  const std::string file = "shop.txt";
  ContentTable table(file, Get(file), 2);
  dataTrades.clear();
  for (int i = 0; i < table.Count(); ++i) {
    ContentRow row = table.Row(i);
    auto trade = std::make_shared<ParsedTrade>();
    int hard = row.Int("hard");
    int soft = row.Int("soft");
    trade->label = row.Int("label");
    trade->offerDesc = row.Text("offer_desc");
    trade->labelText = row.Text("label_text");
    // A row with hard -10 and soft 500 costs 10 Hard and gives 500 Soft. Zero leaves its side at
    // the defaults, Hard and 0. Soft is handled second, so when both columns have the same sign,
    // it overwrites what hard set.
    if (hard < 0) {
      trade->costCurrency = CurrencyType::Hard;
      trade->costAmount = -hard;
    } else if (hard != 0) {
      trade->rewardCurrency = CurrencyType::Hard;
      trade->rewardAmount = hard;
    }
    if (soft < 0) {
      trade->costCurrency = CurrencyType::Soft;
      trade->costAmount = -soft;
    } else if (soft != 0) {
      trade->rewardCurrency = CurrencyType::Soft;
      trade->rewardAmount = soft;
    }
    dataTrades.push_back(std::move(trade));
  }
}

void ContentShopResources::Parse() {
  const std::string file = "resources.txt";
  ContentTable table(file, Get(file), 2);
  dataResources.clear();
  for (int i = 0; i < table.Count(); ++i) {
    ContentRow row = table.Row(i);
    auto slot = std::make_shared<ParsedResources>();
    slot->id = row.Int("id");
    slot->resources = row.EnumList<CurrencyType>("resource");
    slot->currencyType = row.Enum<CurrencyType>("currency");
    slot->cost = row.Int("cost");
    slot->resourceAmount = row.Int("resource_amount");
    slot->refreshCooldown = row.Int("refresh_in");
    slot->freeCooldown = row.Int("cooldown");
    slot->parsedTrade = std::make_shared<ContentShop::ParsedTrade>();
    slot->parsedTrade->costCurrency = slot->currencyType;
    slot->parsedTrade->costAmount = slot->cost;
    // The reward currency is not set here, because the row lists several candidates; until the
    // shop picks one, the field keeps its default, Hard.
    slot->parsedTrade->rewardAmount = slot->resourceAmount;
    dataResources.push_back(std::move(slot));
  }
}

}  // namespace Content::Shop
