/*
 * Works out the connection state from the machine's network interfaces and reports changes from a
 * thread of its own. Messages from the kernel serve only as a wake-up: their content is dropped,
 * the interfaces are scanned afresh, and the listener is called when the connected state differs
 * from the last one. An eventfd wakes the same wait for a resume and for shutdown. The direct
 * queries scan on the caller's thread, so `scan` must bear being called from two threads at once.
 */
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "services/connectivity/connectivity.h"

namespace Services {

// A running eth0 with a routable address gives connected and wifi; a modem in the same condition
// beside it sets mobile too, so both kinds can be true together.
ConnectionState EvaluateInterfaces(const std::vector<NetworkInterface>& interfaces) {
  ConnectionState state;
  for (const NetworkInterface& item : interfaces) {
    if (item.loopback || !item.up || !item.running || !item.routableAddress) continue;
    state.connected = true;
    if (item.mobile) {
      state.mobile = true;
    } else {
      state.wifi = true;
    }
  }
  return state;
}

namespace {

bool IsRoutable(const sockaddr* address) {
  // getifaddrs lists interfaces without an address with a null pointer here.
  if (!address) return false;
  if (address->sa_family == AF_INET) return true;
  if (address->sa_family != AF_INET6) return false;
  const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
  // An IPv6 link-local address is set up by the interface itself and does not show that a network
  // answers.
  return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
}

bool IsModem(const std::string& name, unsigned flags) {
  // Any point-to-point link counts, tunnels with this flag included, without a look at its uevent
  // file.
  if (flags & IFF_POINTOPOINT) return true;
  std::ifstream uevent("/sys/class/net/" + name + "/uevent");
  std::string line;
  while (std::getline(uevent, line))
    if (line == "DEVTYPE=wwan") return true;
  return false;
}

}  // namespace

std::vector<NetworkInterface> ScanInterfaces() {
  ifaddrs* list = nullptr;
  // A failed query gives an empty list, which evaluates as not connected.
  if (getifaddrs(&list) != 0) return {};
  std::map<std::string, NetworkInterface> byName;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    // An interface appears once for each of its addresses, so the entries are merged by name; its
    // flags and device files are read only at the first.
    NetworkInterface& item = byName[entry->ifa_name];
    if (item.name.empty()) {
      item.name = entry->ifa_name;
      item.up = entry->ifa_flags & IFF_UP;
      item.running = entry->ifa_flags & IFF_RUNNING;
      item.loopback = entry->ifa_flags & IFF_LOOPBACK;
      // With an error code the check does not throw; a failed lookup counts as not wireless.
      std::error_code error;
      item.wireless = std::filesystem::exists("/sys/class/net/" + item.name + "/wireless", error);
      item.mobile = IsModem(item.name, entry->ifa_flags);
    }
    // Tested for every entry: one routable address among several is enough.
    if (IsRoutable(entry->ifa_addr)) item.routableAddress = true;
  }
  freeifaddrs(list);
  std::vector<NetworkInterface> result;
  for (auto& [name, item] : byName) result.push_back(item);
  return result;
}

namespace {

class SystemConnectivity : public Connectivity {
 public:
  SystemConnectivity(Listener listener, std::function<std::vector<NetworkInterface>()> scan)
      : listener(std::move(listener)), scan(std::move(scan)) {
    wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Non-blocking, because the loop in Run reads until the queue is empty and would otherwise
    // hang there.
    socketFd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (socketFd >= 0) {
      sockaddr_nl address{};
      address.nl_family = AF_NETLINK;
      address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
      if (bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        Engine::Log::Warning("[Connectivity] Cannot watch the network; changes are not reported");
        close(socketFd);
        socketFd = -1;
      }
    }
    // Taken after the socket is bound, so a change during the scan still wakes the thread, and
    // before the thread starts, so `last` needs no lock. The starting state itself is not
    // reported.
    last = EvaluateInterfaces(this->scan()).connected;
    thread = std::thread([this] { Run(); });
  }

  ~SystemConnectivity() override {
    // The flag is set before the wake-up so that the thread sees it, and the descriptors are
    // closed only after the join because the thread waits on them. The listener must not destroy
    // this object, as the thread would then join itself.
    stopping = true;
    Wake();
    if (thread.joinable()) thread.join();
    if (socketFd >= 0) close(socketFd);
    if (wake >= 0) close(wake);
  }

  bool IsConnected() override { return EvaluateInterfaces(scan()).connected; }
  bool IsConnectedWifi() override { return EvaluateInterfaces(scan()).wifi; }
  bool IsConnectedMobile() override { return EvaluateInterfaces(scan()).mobile; }
  void SetDebugMode(bool enabled) override { debug = enabled; }
  void OnApplicationPause(bool isPaused) override {
    paused = isPaused;
    if (!isPaused) Wake();  // look again: something may have changed meanwhile
  }

 private:
  void Wake() {
    if (wake < 0) return;
    uint64_t one = 1;
    [[maybe_unused]] ssize_t written = write(wake, &one, sizeof(one));
  }

  void Run() {
    pollfd fds[2] = {{wake, POLLIN, 0}, {socketFd, POLLIN, 0}};
    // Without a socket the thread waits on the eventfd alone.
    const nfds_t count = socketFd >= 0 ? 2 : 1;
    while (!stopping) {
      // An interrupted wait lands here and starts again after another look at `stopping`.
      if (poll(fds, count, -1) < 0) continue;
      if (stopping) break;
      char buffer[8192];
      if (fds[0].revents & POLLIN) {
        uint64_t value;
        // Reading resets the counter; left as it is, it would end every following wait at once.
        [[maybe_unused]] ssize_t n = read(wake, &value, sizeof(value));
      }
      if (count > 1 && (fds[1].revents & POLLIN))
        while (recv(socketFd, buffer, sizeof(buffer), 0) > 0) {
        }
      // `last` stays untouched during a pause, so a connection lost and regained meanwhile is not
      // reported on resume, while a lasting change is.
      if (paused) continue;
      const bool connected = EvaluateInterfaces(scan()).connected;
      // Only the connected state is compared: moving from Wi-Fi to mobile without a gap calls no
      // listener.
      if (connected == last) continue;
      last = connected;
      if (debug) Engine::Log::Info(connected ? "[Connectivity] Connected" : "[Connectivity] Disconnected");
      if (listener) listener(connected);
    }
  }

  Listener listener;
  std::function<std::vector<NetworkInterface>()> scan;
  int wake = -1;
  int socketFd = -1;
  // These flags are set by the callers' threads and read by the monitor's, hence atomic.
  std::atomic<bool> stopping{false};
  std::atomic<bool> paused{false};
  std::atomic<bool> debug{false};
  bool last = false;  // the monitor thread's own
  std::thread thread;
};

}  // namespace

std::unique_ptr<Connectivity> CreateSystemConnectivity(Connectivity::Listener listener,
                                                       std::function<std::vector<NetworkInterface>()> scan) {
  // The thread starts in the constructor, so the listener may be called before this function
  // returns.
  return std::make_unique<SystemConnectivity>(std::move(listener), std::move(scan));
}

}  // namespace Services
