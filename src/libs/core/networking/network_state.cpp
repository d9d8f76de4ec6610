/*
 * Links the connectivity monitor to the event that callers subscribe to, and answers queries
 * either through that monitor or by a fresh interface scan. The broadcaster in use sits in one
 * replaceable slot, filled with the connectivity kind when a call finds it empty.
 */
#include "libs/core/networking/network_state.h"

#include "libs/core/application_events.h"
#include "services/connectivity/connectivity.h"

namespace Ulvex::Networking {

ConnectivityNetworkStateBroadcaster::ConnectivityNetworkStateBroadcaster() {
  // Weak, so the monitor does not keep the event alive; a report that locks it holds it until the
  // handlers have run.
  std::weak_ptr<NetworkStateEvent> event = stateChanged;
  connectivity = Services::CreateSystemConnectivity([event](bool connected) {
    if (auto alive = event.lock(); alive && !alive->Empty()) alive->Invoke(connected);
  });
  std::weak_ptr<Services::Connectivity> monitor = connectivity;
  ApplicationEvents::ApplicationPaused().Subscribe([monitor](bool paused) {
    if (auto alive = monitor.lock()) alive->OnApplicationPause(paused);
  });
  connectivity->SetDebugMode(true);
}

ConnectivityNetworkStateBroadcaster::~ConnectivityNetworkStateBroadcaster() {
  // The monitor's thread ends before the event does.
  connectivity.reset();
}

bool ConnectivityNetworkStateBroadcaster::IsConnected() {
  return connectivity->IsConnected();
}
bool ConnectivityNetworkStateBroadcaster::IsConnectedWifi() {
  return connectivity->IsConnectedWifi();
}
bool ConnectivityNetworkStateBroadcaster::IsConnectedMobile() {
  return connectivity->IsConnectedMobile();
}

bool StandaloneNetworkStateBroadcaster::IsConnected() {
  return Services::EvaluateInterfaces(Services::ScanInterfaces()).connected;
}
bool StandaloneNetworkStateBroadcaster::IsConnectedWifi() {
  return Services::EvaluateInterfaces(Services::ScanInterfaces()).wifi;
}
bool StandaloneNetworkStateBroadcaster::IsConnectedMobile() {
  return Services::EvaluateInterfaces(Services::ScanInterfaces()).mobile;
}

INetworkStateBroadcaster& NetworkState::Broadcaster() {
  std::shared_ptr<INetworkStateBroadcaster>& current = broadcaster.Get();
  if (!current) current = std::make_shared<ConnectivityNetworkStateBroadcaster>();
  return *current;
}

// Handlers subscribed to the former broadcaster's event do not move to the new one. Passing null
// makes the next use install the connectivity broadcaster again.
void NetworkState::SetBroadcaster(std::shared_ptr<INetworkStateBroadcaster> value) {
  broadcaster = std::move(value);
}

}  // namespace Ulvex::Networking
