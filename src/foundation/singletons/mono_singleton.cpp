/*
 * Forwards the logger lookup from here, so the singleton template needs no log manager header.
 */
#include "foundation/singletons/mono_singleton.h"

#include "foundation/logs/log_manager.h"

namespace Utility::General {

Logs::LogHandler& SingletonLogger(const std::string& id, Engine::Node& node) {
  return Logs::LogManager::Instance()->Get(id, node);
}

}  // namespace Utility::General
