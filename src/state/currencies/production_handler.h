#pragma once
/// The refill of a currency with the passing of wall-clock time (fuel): it counts from the refresh moment in
/// the save document, so time while the game was closed counts too, and a clock set back takes units away.
/// A producing rate stops at `limitMax`; an amount above it is kept and does not grow.

#include <chrono>
#include <memory>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "foundation/decorators/decorated_function.h"
#include "state/save/save_state.h"

namespace Utility::General {
class BufferedEvent;
}

namespace State::Currency {

class CurrencyHandler;

class ProductionHandler : public Engine::Component {
 public:
  using Seconds = std::chrono::duration<double>;
  /// Hours and a rate per hour.
  using ProduceArgs = std::pair<double, double>;

  /// Raised once on the frame after the rate changed.
  Engine::Event<> ProductionChanged;
  /// The production formula: hours times rate, unless something decorates it.
  Utility::Decorators::DecoratedFunction<ProduceArgs, double> DecorateProduce{
      [](ProduceArgs args) { return args.first * args.second; }};

  /// Starts the refill: once now, then every second from a second from now.
  ProductionHandler& Init(CurrencyHandler& currencyHandler,
                          std::shared_ptr<Core::Save::CurrencyState::Production> record);

  double BaseHourly() const { return state->hourly; }
  double CurrentHourly() const { return Produce(1.0, state->hourly); }
  int LimitMax() const { return state->limitMax; }
  int LimitMin() const { return state->limitMin; }
  double Partial() const { return state->partial; }
  double Fraction() const { return fraction; }
  /// At or above the cap (an amount above it, from rewards or purchases, is full too).
  bool IsFull() const;
  double Produce(double hours, double rate) const { return DecorateProduce.Invoke({hours, rate}); }
  /// Credits the time so far at the old rate, then sets the new one.
  void SetHourly(int hourly);
  /// Time until the amount next changes by a unit; zero when it will not change.
  Seconds TimeTillChange() const;
  /// Time until the limit is reached; zero when it is.
  Seconds TimeTillMax() const;
  /// Credits the production since the refresh moment.
  void Generate();

  static constexpr double kMaxWait = 2592000;  // 30 days, in seconds

 private:
  double RatePerSecond() const;
  int32_t CurrentAmount() const;

  std::shared_ptr<Core::Save::CurrencyState::Production> state;
  double fraction = 0;
  Engine::Ref<Utility::General::BufferedEvent> bufferedProductionChanged;
  Engine::Ref<CurrencyHandler> currency;
  uint64_t tick = 0;
};

}  // namespace State::Currency
