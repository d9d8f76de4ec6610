/*
 * Keeps a moment as a count of 100-nanosecond ticks and derives the calendar fields from it. Dates
 * go through std::chrono's calendar and times come from the remainder within the day; no time zone
 * is applied.
 */
#include "libs/core/settings/date.h"

#include <fmt/core.h>

namespace Ulvex {

namespace {
constexpr int64_t kTicksPerDay = 864'000'000'000;

std::chrono::year_month_day Calendar(int64_t ticks) {
  // Gives whole days since 1970-01-01, the origin of `sys_days`.
  int64_t days = ticks / kTicksPerDay - Date::kEpochTicks / kTicksPerDay;
  return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(days)));
}
}  // namespace

Date::Date(int year, int month, int day) {
  // A day past the month's end carries over: 30 February 2023 becomes 2 March.
  std::chrono::sys_days days{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                             std::chrono::day(static_cast<unsigned>(day))};
  ticks = days.time_since_epoch().count() * kTicksPerDay + kEpochTicks;
}

Date::Ticks Date::TimeOfDay() const {
  return Ticks(ticks % kTicksPerDay);
}
int Date::Year() const {
  return static_cast<int>(Calendar(ticks).year());
}
int Date::Month() const {
  return static_cast<int>(static_cast<unsigned>(Calendar(ticks).month()));
}
int Date::Day() const {
  return static_cast<int>(static_cast<unsigned>(Calendar(ticks).day()));
}
int Date::Hour() const {
  return static_cast<int>(TimeOfDay().count() / 36'000'000'000);
}
int Date::Minute() const {
  // Whole minutes since midnight, modulo 60: 15:52 is 952 minutes, which leaves 52.
  return static_cast<int>(TimeOfDay().count() / 600'000'000 % 60);
}
int Date::Second() const {
  return static_cast<int>(TimeOfDay().count() / 10'000'000 % 60);
}
int Date::Millisecond() const {
  return static_cast<int>(TimeOfDay().count() / 10'000 % 1000);
}

std::string Date::ToString() const {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(),
                     Second());
}

}  // namespace Ulvex
