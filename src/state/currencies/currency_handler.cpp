/*
 * Changes one currency's amount directly in its save record and announces it through a buffered
 * event. Init must run first, because it stores the record that the amount methods use.
 */
#include "state/currencies/currency_handler.h"

#include <algorithm>
#include <limits>

#include "engine/core/enum_names.h"
#include "engine/core/node.h"
#include "foundation/events/buffered_event.h"
#include "state/currencies/production_handler.h"

namespace State::Currency {

CurrencyHandler& CurrencyHandler::Init(CurrencyType currencyType,
                                       std::shared_ptr<Core::Save::CurrencyState::Currency> record) {
  type = currencyType;
  state = std::move(record);
  Engine::Ref<CurrencyHandler> self(this);
  bufferedAmountChanged = Utility::General::BufferedEvent::Create(
      GetNode(), "Currency" + std::string(Engine::EnumName(type)) + "AmountChanged", [self] {
        if (self) self->AmountChanged.Invoke();
      });
  // Comes after the record and the event are set, because the production's Init credits elapsed
  // time at once and may call ChangeAmount on this handler.
  if (state->production)
    production = GetNode().AddComponent<ProductionHandler>().Init(*this, state->production);
  return *this;
}

void CurrencyHandler::ChangeAmount(int change, int clampValue) {
  if (change == 0) return;
  // Summed in 64 bits so that the clamps see the true result: 2147483600 plus 100 ends at
  // 2147483647.
  int64_t sum = static_cast<int64_t>(state->amount) + change;
  // An amount already above the clamp is cut down to it: 150 plus 10 with a clamp of 100 gives
  // 100.
  if (clampValue >= 0) sum = std::clamp<int64_t>(sum, 0, clampValue);
  sum = std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  state->amount = static_cast<int32_t>(sum);
  if (bufferedAmountChanged) bufferedAmountChanged->ScheduleCall();
}

void CurrencyHandler::SetAmount(int amount) {
  state->amount = amount;
  if (bufferedAmountChanged) bufferedAmountChanged->ScheduleCall();
}

ProductionHandler* CurrencyHandler::Production() const {
  return production.Get();
}

}  // namespace State::Currency
