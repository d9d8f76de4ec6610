/*
 * Converts between wall-clock moments and the local date texts of the save document. `ToText` and
 * `FromText` both treat the epoch before any zone arithmetic, so they must agree on `kEpochText`.
 */
#include "state/save/save_dates.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/application.h"

namespace State::Core::Save::SaveDates {

namespace {
constexpr const char* kEpochText = "01/01/1970 00:00:00";
}

DateTime Epoch() {
  return DateTime{};
}

DateTime Now() {
  if (Engine::Application::IsRunning()) return Engine::Application::Current().GetTime().Now();
  return Engine::WallClock::now();
}

std::string ToText(DateTime date) {
  // Formatted as local time, the epoch would read 12/31/1969 19:00:00 in a zone five hours behind
  // UTC.
  if (date == Epoch()) return kEpochText;
  std::time_t seconds = Engine::WallClock::to_time_t(date);
  // to_time_t may round; the document keeps whole seconds, so truncate towards the past.
  if (Engine::WallClock::from_time_t(seconds) > date) --seconds;
  std::tm local{};
  localtime_r(&seconds, &local);
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.tm_mon + 1, local.tm_mday,
                     local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
}

DateTime FromText(std::string_view text) {
  if (text == kEpochText) return Epoch();
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  // `sscanf` needs a terminated string, which a view does not promise.
  std::string copy(text);
  int read = std::sscanf(copy.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &month, &day, &year, &hour, &minute,
                         &second, &tail);
  // Exactly six numbers must be read. Text after the seconds fills `tail`, makes the count 7 and
  // is refused.
  if (read != 6 || month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || hour > 23 || hour < 0 ||
      minute < 0 || minute > 59 || second < 0 || second > 60)
    throw std::invalid_argument("not a date: \"" + copy + "\"");
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;  // the zone's rule for that day decides
  std::time_t seconds = std::mktime(&local);
  // `mktime` returns -1 for a failure but also for the last second before the epoch, so that local
  // day is let through.
  if (seconds == static_cast<std::time_t>(-1) && !(year == 1969 && month == 12 && day == 31))
    throw std::invalid_argument("not a date: \"" + copy + "\"");
  return Engine::WallClock::from_time_t(seconds);
}

}  // namespace State::Core::Save::SaveDates
