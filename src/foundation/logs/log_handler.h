#pragma once
/// A logger with an id. Its switch and level persist in the preference store under "log|" + id +
/// "|enabled" and "log|" + id + "|level", read once when it is bound to its id; it writes "[id]: message"
/// while switched on and when its level admits the message.

#include <exception>
#include <optional>
#include <string>
#include <type_traits>

#include <fmt/core.h>

#include "engine/core/component.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "foundation/preferences/saving_value.h"

namespace Utility::Logs {

/// A logger with level L writes the messages whose kind is at most L; None writes nothing.
enum class LogLevel : int32_t { None = 0, Exception = 1, Error = 2, Warning = 3, Log = 4 };

/// The text a logger writes for a message: "Null" for a null pointer, "True"/"False" for a bool, numbers
/// with "." as the decimal separator whatever the device's language.
template <class M>
std::string MessageText(const M& message) {
  if constexpr (std::is_same_v<M, bool>) {
    return message ? "True" : "False";
  } else if constexpr (std::is_pointer_v<M> || std::is_null_pointer_v<M>) {
    if constexpr (std::is_null_pointer_v<M>) {
      return "Null";
    } else {
      if (message == nullptr) return "Null";
      if constexpr (std::is_convertible_v<M, const char*>) {
        return std::string(message);
      } else {
        return fmt::format("{}", static_cast<const void*>(message));
      }
    }
  } else {
    return fmt::format("{}", message);
  }
}

class LogHandler : public Engine::Component {
 public:
  /// Binds the logger to `id` and reads its persisted switch and level.
  void Init(const std::string& loggerId);

  template <class M>
  void Log(const M& message) {
    if (Admits(LogLevel::Log)) Write(Engine::LogLevel::Info, MessageText(message));
  }
  template <class M>
  void LogWarning(const M& message) {
    if (Admits(LogLevel::Warning)) Write(Engine::LogLevel::Warning, MessageText(message));
  }
  template <class M>
  void LogError(const M& message) {
    if (Admits(LogLevel::Error)) Write(Engine::LogLevel::Error, MessageText(message));
  }
  /// The exception itself goes to the log, without the id in front.
  void LogException(const std::exception_ptr& error);
  void LogException(const std::exception& error);

  const std::string& Id() const { return id; }
  bool CanLog() const { return canLog; }
  LogLevel EnabledLevel() const { return enabledLevel; }

  static std::string EnabledKey(const std::string& id) { return "log|" + id + "|enabled"; }
  static std::string LevelKey(const std::string& id) { return "log|" + id + "|level"; }

 private:
  bool Admits(LogLevel kind) const {
    return canLog && static_cast<int>(enabledLevel) >= static_cast<int>(kind);
  }
  void Write(Engine::LogLevel level, const std::string& text) const;

  std::string id;
  bool canLog = true;
  LogLevel enabledLevel = LogLevel::Log;
  std::optional<General::SavingValue::Bool> logEnabled;
  std::optional<General::SavingValue::Int> logLevel;
};

}  // namespace Utility::Logs

template <>
struct Engine::EnumNames<Utility::Logs::LogLevel> {
  using E = Utility::Logs::LogLevel;
  static constexpr std::pair<E, const char*> entries[] = {{E::None, "None"},
                                                          {E::Exception, "Exception"},
                                                          {E::Error, "Error"},
                                                          {E::Warning, "Warning"},
                                                          {E::Log, "Log"}};
};
