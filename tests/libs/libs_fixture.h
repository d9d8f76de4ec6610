#pragma once
// An application for library tests: the shipped assets, or an empty asset folder of the test's own, and a
// loopback HTTP server on its own thread.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/application.h"

namespace libs_test {

inline std::filesystem::path ShippedAssets() {
  const char* dir = std::getenv("CORDON_ASSETS");
  return dir ? std::filesystem::path(dir) : std::filesystem::path("assets");
}

/// A folder of its own that is removed afterwards; resources are written under Resources/.
class TempAssets {
 public:
  TempAssets() {
    static int counter = 0;
    dir = std::filesystem::temp_directory_path() /
          ("cordon-libs-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(dir / "Resources");
  }
  ~TempAssets() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  void Write(const std::string& resource, const std::string& text) const {
    std::filesystem::path file = dir / "Resources" / resource;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  std::filesystem::path dir;
};

inline std::unique_ptr<Engine::Application> MakeApp(const std::filesystem::path& assets) {
  Engine::ApplicationOptions options;
  options.assetDir = assets;
  options.logToFile = false;
  return std::make_unique<Engine::Application>(options);
}

/// Runs frames until `condition` holds, giving other threads (network, monitors) real time between frames.
/// False when it did not hold within `limitSeconds` of wall-clock time.
template <class Condition>
bool RunUntilReal(Engine::Application& app, Condition condition, double limitSeconds = 5) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    app.Step(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class LoopbackServer {
 public:
  LoopbackServer() {
    // One exchange per connection, so that stopping never waits for an idle client.
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackServer() {
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }
  httplib::Server server;
  int port = 0;

 private:
  std::thread thread;
};

/// An address on loopback where nothing listens.
inline std::string DeadUrl() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof(address);
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);  // the port is free again: connecting is refused
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/settings.json";
}

}  // namespace libs_test
