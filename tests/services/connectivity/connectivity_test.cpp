/*
 * Tests how a list of network interfaces is turned into a connection state, and how a monitor
 * reports changes of it. The first tests call the evaluation directly, with made-up interfaces and
 * with those of the machine. The last one gives the monitor a switchable scan and waits for its
 * callback from another thread.
 */
#include "services/connectivity/connectivity.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using Services::ConnectionState;
using Services::NetworkInterface;

namespace {

// The interface starts up and running, so a case differs from a working one only in the flags it
// names.
NetworkInterface Interface(const char* name, bool routable, bool wireless = false, bool mobile = false) {
  NetworkInterface item;
  item.name = name;
  item.up = item.running = true;
  item.routableAddress = routable;
  item.wireless = wireless;
  item.mobile = mobile;
  return item;
}

TEST(Connectivity, TheStateFollowsTheInterfacesThatCanReachANetwork) {
  NetworkInterface loopback = Interface("lo", true);
  loopback.loopback = true;
  NetworkInterface down = Interface("eth0", true);
  down.running = false;
  struct Case {
    const char* what;
    std::vector<NetworkInterface> interfaces;
    ConnectionState expected;
  };
  // A wired link expects the same flags as a wireless one; a carrier's modem swaps the last two,
  // and having both sets all three.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"loopback only", {loopback}, {}},
      {"a cable without a link", {loopback, down}, {}},
      {"a link without an address", {Interface("eth0", false)}, {}},
      {"wired", {loopback, Interface("eth0", true)}, {true, true, false}},
      {"wireless", {Interface("wlan0", true, true)}, {true, true, false}},
      {"a carrier's modem", {Interface("wwan0", true, false, true)}, {true, false, true}},
      {"both", {Interface("wlan0", true, true), Interface("wwan0", true, false, true)}, {true, true, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(Services::EvaluateInterfaces(c.interfaces), c.expected) << c.what;
}

TEST(Connectivity, TheMachinesLoopbackIsNeverCountedAsANetwork) {
  for (const NetworkInterface& item : Services::ScanInterfaces())
    if (item.name == "lo") {
      EXPECT_TRUE(item.loopback);
    }
  std::vector<NetworkInterface> onlyLoopback;
  for (const NetworkInterface& item : Services::ScanInterfaces())
    if (item.loopback) onlyLoopback.push_back(item);
  // Holds on a machine without a loopback too, since an empty list also counts as not connected.
  EXPECT_FALSE(Services::EvaluateInterfaces(onlyLoopback).connected);
}

/// Interfaces the test switches, read by the monitor from its own thread.
struct SwitchedNetwork {
  // Atomic because the test writes it while the monitor's thread may be scanning.
  std::atomic<bool> online{false};
  std::vector<NetworkInterface> Scan() const { return {Interface("wlan0", online.load(), true)}; }
};

TEST(Connectivity, AChangeIsReportedFromTheMonitorsOwnThreadAndNotWhilePaused) {
  SwitchedNetwork network;
  // The callback uses these by reference, so they are declared before the monitor and outlive it.
  std::mutex lock;
  std::condition_variable reported;
  std::vector<bool> reports;
  std::thread::id reporter;
  auto monitor = Services::CreateSystemConnectivity(
      [&](bool connected) {
        std::lock_guard guard(lock);
        reports.push_back(connected);
        reporter = std::this_thread::get_id();
        reported.notify_all();
      },
      [&] { return network.Scan(); });
  EXPECT_FALSE(monitor->IsConnected());

  // Pausing comes before the switch; otherwise the change could be reported too early.
  monitor->OnApplicationPause(true);
  network.online = true;
  EXPECT_TRUE(monitor->IsConnected()) << "queries ask the machine at once";
  EXPECT_TRUE(monitor->IsConnectedWifi());
  EXPECT_FALSE(monitor->IsConnectedMobile());
  // Coming back looks again and reports what changed meanwhile.
  monitor->OnApplicationPause(false);
  // Declared after the monitor, so the lock is released before the monitor is destroyed. The wait
  // gives it up meanwhile, and its condition also accepts a report that came before the wait
  // began.
  std::unique_lock guard(lock);
  ASSERT_TRUE(reported.wait_for(guard, std::chrono::seconds(5), [&] { return !reports.empty(); }));
  EXPECT_EQ(reports, (std::vector<bool>{true}));
  EXPECT_NE(reporter, std::this_thread::get_id());
}

}  // namespace
