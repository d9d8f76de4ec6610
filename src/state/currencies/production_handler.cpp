/*
 * Turns elapsed time into whole units of a currency and predicts how long the next unit or the
 * limit will take. Generate does the crediting: Init, the repeating tick and SetHourly call it,
 * and it changes the amount through the CurrencyHandler. The record keeps the leftover part and
 * the refresh moment, which move together, while `fraction` also includes time not yet credited.
 * The two forecasts read `fraction`, so they are as fresh as the last Generate.
 */
#include "state/currencies/production_handler.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/enum_names.h"
#include "foundation/events/buffered_event.h"
#include "state/currencies/currency_handler.h"
#include "state/save/save_dates.h"

namespace State::Currency {

namespace {

/// A whole number of units, truncated towards zero, saturated at the 32-bit limits (none for not a number).
int32_t WholeUnits(double value) {
  if (std::isnan(value)) return 0;
  double truncated = std::trunc(value);
  // The limits are compared as doubles before the cast, because converting an out-of-range double
  // to an integer is undefined in C++.
  if (truncated <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  if (truncated >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(truncated);
}

}  // namespace

ProductionHandler& ProductionHandler::Init(CurrencyHandler& currencyHandler,
                                           std::shared_ptr<Core::Save::CurrencyState::Production> record) {
  currency = Engine::Ref<CurrencyHandler>(currencyHandler);
  state = std::move(record);
  Engine::Ref<ProductionHandler> self(this);
  bufferedProductionChanged = Utility::General::BufferedEvent::Create(
      GetNode(), "Production" + std::string(Engine::EnumName(currencyHandler.Type())) + "ProductionChanged",
      [self] {
        if (self) self->ProductionChanged.Invoke();
      });
  tick = CallLater(
      1.0,
      [self] {
        if (self) self->Generate();
      },
      1.0);
  Generate();
  return *this;
}

int32_t ProductionHandler::CurrentAmount() const {
  return currency ? currency->Amount() : 0;
}

bool ProductionHandler::IsFull() const {
  return CurrentAmount() >= state->limitMax;
}

void ProductionHandler::Generate() {
  if (!currency) return;
  Core::Save::SaveDates::DateTime now = Core::Save::SaveDates::Now();
  double hours = std::chrono::duration<double, std::ratio<3600>>(now - state->LastRefresh).count();
  // With the plain formula, a leftover of 0.5 and 15 minutes at 8 an hour give 0.5 + 2 = 2.5: 2
  // units are credited and 0.5 stays.
  double accumulated = state->partial + Produce(hours, state->hourly);
  // Set before the early return below, so the countdown advances even while the record stays
  // untouched.
  fraction = accumulated;
  int64_t change = WholeUnits(accumulated);
  int64_t amount = CurrentAmount();
  int64_t room = 0;
  bool belowLimit = false;
  if (accumulated > 0) {
    // The room is signed: positive up to `limitMax`, negative down to `limitMin`. An amount of 120
    // under a limit of 100 gives 0, so the excess is neither increased nor removed.
    room = std::max<int64_t>(state->limitMax, amount) - amount;
    belowLimit = change < room;
  } else {
    room = std::min<int64_t>(state->limitMin, amount) - amount;
    belowLimit = change > room;
  }
  if (belowLimit) {
    // Nothing whole yet: keep counting from the same moment.
    if (change == 0) return;
    // The leftover and the refresh moment must change together, or the same time would be counted
    // twice or lost.
    fraction = accumulated - static_cast<double>(change);
    state->partial = fraction;
    state->LastRefresh = now;
    currency->ChangeAmount(static_cast<int>(change), -1);
    return;
  }
  // At or beyond the limit: no time is banked while there.
  fraction = 0;
  state->partial = 0;
  state->LastRefresh = now;
  // Only the remaining room is credited: at 98 of 100 with 5 units due, 2 are added and the rest
  // is dropped.
  if (room != 0)
    currency->ChangeAmount(static_cast<int>(std::clamp<int64_t>(room, INT32_MIN, INT32_MAX)), -1);
}

void ProductionHandler::SetHourly(int hourly) {
  // Must run before the new rate is stored, so that whole units already due are credited at the
  // old one.
  Generate();
  state->hourly = hourly;
  if (bufferedProductionChanged) bufferedProductionChanged->ScheduleCall();
}

double ProductionHandler::RatePerSecond() const {
  // The hour's share of a second, as the countdown has always computed it (in single precision).
  constexpr float kSecondInHours = 1.0f / 3600.0f;
  return Produce(static_cast<double>(kSecondInHours), state->hourly);
}

ProductionHandler::Seconds ProductionHandler::TimeTillChange() const {
  double rate = RatePerSecond();
  int32_t amount = CurrentAmount();
  // Without a rate nothing ever changes: the longest wait, or none while full.
  if (rate == 0) return Seconds(IsFull() ? 0 : kMaxWait);
  double target = 0;
  if (rate > 0 && amount < state->limitMax) {
    target = 1;
  } else if ((rate > 0 && amount >= state->limitMax) || (rate <= 0 && amount <= state->limitMin)) {
    return Seconds(0);
  } else {
    // A falling amount changes when the fraction reaches -1. Target and rate are then both
    // negative, which keeps the wait positive.
    target = -1;
  }
  // With a fraction of 0.25 at 8 an hour, 0.75 of a unit remains, about 337.5 seconds.
  return Seconds(std::min((target - fraction) / rate, kMaxWait));
}

ProductionHandler::Seconds ProductionHandler::TimeTillMax() const {
  double rate = RatePerSecond();
  int32_t amount = CurrentAmount();
  if (rate == 0) return Seconds(IsFull() ? 0 : kMaxWait);
  double limit = rate > 0 ? state->limitMax : state->limitMin;
  if ((rate > 0 && amount >= limit) || (rate <= 0 && amount <= limit)) return Seconds(0);
  // The fraction already earned shortens the wait: from 90 to 100 with 0.5 in hand, 9.5 units
  // remain, about 4275 seconds at 8 an hour.
  return Seconds(std::min((limit - amount - fraction) / rate, kMaxWait));
}

}  // namespace State::Currency
