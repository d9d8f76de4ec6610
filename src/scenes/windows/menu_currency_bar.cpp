#include "scenes/windows/menu_currency_bar.h"

#include "engine/ui/canvas.h"
#include "presentation/widgets/object_receive_animation.h"
#include "scenes/ui/vocabulary.h"
#include "scenes/windows/menu_widgets.h"

namespace Scenes {

using namespace Engine;
using namespace Scenes::Ui;
using namespace Scenes::MenuWidgets;
using Presentation::Menu::CurrencyDisplay;
using Presentation::Menu::CurrencyWindowButton;
using Presentation::Menu::FuelCurrencyDisplay;
using State::Currency::CurrencyType;

namespace {

constexpr glm::vec2 kPill{290, 96};
constexpr float kPillGap = 16;
/// Under every screen of the top layer (from 2010), over the menu's backdrop and the lower layers' screens.
constexpr int kBarOrder = 2005;
/// Over every screen and the tutorial's overlay: granted coins fly over whatever is open.
constexpr int kFlyOrder = 6000;

/// One counter: icon, amount and a plus; a press opens the shop once the tutorial is over.
template <class Display>
Display& Pill(Node& bar, const char* name, CurrencyType type, const char* icon, int slot) {
  float right = -(Theme::kTouchTarget + 48 + 24) - slot * (kPill.x + kPillGap);
  Node& pill = Panel(Place(bar, name, {1.0f, 0.0f}, {right, 36}, kPill));
  pill.GetComponent<Image>()->raycastTarget = true;
  auto& button = pill.AddComponent<Engine::Button>();
  button.targetGraphic = Ref<Graphic>(*pill.GetComponent<Image>());
  ClickSound(pill);
  pill.AddComponent<CurrencyWindowButton>().parameter = Presentation::Windows::WindowType::Shop;

  Picture(Place(pill, "Icon", {0.0f, 0.5f}, {14, 0}, {68, 68}), icon);
  Node& amount = Place(pill, "Amount", {0.0f, 0.5f}, {88, 2}, {kPill.x - 88 - 64, 80});
  Text& text = Heading(amount, "0", Theme::kTitle);
  text.align = TextAlign::Left;
  text.wrap = false;
  Picture(Place(pill, "Plus", {1.0f, 0.5f}, {-12, 0}, {50, 50}), "IconPlus");

  auto& display = pill.AddComponent<Display>();
  display.currencyType = type;
  display.currencyText = Ref<Text>(text);
  return display;
}

}  // namespace

Presentation::Menu::MenuCurrencies& BuildMenuCurrencies(Node& root) {
  Node& canvas = ScreenCanvas(root, "CurrencyBar", kBarOrder);
  Node& safe = SafeFrame(canvas);
  Node& bar = Fill(safe, "Bar");
  bar.SetActive(false);

  auto& hard = Pill<CurrencyDisplay>(bar, "Hard", CurrencyType::Hard, "CurrencyHard", 0);
  auto& soft = Pill<CurrencyDisplay>(bar, "Soft", CurrencyType::Soft, "CurrencySoft", 1);
  auto& fuel = Pill<FuelCurrencyDisplay>(bar, "Fuel", CurrencyType::Fuel, "CurrencyFuel", 2);

  // The time to the next unit, under the fuel counter while the tank is not full.
  Node& timer = Place(fuel.GetNode(), "Timer", {0.5f, 1.0f}, {0, 56}, {kPill.x - 24, 48});
  timer.GetComponent<RectTransform>()->pivot = {0.5f, 1.0f};
  Block(timer, Theme::Rgb(0x0c0f14, 0.8f)).raycastTarget = false;
  Text& time = Label(Fill(timer, "Time", {8, 2, 8, 2}), "", Theme::kSmall, Theme::kQuietText);
  fuel.timerPanel = Ref<Node>(timer);
  fuel.timerText = Ref<Text>(time);

  auto& currencies = canvas.AddComponent<Presentation::Menu::MenuCurrencies>();
  currencies.content = Ref<Node>(bar);

  // Granted cash and gold fly from where they were earned to their counters.
  Node& flyCanvas = ScreenCanvas(root, "CurrencyFly", kFlyOrder);
  Node& flyLayer = Fill(flyCanvas, "Coins");
  auto& fly = flyLayer.AddComponent<Presentation::Widgets::ObjectReceiveAnimation>();
  fly.uiCamera.canvas = Ref<Canvas>(*flyCanvas.GetComponent<Canvas>());
  fly.softCurrencyTarget = Ref<RectTransform>(*soft.GetNode().GetComponent<RectTransform>());
  fly.hardCurrencyTarget = Ref<RectTransform>(*hard.GetNode().GetComponent<RectTransform>());
  fly.fuelCurrencyTarget = Ref<RectTransform>(*fuel.GetNode().GetComponent<RectTransform>());
  fly.animObjectPrefab = {"Windows/CurrencyFlyIcon", [](Node& icon) {
                            icon.AddComponent<RectTransform>().sizeDelta = {72, 72};
                            Image& image = icon.AddComponent<Image>();
                            image.preserveAspect = true;
                            image.raycastTarget = false;
                          }};
  return currencies;
}

}  // namespace Scenes
