#pragma once
/// The device's connection state: whether any network is reachable, through a local-area network (Wi-Fi,
/// wired) or a carrier's data network. The system monitor reads the machine's network interfaces and listens
/// for their changes on a thread of its own; the listener is called on that thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Services {

/// One network interface as the monitor sees it.
struct NetworkInterface {
  std::string name;
  bool up = false;
  bool running = false;
  bool loopback = false;
  /// Has an IPv4 address, or an IPv6 address beyond link-local.
  bool routableAddress = false;
  /// A wireless LAN device.
  bool wireless = false;
  /// A carrier's data modem (WWAN) or a point-to-point link.
  bool mobile = false;
};

struct ConnectionState {
  bool connected = false;
  bool wifi = false;
  bool mobile = false;
  bool operator==(const ConnectionState&) const = default;
};

/// Connected when an interface other than loopback is up, running and has a routable address; such an
/// interface counts as mobile when it is a carrier's modem and as Wi-Fi (local-area) otherwise.
ConnectionState EvaluateInterfaces(const std::vector<NetworkInterface>& interfaces);

/// The machine's interfaces now (getifaddrs and /sys/class/net).
std::vector<NetworkInterface> ScanInterfaces();

class Connectivity {
 public:
  /// Called with the new connected state on every change, on the monitor's thread.
  using Listener = std::function<void(bool connected)>;

  virtual ~Connectivity() = default;
  /// Asked of the machine at each call, on the calling thread.
  virtual bool IsConnected() = 0;
  virtual bool IsConnectedWifi() = 0;
  virtual bool IsConnectedMobile() = 0;
  /// Logs every change it reports.
  virtual void SetDebugMode(bool enabled) = 0;
  /// While paused no change is reported; on resume a change that happened meanwhile is.
  virtual void OnApplicationPause(bool paused) = 0;
};

/// Watches the machine through a route netlink socket. `scan` is how it reads the interfaces (the machine's
/// by default).
std::unique_ptr<Connectivity> CreateSystemConnectivity(
    Connectivity::Listener listener, std::function<std::vector<NetworkInterface>()> scan = ScanInterfaces);

}  // namespace Services
