#pragma once
/// The registry of loggers: one `LogHandler` per id, made on first request.

#include <map>
#include <string>
#include <vector>

#include "foundation/logs/log_handler.h"
#include "foundation/singletons/mono_singleton.h"

namespace Utility::Logs {

class LogManager : public General::MonoSingleton<LogManager> {
 public:
  /// The logger of `id`; a new one stands on a node of its own under the registry's node.
  LogHandler& Get(const std::string& id);
  /// The logger of `id`; a new one is added to `node`. An existing logger is returned wherever it lives,
  /// and `node` gets nothing.
  LogHandler& Get(const std::string& id, Engine::Node& node);

  const std::vector<Engine::Ref<LogHandler>>& Loggers() const { return loggers; }

 private:
  LogHandler* Find(const std::string& id) const;
  LogHandler& Register(const std::string& id, LogHandler& logger);

  std::vector<Engine::Ref<LogHandler>> loggers;
  std::map<std::string, Engine::Ref<LogHandler>> dict;
};

}  // namespace Utility::Logs
