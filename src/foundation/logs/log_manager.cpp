#include "foundation/logs/log_manager.h"

#include "foundation/singletons/creation_helper.h"

namespace Utility::Logs {

LogHandler* LogManager::Find(const std::string& id) const {
  auto it = dict.find(id);
  // A logger whose node was destroyed (a buffered event of a level that is gone) is replaced by a new one.
  return it == dict.end() ? nullptr : it->second.Get();
}

LogHandler& LogManager::Register(const std::string& id, LogHandler& logger) {
  logger.Init(id);
  std::erase_if(loggers, [](const Engine::Ref<LogHandler>& each) { return !each; });
  loggers.emplace_back(logger);
  dict[id] = Engine::Ref<LogHandler>(logger);
  return logger;
}

LogHandler& LogManager::Get(const std::string& id) {
  if (LogHandler* found = Find(id)) return *found;
  return Register(id, General::CreationHelper::SpawnScriptInstance<LogHandler>(&GetNode()));
}

LogHandler& LogManager::Get(const std::string& id, Engine::Node& node) {
  if (LogHandler* found = Find(id)) return *found;
  return Register(id, node.AddComponent<LogHandler>());
}

}  // namespace Utility::Logs
