/*
 * Keeps typed values as text or integers behind PrefsManager. Reads fetch the stored value or fall
 * back on the default; setters write first and then ask one shared buffered event for a flush.
 * Timestamps pass through a fixed local-time text in both directions.
 */
#include "foundation/preferences/saving_value.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "engine/core/application.h"
#include "foundation/events/buffered_event.h"
#include "foundation/preferences/prefs_manager.h"
#include "foundation/singletons/persistent_anchor.h"

namespace Utility::General {

using State::Core::Save::PrefsManager;

namespace {
// Shared by every saved value: one flush at the next frame for all the writes of a frame.
Engine::AppStatic<Engine::Ref<BufferedEvent>> bufferedSave;
}  // namespace

void SavingValue::ScheduleSave() {
  Engine::Ref<BufferedEvent>& save = bufferedSave.Get();
  // An empty reference means the event was not made yet or its object is gone; either way a new
  // one is created.
  if (!save)
    save = BufferedEvent::Create(PersistentAnchor::Get(), "SavingValue", [] { PrefsManager::Save(); });
  save->ScheduleCall();
}

std::string SavingValue::FormatDateTime(DateTime value) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(value);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &local);
  return text;
}

SavingValue::DateTime SavingValue::ParseDateTime(const std::string& text) {
  int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
  // %n stores the number of characters consumed and does not count towards the result, so a full
  // match returns 6. For "03/09/2024 07:05:00" used is 19, the text's length; one extra trailing
  // character makes the two differ and the text is refused.
  int read = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute,
                         &second, &used);
  if (read != 6 || used != static_cast<int>(text.size()) || month < 1 || month > 12 || day < 1 || day > 31 ||
      hour > 23 || minute > 59 || second > 59 || year < 1)
    throw std::runtime_error("String '" + text + "' was not recognized as a valid DateTime.");
  std::tm local{};
  // std::tm counts years from 1900 and months from 0, so 03/09/2024 gives tm_year 124 and tm_mon
  // 2.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving time applies.
  local.tm_isdst = -1;
  // mktime normalises impossible dates in place, so this copy keeps the day and month as read:
  // 02/30/2023 turns into 2 March, and the mismatch makes the parse throw.
  std::tm check = local;
  std::time_t seconds = std::mktime(&local);
  if (seconds == -1 || local.tm_mday != check.tm_mday || local.tm_mon != check.tm_mon)
    throw std::runtime_error("String '" + text + "' was not recognized as a valid DateTime.");
  return std::chrono::system_clock::from_time_t(seconds);
}

std::string SavingValue::String::Value() const {
  return PrefsManager::GetString(key, val);
}
void SavingValue::String::SetValue(const std::string& value) {
  PrefsManager::SetString(key, value);
  ScheduleSave();
}

int SavingValue::Int::Value() const {
  return PrefsManager::GetInt(key, val);
}
void SavingValue::Int::SetValue(int value) {
  PrefsManager::SetInt(key, value);
  ScheduleSave();
}

bool SavingValue::Bool::Value() const {
  // The default is held as "1" or "0" too, so an absent key goes through the same comparison as a
  // stored one.
  return PrefsManager::GetString(key, val) == "1";
}
void SavingValue::Bool::SetValue(bool value) {
  PrefsManager::SetString(key, value ? "1" : "0");
  ScheduleSave();
}

SavingValue::DateTime SavingValue::Timestamp::Value() const {
  return ParseDateTime(PrefsManager::GetString(key, val));
}
void SavingValue::Timestamp::SetValue(DateTime value) {
  PrefsManager::SetString(key, FormatDateTime(value));
  ScheduleSave();
}

}  // namespace Utility::General
