#pragma once
/// The menu's currency bar: counters that follow a currency, the fuel counter with its refill timer, and
/// buttons that open a screen once the tutorial is over.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "presentation/windows/window.h"
#include "state/currencies/currency_types.h"

namespace Engine {
class Text;
}
namespace State::Currency {
class CurrencyHandler;
}

namespace Presentation::Menu {

/// Shows the amount of one currency (Hard, Soft or Fuel) while enabled.
class CurrencyDisplay : public Engine::Component {
 public:
  State::Currency::CurrencyType currencyType = State::Currency::CurrencyType::Soft;
  /// May be absent: then the display only follows the currency.
  Engine::Ref<Engine::Text> currencyText;

  /// The currency's handler, found on first use; any currency but Hard, Soft and Fuel throws
  /// `std::out_of_range`.
  State::Currency::CurrencyHandler& Handler();
  /// Shows the amount as plain digits.
  virtual void RefreshAmount();

  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Ref<State::Currency::CurrencyHandler> handler;
};

/// The fuel counter: also shows the time to the next unit while the tank is not full.
class FuelCurrencyDisplay : public CurrencyDisplay {
 public:
  Engine::Ref<Engine::Node> timerPanel;
  Engine::Ref<Engine::Text> timerText;

  /// Run on every one-second tick.
  void OnProductionChanged();

  void OnEnable() override;
  void OnDisable() override;
};

/// Opens its window only when the tutorial is finished or skipped.
class CurrencyWindowButton : public Windows::WindowButton {
 public:
  void OnClickAction() override;
};

/// The bar itself, which the main menu switches on.
class MenuCurrencies : public Engine::Component {
 public:
  /// The last bar created; it goes with the menu scene, so test it.
  inline static Engine::AppStatic<Engine::Ref<MenuCurrencies>> Instance;

  Engine::Ref<Engine::Node> content;

  void Enable();
  void OnCreate() override;
};

}  // namespace Presentation::Menu
