#pragma once
/// Turns any number of requests made before the next frame into one call of its callback at that frame.
/// The component's enabled state is the pending request.

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace Utility::Logs {
class LogHandler;
}

namespace Utility::General {

class BufferedEvent : public Engine::Component {
 public:
  /// A new, idle buffered event on a node named `name` under `parent`.
  static BufferedEvent& Create(Engine::Node& parent, const std::string& name, std::function<void()> callback);

  /// Requests the call. Requesting again before it ran changes nothing; a request made while the callback
  /// runs is kept for the next frame.
  void ScheduleCall();
  bool IsScheduled() const { return IsEnabled(); }

  void OnFrame() override;

 private:
  Engine::Ref<Logs::LogHandler> logger;
  std::function<void()> eventDelegate;
  bool invoking = false;
  bool requestedWhileInvoking = false;
};

}  // namespace Utility::General
