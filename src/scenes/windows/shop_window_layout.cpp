/*
 * Builds the shop window: a title, a close button and a purse over four tabs, each with its own
 * sideways-scrolling page of cards. Two kinds of card, resources and offers, are registered as
 * templates and handed to the window with the node they go under, while the trade, pack and advert
 * cards are built once, hidden, and listed on the window. The small `Card...` helpers give the
 * cards a common layout, and `Bind` joins each card's button to its entry component. Tabs and
 * pages are joined only by their order in the window's lists, so both have to be added in the same
 * sequence.
 */
#include "scenes/windows/shop_window_layout.h"

#include "engine/core/enum_names.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/screen_parts.h"
#include "screens/tutorial/tutorial_target.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using namespace Scenes::Parts;
using namespace Screens::Shop;

namespace {

// The helpers below place their parts by fixed distances from a card's top: name 20 to 80, picture
// 84 to 254, amount 256 to 316, timer 318 to 358. The button grows up from 24 above the bottom
// edge, so a shorter card would bring it into the timer.
constexpr glm::vec2 kCard{340, 500};
constexpr glm::vec2 kOfferCard{800, 500};
/// Fixed entries for the trades and for the hard-currency packs.
constexpr int kTradeEntries = 6;
// These are upper limits, as the cards are made up front. With the advert card, the hard-currency
// page is 7 * 340 + 6 * 24 + 2 * 24 = 2572 units wide when all of its cards show.
constexpr int kHardEntries = 6;
constexpr glm::vec4 kOnPrimary = Theme::Rgb(0x1a1408);

/// A card's frame: a panel, its heading, and its picture in the upper middle.
Node& Card(Node& parent, const std::string& name, glm::vec2 size) {
  Node& card = Box(parent, name, size);
  Panel(card);
  return card;
}

Image& CardPicture(Node& card, const std::string& sprite) {
  return Picture(Place(card, "Picture", {0.5f, 0.0f}, {0, 84}, {170, 170}), sprite);
}

Text& CardAmount(Node& card) {
  return Heading(Place(card, "Amount", {0.5f, 0.0f}, {0, 256}, {300, 60}), "", Theme::kHeading);
}

Text& CardTimer(Node& card) {
  return Label(Place(card, "Timer", {0.5f, 0.0f}, {0, 318}, {300, 40}), "", Theme::kSmall, Theme::kQuietText);
}

/// The card's one button along its bottom; its label is the price.
Engine::Button& CardButton(Node& card, Text*& label) {
  Node& node = Place(card, "Buy", {0.5f, 1.0f}, {0, -24},
                     {card.GetComponent<RectTransform>()->sizeDelta.x - 48, Theme::kTouchTarget});
  auto& button = Button(node, "", Theme::ButtonLook::Primary);
  label = node.Find("Label")->GetComponent<Text>();
  // The price is set in the body font at body size, in place of the look `Button` gave the label.
  label->font = kBodyFont;
  label->fontSize = Theme::kBody;
  return button;
}

// Runs as a template's builder, so it works on the root it is given instead of making a child.
// `Sized` has to come before `CardButton`, which reads the size back. The texts and the picture
// start empty and are reached through the display's references.
void BuildResourceCard(Node& root) {
  Sized(root, kCard);
  Panel(root);
  auto& display = root.AddComponent<ShopResourcesDisplay>();
  display.resourceNameText =
      Ref<Text>(Heading(Place(root, "Name", {0.5f, 0.0f}, {0, 20}, {300, 60}), "", Theme::kTitle));
  display.resourceImage = Ref<Image>(CardPicture(root, ""));
  display.resourceAmountText = Ref<Text>(CardAmount(root));
  display.timerText = Ref<Text>(CardTimer(root));
  Text* price = nullptr;
  auto& button = CardButton(root, price);
  display.buyAmountText = Ref<Text>(*price);
  display.buyButton = Ref<Engine::Button>(button);
  Bind(button, display, &ShopResourcesDisplay::ActionButton);
}

// The frame is built by hand here, not with `Panel`, because the entry keeps the face as its tier
// image. The card is much wider than the others to hold a weapon beside its stats.
void BuildOfferCard(Node& root) {
  root.AddComponent<RectTransform>().sizeDelta = kOfferCard;
  auto& element = root.AddComponent<LayoutElement>();
  element.preferredWidth = kOfferCard.x;
  element.preferredHeight = kOfferCard.y;
  Image& face = root.AddComponent<Image>();
  face.SetSliced("Panel", 24);
  auto& entry = root.AddComponent<OfferEntry>();
  entry.offerTierImage = Ref<Image>(face);
  entry.offerNameText =
      Ref<Text>(Heading(Place(root, "Name", {0.0f, 0.0f}, {84, 14}, {420, 56}), "", Theme::kTitle));
  entry.offerNameText->align = TextAlign::Left;
  entry.timerText = Ref<Text>(Label(Place(root, "Timer", {1.0f, 0.0f}, {-28, 18}, {250, 48}), "",
                                    Theme::kSmall, Theme::kText, TextAlign::Right));
  entry.timerText->wrap = false;

  // The weapon and the rewards share the middle; a pack without a weapon shows its rewards centred there.
  Node& middle = Place(root, "Contents", {0.5f, 0.0f}, {0, 80}, {kOfferCard.x - 40, 270});
  Column(middle, 12).childAlignment = {0.5f, 0.5f};
  Node& weapon = Box(middle, "Weapon", {kOfferCard.x - 40, 190});
  entry.weaponsPanel = Ref<Node>(weapon);
  Node& picture = Place(weapon, "Picture", {0.0f, 0.0f}, {0, 0}, {330, 140});
  entry.weaponImage = Ref<Image>(Picture(picture, ""));
  // The entry gets the picture's node as well as its image, so it can act on the node apart from
  // the sprite.
  entry.offerTransform = Ref<Node>(picture);
  entry.weaponNameText = Ref<Text>(Label(Place(weapon, "WeaponName", {0.0f, 1.0f}, {70, 0}, {220, 44}), "",
                                         Theme::kBody, Theme::kText, TextAlign::Left));
  // The badge is 60 wide and the weapon's name starts at 70, both on the box's lower edge. The
  // picture takes the top 140 of 190, leaving 50 for the badge's 48.
  Node& badge = Place(weapon, "Level", {0.0f, 1.0f}, {0, 0}, {60, 48});
  entry.weaponLevelTierImage = Ref<Image>(Picture(badge, "", false));
  entry.weaponLevelText = Ref<Text>(Heading(Fill(badge, "Value", {0, 6, 0, 0}), "", Theme::kBody));
  Node& stats = Place(weapon, "Stats", {1.0f, 0.0f}, {0, 0}, {280, 190});
  Column(stats, 4).childAlignment = {0.0f, 0.0f};
  // Five lines of 34 with four gaps of 4 make 186, which fits the 190 of the stats box; a sixth
  // would not fit.
  for (auto stat : {ContentWeapons::WeaponStatType::Range, ContentWeapons::WeaponStatType::Capacity,
                    ContentWeapons::WeaponStatType::FireRate, ContentWeapons::WeaponStatType::Mobility,
                    ContentWeapons::WeaponStatType::Damage}) {
    // The enum's name serves as the node's name, the icon's sprite and the title's text, so
    // renaming a value also changes which sprite is asked for.
    std::string name = Engine::EnumName(stat);
    Node& line = Box(stats, name, {280, 34});
    Picture(Place(line, "Icon", {0.0f, 0.5f}, {0, 0}, {32, 32}), name);
    auto& element = line.AddComponent<OfferWeaponStat>();
    element.weaponStatType = stat;
    // The title runs from 40 to 180 and the value from 180 to 280, so they meet without
    // overlapping.
    element.titleText = Ref<Text>(Label(Place(line, "Title", {0.0f, 0.5f}, {40, 0}, {140, 34}), name,
                                        Theme::kSmall, Theme::kQuietText, TextAlign::Left));
    element.descriptionText = Ref<Text>(Label(Place(line, "Value", {1.0f, 0.5f}, {0, 0}, {100, 34}), "",
                                              Theme::kSmall, Theme::kText, TextAlign::Right));
    entry.weaponStats.emplace_back(element);
  }

  Node& rewards = Box(middle, "Rewards", {kOfferCard.x - 40, 64});
  Row(rewards, 8);
  entry.rewardDisplayContent = Ref<Node>(rewards);
  // The rewards row is left empty here; the entry gets the row and the template for the items that
  // go in it.
  entry.rewardDisplayPrefab = InlineRewardTemplate();
  Text* price = nullptr;
  auto& button = CardButton(root, price);
  entry.costLabel = Ref<Text>(*price);
  // The cast is needed because `Bind` deduces one type from both the target and the method.
  // `ActionBuy` is named through `PurchaseEntry`, so passing an `OfferEntry` would give two
  // different answers and not compile.
  Bind(button, static_cast<PurchaseEntry&>(entry), &PurchaseEntry::ActionBuy);
}

// Called with 0 to 5, giving "Trade0" to "Trade5". The card starts hidden and is added to
// `tradeEntries` in the same order as it stands on the page, so list order and screen order agree.
void BuildTradeCard(Node& parent, int index, ShopWindow& window) {
  Node& card = Card(parent, "Trade" + std::to_string(index), kCard);
  auto& entry = card.AddComponent<TradeEntry>();
  entry.rewardImage = Ref<Image>(CardPicture(card, ""));
  entry.rewardLabel = Ref<Text>(CardAmount(card));
  Text* price = nullptr;
  auto& button = CardButton(card, price);
  entry.costLabel = Ref<Text>(*price);
  Bind(button, entry, &TradeEntry::ActionTrade);
  card.SetActive(false);
  window.tradeEntries.emplace_back(entry);
}

// Follows the trade card's pattern, but the picture is fixed and only the name, amount and price
// are left for the entry to fill. The cards go into `hardEntries` in index order and start hidden.
void BuildHardCard(Node& parent, int index, ShopWindow& window) {
  Node& card = Card(parent, "Pack" + std::to_string(index), kCard);
  auto& entry = card.AddComponent<PurchaseEntryHard>();
  entry.descriptionText =
      Ref<Text>(Heading(Place(card, "Name", {0.5f, 0.0f}, {0, 20}, {300, 60}), "", Theme::kTitle));
  CardPicture(card, "CurrencyHardBig");
  entry.rewardAmountText = Ref<Text>(CardAmount(card));
  entry.rewardAmountText->color = Theme::kHard;
  Text* price = nullptr;
  auto& button = CardButton(card, price);
  entry.costLabel = Ref<Text>(*price);
  Bind(button, static_cast<PurchaseEntry&>(entry), &PurchaseEntry::ActionBuy);
  card.SetActive(false);
  window.hardEntries.emplace_back(entry);
}

// There is one such card, so the window holds it by a single reference, not in a list. It also has
// a timer, and its entry keeps the button itself.
void BuildAdCard(Node& parent, ShopWindow& window) {
  Node& card = Card(parent, "FreeHard", kCard);
  auto& entry = card.AddComponent<PurchaseEntryAd>();
  Caption(Place(card, "Name", {0.5f, 0.0f}, {0, 20}, {300, 60}), "shop_free_hard", Theme::kTitle,
          Theme::kText, true);
  CardPicture(card, "CurrencyHardBig");
  // The advert mark lies over the lower right corner of the picture: it covers 40 to 120 right of
  // the centre, where the picture ends at 85.
  Picture(Place(card, "Ad", {0.5f, 0.0f}, {80, 200}, {80, 80}), "IconAd");
  entry.rewardAmountText = Ref<Text>(CardAmount(card));
  entry.rewardAmountText->color = Theme::kHard;
  entry.timerText = Ref<Text>(CardTimer(card));
  Text* label = nullptr;
  auto& button = CardButton(card, label);
  // The button carries a fixed localized caption where other cards show a price, so the label is
  // not stored on the entry.
  Caption(label->GetNode(), "shop_watch_ad", Theme::kTitle, kOnPrimary, true);
  entry.buyButton = Ref<Engine::Button>(button);
  Bind(button, entry, &PurchaseEntryAd::TryWatchAd);
  card.SetActive(false);
  window.hardAdEntry = Ref<PurchaseEntryAd>(entry);
}

/// A tab's page: a row of cards that scrolls sideways, and the line shown when it holds none.
Node& Page(Node& pages, const std::string& name, const std::string& emptyId, ShopWindow& window) {
  Node& page = Fill(pages, name);
  Node& cards = ScrollContent(Fill(page, "Cards"), true, 24);
  Node& empty = Place(page, "Empty", {0.5f, 0.4f}, {0, 0}, {1000, 120});
  Caption(empty, emptyId, Theme::kBody, Theme::kQuietText);
  // The note starts hidden, as cards may be added after the page is built.
  empty.SetActive(false);
  window.tabs.emplace_back(page);
  window.tabContents.emplace_back(cards);
  window.emptyNotes.emplace_back(empty);
  return cards;
}

// Adds the tab's switch to `tabSwitches`, which has to match the order of the `Page` calls. The
// face starts with the unselected sprite, and both looks are stored on the switch so that it can
// change between them.
void Tab(Node& row, const std::string& name, const std::string& labelId, ShopWindow& window) {
  Node& node = Box(row, name, {300, Theme::kTouchTarget});
  Image& face = node.AddComponent<Image>();
  face.SetSliced("ButtonBlue", 32);
  auto& button = node.AddComponent<Engine::Button>();
  button.targetGraphic = Ref<Graphic>(face);
  Node& label = Fill(node, "Label", {16, 8, 16, 12});
  Text& text = Caption(label, labelId, Theme::kTitle, Theme::kText, true);
  auto& tab = node.AddComponent<Presentation::Widgets::TabSwitcher>();
  tab.tabSwitcherButton = Ref<Engine::Button>(button);
  tab.buttonImage = Ref<Image>(face);
  tab.titleText = Ref<Text>(text);
  tab.selectedSprite = "ButtonMain";
  tab.unselectedSprite = "ButtonBlue";
  tab.selectedColor = kOnPrimary;
  tab.unselectedColor = Theme::kText;
  window.tabSwitches.emplace_back(tab);
}

}  // namespace

