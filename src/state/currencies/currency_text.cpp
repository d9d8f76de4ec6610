/*
 * Maps each currency to a fixed sprite tag for rich text.
 */
#include "state/currencies/currency_text.h"

namespace Utility::General::FormatHelper {

std::string GetCurrencyText(State::Currency::CurrencyType type) {
  using State::Currency::CurrencyType;
  // The sprite names are written out by hand, so a currency added to the enum yields empty text
  // until it has a case here.
  switch (type) {
    case CurrencyType::Hard:
      return "<sprite name=\"hard\">";
    case CurrencyType::Soft:
      return "<sprite name=\"soft\">";
    case CurrencyType::Wood:
      return "<sprite name=\"wood\">";
    case CurrencyType::Metal:
      return "<sprite name=\"metal\">";
    case CurrencyType::Glass:
      return "<sprite name=\"glass\">";
    case CurrencyType::Plastic:
      return "<sprite name=\"plastic\">";
    case CurrencyType::Fuel:
      return "<sprite name=\"fuel\">";
  }
  return {};
}

}  // namespace Utility::General::FormatHelper
