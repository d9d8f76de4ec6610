#pragma once
/// The seven currencies, one handler each on a node of its own under the manager. Fuel alone refills with
/// time. Nothing here asks for a save: amounts go out with the next save that something else requests.

#include <memory>

#include "engine/core/object.h"
#include "foundation/singletons/mono_manager.h"
#include "state/currencies/currency_handler.h"
#include "state/currencies/currency_types.h"
#include "state/save/save_state.h"

namespace State::Currency {

class CurrencyManager : public State::Core::MonoManager<CurrencyManager> {
 public:
  /// The handler of `type`; throws `std::out_of_range` naming "type" for any other value.
  CurrencyHandler& Handle(CurrencyType type) const;

  CurrencyHandler& Hard() const { return *hard; }
  CurrencyHandler& Soft() const { return *soft; }
  CurrencyHandler& Wood() const { return *wood; }
  CurrencyHandler& Metal() const { return *metal; }
  CurrencyHandler& Glass() const { return *glass; }
  CurrencyHandler& Plastic() const { return *plastic; }
  CurrencyHandler& Fuel() const { return *fuel; }

  std::shared_ptr<Core::Save::CurrencyState> state;

  /// The records of a new game, from the content's start values.
  static std::shared_ptr<Core::Save::CurrencyState> CreateState();

  void Init() override;
  void Link() override {}

 private:
  Engine::Ref<CurrencyHandler> hard, soft, wood, metal, glass, plastic, fuel;
};

}  // namespace State::Currency
