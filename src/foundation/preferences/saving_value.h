#pragma once
/// A typed value bound to a preference key with a default. A read goes to the store each time; a write
/// goes to the store at once and schedules one flush for the next frame, however many values are written
/// in that frame.

#include <chrono>
#include <string>

namespace Utility::General {

class SavingValue {
 public:
  using DateTime = std::chrono::system_clock::time_point;

  virtual ~SavingValue() = default;
  const std::string& Key() const { return key; }

  class String;
  class Int;
  class Bool;
  class Timestamp;

  /// The invariant date-time text of the device's local time, "MM/dd/yyyy HH:mm:ss"; fractions of
  /// seconds are dropped.
  static std::string FormatDateTime(DateTime value);
  /// The reverse; throws `std::runtime_error` when the text is not in that form.
  static DateTime ParseDateTime(const std::string& text);

 protected:
  explicit SavingValue(std::string key) : key(std::move(key)) {}
  /// Flushes the store at the next frame.
  static void ScheduleSave();

  std::string key;
};

class SavingValue::String : public SavingValue {
 public:
  String(std::string key, std::string defaultValue)
      : SavingValue(std::move(key)), val(std::move(defaultValue)) {}
  std::string Value() const;
  void SetValue(const std::string& value);
  operator std::string() const { return Value(); }
  /// True when the value is not empty.
  explicit operator bool() const { return !Value().empty(); }

 private:
  std::string val;
};

class SavingValue::Int : public SavingValue {
 public:
  Int(std::string key, int defaultValue) : SavingValue(std::move(key)), val(defaultValue) {}
  int Value() const;
  void SetValue(int value);
  operator int() const { return Value(); }
  /// True when the value is above 0.
  explicit operator bool() const { return Value() > 0; }

 private:
  int val;
};

/// Stored as the text "1" or "0"; any other stored text reads false.
class SavingValue::Bool : public SavingValue {
 public:
  Bool(std::string key, bool defaultValue) : SavingValue(std::move(key)), val(defaultValue ? "1" : "0") {}
  bool Value() const;
  void SetValue(bool value);
  operator bool() const { return Value(); }

 private:
  std::string val;
};

/// Stored as the invariant date-time text; a stored text in another form makes the read throw.
class SavingValue::Timestamp : public SavingValue {
 public:
  Timestamp(std::string key, DateTime defaultValue)
      : SavingValue(std::move(key)), val(FormatDateTime(defaultValue)) {}
  DateTime Value() const;
  void SetValue(DateTime value);
  operator DateTime() const { return Value(); }

 private:
  std::string val;
};

}  // namespace Utility::General
