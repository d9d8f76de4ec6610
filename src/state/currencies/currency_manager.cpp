/*
 * Creates the currency records of a new game and gives each currency a handler that works on its
 * record. Init takes the state from the save document, or creates it there, and then spawns the
 * handlers, so it must run before Handle or the accessors are used. State, document and handlers
 * share the same records, so a changed amount needs no copying back.
 */
#include "state/currencies/currency_manager.h"

#include <stdexcept>

#include "engine/core/enum_names.h"
#include "foundation/singletons/creation_helper.h"
#include "state/content/content_constants.h"
#include "state/save/save_dates.h"
#include "state/save/save_manager.h"

namespace State::Currency {

using Core::Save::CurrencyState;

std::shared_ptr<CurrencyState> CurrencyManager::CreateState() {
  const ContentConstants& constants = ContentConstants::Instance();
  auto made = std::make_shared<CurrencyState>();
  auto currency = [](CurrencyType type, int amount) {
    auto record = std::make_shared<CurrencyState::Currency>();
    record->type = type;
    record->amount = amount;
    return record;
  };
  made->hard = currency(CurrencyType::Hard, constants.startHard);
  made->soft = currency(CurrencyType::Soft, constants.startSoft);
  made->wood = currency(CurrencyType::Wood, constants.startWood);
  made->metal = currency(CurrencyType::Metal, constants.startMetal);
  made->glass = currency(CurrencyType::Glass, constants.startGlass);
  made->plastic = currency(CurrencyType::Plastic, constants.startPlastic);
  made->fuel = currency(CurrencyType::Fuel, constants.fuelStartValue);
  // A refill time of 0 gives a rate of 0, which avoids a division by zero and means no refill.
  auto production = std::make_shared<CurrencyState::Production>();
  // Minutes per unit become whole units per hour: 7 minutes give 8 an hour, not 8.57.
  production->hourly = constants.fuelRefillTime != 0 ? 60 / constants.fuelRefillTime : 0;
  production->limitMax = constants.fuelTankCapacity;
  production->limitMin = 0;
  production->partial = 0;
  // Counting starts at the creation of the record, so the first refill credits no earlier time.
  production->LastRefresh = Core::Save::SaveDates::Now();
  // Only fuel receives a production record, and its presence is what makes CurrencyHandler::Init
  // add a ProductionHandler.
  made->fuel->production = production;
  return made;
}

void CurrencyManager::Init() {
  Core::Save::SaveState& document = *Core::Save::SaveManager::Instance()->state;
  // Start values apply only when the document has no currency state; loaded amounts are kept.
  if (!document.currencyState) document.currencyState = CreateState();
  state = document.currencyState;
  auto make = [this](CurrencyType type) {
    auto& handler = Utility::General::CreationHelper::SpawnScriptInstance<CurrencyHandler>(
        &GetNode(), std::string(Engine::EnumName(type)));
    // The enumerator's name becomes the name of the spawned instance, and the type selects the
    // matching record.
    return Engine::Ref<CurrencyHandler>(handler.Init(type, *state->Slot(type)));
  };
  hard = make(CurrencyType::Hard);
  soft = make(CurrencyType::Soft);
  wood = make(CurrencyType::Wood);
  metal = make(CurrencyType::Metal);
  glass = make(CurrencyType::Glass);
  plastic = make(CurrencyType::Plastic);
  fuel = make(CurrencyType::Fuel);
}

CurrencyHandler& CurrencyManager::Handle(CurrencyType type) const {
  switch (type) {
    case CurrencyType::Hard:
      return *hard;
    case CurrencyType::Soft:
      return *soft;
    case CurrencyType::Wood:
      return *wood;
    case CurrencyType::Metal:
      return *metal;
    case CurrencyType::Glass:
      return *glass;
    case CurrencyType::Plastic:
      return *plastic;
    case CurrencyType::Fuel:
      return *fuel;
  }
  // Reached only when no case matches, so a new currency needs its own case above as well as a
  // handler made in Init.
  throw std::out_of_range("type");
}

}  // namespace State::Currency