ShopWindow& BuildShopWindow(Node& parent, WindowMaker<ShopWindow> make) {
  // Registered ahead of the `FindTemplate` calls further down, which look the cards up by these
  // names.
  World::RegisterTemplate("Windows/ShopResourceCard", &BuildResourceCard);
  World::RegisterTemplate("Windows/ShopOfferCard", &BuildOfferCard);

  Node& root = ScreenCanvas(parent, "Shop", 0);
  // Hidden before the window component is made, so the pages are filled while nothing shows.
  root.SetActive(false);
  auto& window = make(root);
  window.windowType = Presentation::Windows::WindowType::Shop;
  window.canvas = Ref<Canvas>(*root.GetComponent<Canvas>());

  Node& frame = ScreenFrame(root);

  Caption(Place(frame, "Title", {0.0f, 0.0f}, {0, 12}, {520, 96}), "shop_title", Theme::kHeading,
          Theme::kText, true)
      .align = TextAlign::Left;
  // Cast to the base class for the same reason as on the offer card: `ActionClose` is named
  // through `Window`.
  Bind(CloseButton(frame, {1.0f, 0.0f}, {0, 4}), static_cast<Presentation::Windows::Window&>(window),
       &Presentation::Windows::Window::ActionClose);
  // Placed 150 in from the right edge to leave the corner to the close button.
  Purse(frame, {1.0f, 0.0f}, {-150, 20});

  // Wide enough for exactly four tabs of 300 and three gaps of 16, which is 1248; a fifth tab
  // needs this changed too.
  Node& tabs = Place(frame, "Tabs", {0.0f, 0.0f}, {0, 140}, {4 * 300 + 3 * 16, Theme::kTouchTarget});
  Row(tabs, 16).childAlignment = {0.0f, 0.5f};
  Tab(tabs, "TabResources", "shop_tab_resources", window);
  Tab(tabs, "TabTrades", "shop_tab_trades", window);
  Tab(tabs, "TabHard", "shop_tab_hard", window);
  Tab(tabs, "TabOffers", "shop_tab_offers", window);

  // The pages begin 32 below the tabs, whose own top is at 140.
  Node& pages = Fill(frame, "Pages", {0, 140 + Theme::kTouchTarget + 32, 0, 0});
  Node& resources = Page(pages, "Resources", "shop_empty", window);
  window.resourcesContent = Ref<Node>(resources);
  window.resourcesPrefab = World::FindTemplate("Windows/ShopResourceCard");
  Node& trades = Page(pages, "Trades", "shop_empty", window);
  for (int i = 0; i < kTradeEntries; ++i) BuildTradeCard(trades, i, window);
  Node& hard = Page(pages, "Hard", "shop_empty", window);
  // Added before the packs, so the advert card comes first in the row.
  BuildAdCard(hard, window);
  for (int i = 0; i < kHardEntries; ++i) BuildHardCard(hard, i, window);
  Node& offers = Page(pages, "Offers", "shop_offers_empty", window);
  window.offersContent = Ref<Node>(offers);
  window.offerPrefab = World::FindTemplate("Windows/ShopOfferCard");
  return window;
}

}  // namespace Scenes
