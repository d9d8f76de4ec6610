#pragma once
/// The currencies' part of the format helpers: it needs the currency names, so it lives with the currencies.

#include <string>

#include "state/content/content_enums.h"

namespace Utility::General::FormatHelper {

/// The rich-text sprite tag of a currency's icon ("<sprite name=\"soft\">"); empty for any other value.
std::string GetCurrencyText(State::Currency::CurrencyType type);

}  // namespace Utility::General::FormatHelper
