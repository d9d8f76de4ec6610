/*
 * Shifts a building resource by 2 to reach its currency, so Glass (2) becomes currency 4.
 */
#include "state/currencies/currency_types.h"

namespace State::Currency::EnumHelper {

CurrencyType ConvertToCurrencyType(ResourceType resource) {
  int value = static_cast<int>(resource);
  if (value < 0 || value > 3) return CurrencyType::Hard;
  return static_cast<CurrencyType>(value + 2);
}

}  // namespace State::Currency::EnumHelper
