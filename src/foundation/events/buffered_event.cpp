#include "foundation/events/buffered_event.h"

#include "foundation/logs/log_manager.h"
#include "foundation/singletons/creation_helper.h"

namespace Utility::General {

BufferedEvent& BufferedEvent::Create(Engine::Node& parent, const std::string& name,
                                     std::function<void()> callback) {
  BufferedEvent& event = CreationHelper::SpawnScriptInstance<BufferedEvent>(&parent, name);
  event.eventDelegate = std::move(callback);
  event.SetEnabled(false);
  event.logger = Logs::LogManager::Instance()->Get("BufferedEvent:" + name, event.GetNode());
  return event;
}

void BufferedEvent::ScheduleCall() {
  if (invoking) {
    requestedWhileInvoking = true;
    return;
  }
  SetEnabled(true);
}

void BufferedEvent::OnFrame() {
  if (logger) logger->Log("Invoking event");
  std::function<void()> callback = eventDelegate;  // the callback may replace or destroy its owner's state
  invoking = true;
  requestedWhileInvoking = false;
  Engine::Ref<BufferedEvent> self(this);
  // Ends the call whether or not the callback throws: a failing callback is not retried every frame.
  struct Finish {
    Engine::Ref<BufferedEvent>& self;
    ~Finish() {
      BufferedEvent* alive = self.Get();
      if (!alive) return;
      alive->invoking = false;
      // A request made while the callback ran stays due: the event stays enabled and fires next frame.
      if (!alive->requestedWhileInvoking) alive->SetEnabled(false);
      alive->requestedWhileInvoking = false;
    }
  } finish{self};
  if (callback) callback();
}

}  // namespace Utility::General
