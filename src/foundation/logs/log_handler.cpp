#include "foundation/logs/log_handler.h"

#include "engine/core/log.h"

namespace Utility::Logs {

void LogHandler::Init(const std::string& loggerId) {
  id = loggerId;
  logEnabled.emplace(EnabledKey(id), true);
  logLevel.emplace(LevelKey(id), static_cast<int>(LogLevel::Log));
  canLog = logEnabled->Value();
  enabledLevel = static_cast<LogLevel>(logLevel->Value());
}

void LogHandler::Write(Engine::LogLevel level, const std::string& text) const {
  // The message is an argument, never the format: braces in it are written as they are.
  Engine::Log::Write(level, fmt::format("[{0}]: {1}", id, text));
}

void LogHandler::LogException(const std::exception_ptr& error) {
  if (Admits(LogLevel::Exception)) Engine::Log::Exception(error);
}

void LogHandler::LogException(const std::exception& error) {
  if (Admits(LogLevel::Exception)) Engine::Log::Write(Engine::LogLevel::Exception, error.what());
}

}  // namespace Utility::Logs
