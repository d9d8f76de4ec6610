#pragma once
/// A calendar date and time that survives serialization: stored as `ticks`, 100-nanosecond intervals since
/// the start of year 1 (universal time, proleptic Gregorian calendar).

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/record.h"

namespace Ulvex {

class Date {
 public:
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  using DateTime = std::chrono::time_point<std::chrono::system_clock, Ticks>;
  /// Ticks from year 1 to the Unix epoch.
  static constexpr int64_t kEpochTicks = 621'355'968'000'000'000;

  Date() = default;
  explicit Date(DateTime value) : ticks(value.time_since_epoch().count() + kEpochTicks) {}
  explicit Date(int64_t ticksSinceYearOne) : ticks(ticksSinceYearOne) {}
  Date(int year, int month, int day);

  DateTime Value() const { return DateTime(Ticks(ticks - kEpochTicks)); }
  operator DateTime() const { return Value(); }
  /// The time since midnight.
  Ticks TimeOfDay() const;
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  int64_t GetTicks() const { return ticks; }

  Date operator+(Ticks span) const { return Date(ticks + span.count()); }
  Date operator-(Ticks span) const { return Date(ticks - span.count()); }
  auto operator<=>(const Date& other) const = default;
  bool operator==(const Date& other) const = default;
  size_t Hash() const { return std::hash<int64_t>{}(ticks); }

  /// "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;

  void Visit(Engine::RecordArchive& archive) { archive.Field("ticks", ticks); }

 private:
  int64_t ticks = 0;
};

}  // namespace Ulvex
