/*
 * Keeps the menu's currency counters in step with their handlers while they are enabled. Enabling
 * a display looks up its handler, subscribes to amount changes and draws the current amount at
 * once; disabling it drops the subscription. The fuel display adds a one-second tick that updates
 * its refill timer. The bar publishes itself through a static reference so that the main menu can
 * switch on its content.
 */
#include "screens/menu/currency_display.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/core/node.h"
#include "engine/ui/text.h"
#include "foundation/helpers/format_helper.h"
#include "foundation/time/time_manager.h"
#include "state/currencies/currency_handler.h"
#include "state/currencies/currency_manager.h"
#include "state/currencies/production_handler.h"
#include "state/tutorial/tutorial_manager.h"

namespace Presentation::Menu {

using State::Currency::CurrencyHandler;
using State::Currency::CurrencyManager;
using State::Currency::CurrencyType;

CurrencyHandler& CurrencyDisplay::Handler() {
  if (handler) return *handler;
  CurrencyManager& currencies = *CurrencyManager::Instance();
  switch (currencyType) {
    case CurrencyType::Hard:
      handler = Engine::Ref<CurrencyHandler>(currencies.Hard());
      break;
    case CurrencyType::Soft:
      handler = Engine::Ref<CurrencyHandler>(currencies.Soft());
      break;
    case CurrencyType::Fuel:
      handler = Engine::Ref<CurrencyHandler>(currencies.Fuel());
      break;
    default:
      throw std::out_of_range("currencyType: a currency display shows Hard, Soft or Fuel only");
  }
  return *handler;
}

void CurrencyDisplay::RefreshAmount() {
  if (currencyText) currencyText->text = std::to_string(Handler().Amount());
}

void CurrencyDisplay::OnEnable() {
  // A display with a wrong currency is refused here, before it subscribes to anything.
  Handler().AmountChanged.Subscribe(*this, [this] { RefreshAmount(); });
  RefreshAmount();
}

void CurrencyDisplay::OnDisable() {
  // Uses the cached field rather than Handler(), which would throw for an unsupported currency. A
  // display that never found a handler has nothing to unsubscribe.
  if (handler) handler->AmountChanged.UnsubscribeOwner(*this);
}

void FuelCurrencyDisplay::OnEnable() {
  // The base goes first: if it throws for a wrong currency, the tick below is never subscribed.
  CurrencyDisplay::OnEnable();
  State::Core::Time::TimeManager::EverySecondEvent->Subscribe(*this, [this] { OnProductionChanged(); });
  // The timer stays hidden until the first tick has checked whether the tank is full.
  if (timerPanel) timerPanel->SetActive(false);
}

void FuelCurrencyDisplay::OnDisable() {
  CurrencyDisplay::OnDisable();
  State::Core::Time::TimeManager::EverySecondEvent->UnsubscribeOwner(*this);
}

void FuelCurrencyDisplay::OnProductionChanged() {
  State::Currency::ProductionHandler* production = Handler().Production();
  // A currency without production counts as full, which hides the timer and keeps the null pointer
  // from being used below.
  bool full = !production || production->IsFull();
  if (timerPanel) timerPanel->SetActive(!full);
  if (full || !timerText) return;
  auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(production->TimeTillChange());
  timerText->text = Utility::General::FormatHelper::TimerToString(left, false, true, true);
}

void CurrencyWindowButton::OnClickAction() {
  auto tutorial = State::Tutorial::TutorialManager::Instance();
  if (tutorial->IsFinished() || tutorial->Skipped()) WindowButton::OnClickAction();
}

void MenuCurrencies::OnCreate() {
  Instance = Engine::Ref<MenuCurrencies>(*this);
}

void MenuCurrencies::Enable() {
  if (content) content->SetActive(true);
}

}  // namespace Presentation::Menu
