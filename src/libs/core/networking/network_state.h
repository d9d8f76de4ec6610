#pragma once
/// Whether the device is online (any network, Wi-Fi or local network, mobile data) and when that changes.
/// The broadcaster in use answers the queries on the calling thread and raises `StateChanged` on its own
/// thread, not the main thread: handlers that touch game state pass the work to `MainThreadRunner`.

#include <memory>

#include "engine/core/application.h"
#include "libs/core/concurrent_event.h"

namespace Services {
class Connectivity;
}

namespace Ulvex::Networking {

/// Handlers may be added and removed from any thread.
using NetworkStateEvent = ConcurrentEvent<bool>;

class INetworkStateBroadcaster {
 public:
  virtual ~INetworkStateBroadcaster() = default;
  virtual NetworkStateEvent& StateChanged() = 0;
  virtual bool IsConnected() = 0;
  virtual bool IsConnectedWifi() = 0;
  virtual bool IsConnectedMobile() = 0;
};

/// Asks the device's connectivity monitor, which reports every change from its own thread. Made at the first
/// use of `NetworkState`: it forwards application pauses to the monitor and turns on its change log.
class ConnectivityNetworkStateBroadcaster : public INetworkStateBroadcaster {
 public:
  ConnectivityNetworkStateBroadcaster();
  ~ConnectivityNetworkStateBroadcaster() override;
  NetworkStateEvent& StateChanged() override { return *stateChanged; }
  bool IsConnected() override;
  bool IsConnectedWifi() override;
  bool IsConnectedMobile() override;

 private:
  // Shared with the monitor's thread, which may still be raising it while this object goes.
  std::shared_ptr<NetworkStateEvent> stateChanged = std::make_shared<NetworkStateEvent>();
  std::shared_ptr<Services::Connectivity> connectivity;
};

/// Answers from the machine's interfaces at each query and never raises `StateChanged`. Nothing installs it.
class StandaloneNetworkStateBroadcaster : public INetworkStateBroadcaster {
 public:
  NetworkStateEvent& StateChanged() override { return stateChanged; }
  bool IsConnected() override;
  bool IsConnectedWifi() override;
  bool IsConnectedMobile() override;

 private:
  NetworkStateEvent stateChanged;
};

class NetworkState {
 public:
  static bool IsConnected() { return Broadcaster().IsConnected(); }
  static bool IsConnectedWifi() { return Broadcaster().IsConnectedWifi(); }
  static bool IsConnectedMobile() { return Broadcaster().IsConnectedMobile(); }
  static NetworkStateEvent& StateChanged() { return Broadcaster().StateChanged(); }
  /// The broadcaster in use; the first use on the main thread installs the connectivity one.
  static INetworkStateBroadcaster& Broadcaster();
  static void SetBroadcaster(std::shared_ptr<INetworkStateBroadcaster> broadcaster);

 private:
  inline static Engine::AppStatic<std::shared_ptr<INetworkStateBroadcaster>> broadcaster;
};

}  // namespace Ulvex::Networking
