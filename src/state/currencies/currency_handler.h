#pragma once
/// One currency: its saved record, affordability and signed changes. Any number of changes in one frame
/// announce themselves once, on the next frame.

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "state/save/save_state.h"

namespace Utility::General {
class BufferedEvent;
}

namespace State::Currency {

class ProductionHandler;

class CurrencyHandler : public Engine::Component {
 public:
  /// Raised once on the frame after one or more changes.
  Engine::Event<> AmountChanged;

  CurrencyHandler& Init(CurrencyType currencyType,
                        std::shared_ptr<Core::Save::CurrencyState::Currency> record);

  CurrencyType Type() const { return type; }
  int32_t Amount() const { return state->amount; }
  bool CanAfford(int cost) const { return state->amount >= cost; }
  /// Adds `change`; a `clampValue` of 0 or more bounds the result to 0..clampValue, -1 leaves it unbounded.
  /// The sum saturates at the limits of a 32-bit amount instead of wrapping. A change of 0 does nothing.
  void ChangeAmount(int change, int clampValue = -1);
  void SetAmount(int amount);
  /// The refill of this currency, or null.
  ProductionHandler* Production() const;
  const std::shared_ptr<Core::Save::CurrencyState::Currency>& Record() const { return state; }

 private:
  CurrencyType type{};
  std::shared_ptr<Core::Save::CurrencyState::Currency> state;
  Engine::Ref<ProductionHandler> production;
  Engine::Ref<Utility::General::BufferedEvent> bufferedAmountChanged;
};

}  // namespace State::Currency
