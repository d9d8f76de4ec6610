#pragma once
/// The save document's dates. In memory a date is a wall-clock moment; in the document it is the device's
/// local time as "MM/dd/yyyy HH:mm:ss" (24-hour clock, no zone), so a date written in one zone and read in
/// another keeps its wall-clock reading. The Unix epoch means "no window" and is always written as
/// "01/01/1970 00:00:00", whatever the zone, so that it reads back as the epoch.

#include <string>
#include <string_view>

#include "foundation/time/timer.h"

namespace State::Core::Save {

namespace SaveDates {

using DateTime = State::Core::Time::DateTime;

/// The moment that means no window.
DateTime Epoch();
/// The device's date-time (the running application's wall clock, else the system's).
DateTime Now();
std::string ToText(DateTime date);
/// Throws `std::invalid_argument` on a text that is not such a date.
DateTime FromText(std::string_view text);

}  // namespace SaveDates

}  // namespace State::Core::Save
