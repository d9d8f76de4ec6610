#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "libs/sheets/mono_singleton.h"
#include "libs/sheets/sheets_settings.h"
#include "libs/sheets/universal_coroutine.h"

namespace Ulvex::GoogleDriveAccess::Internal {

using CompleteCallback = std::function<void(const std::string& text)>;
using FailureCallback = std::function<void(const std::string& reason)>;
/// Bytes received so far while the answer arrives, then 1 when it is done.
using ProgressCallback = std::function<void(float)>;

/// One GET on its own node below the requester; the frame loop drives it.
class Request : public Engine::Component {
 public:
  /// Starts the request's routine, stopping one that still runs.
  void Get(const std::string& url, CompleteCallback onComplete, FailureCallback onFailure,
           ProgressCallback onProgress = {});
  static std::string GetTag() { return "[Request] "; }
  /// Logs each answer's body; off by default.
  static bool& LogsEnabled();

  virtual Engine::HttpRequest GetWebRequest(const std::string& url);
  virtual UniversalCoroutine::Routine GetCoro(const std::string& url, CompleteCallback onComplete,
                                              FailureCallback onFailure, ProgressCallback onProgress);
  virtual void Finish();
  virtual void Stop();

  void OnDisable() override { Stop(); }

  int id = 0;

 protected:
  /// The exchange itself: send, report progress, hand over the answer.
  static Engine::Task<> BaseRoutine(Request* self, std::string url, CompleteCallback onComplete,
                                    FailureCallback onFailure, ProgressCallback onProgress);

  std::shared_ptr<UniversalCoroutine> getCoro;
};

/// A request that first waits for a valid token and sends it as a bearer token.
class AuthorizedRequest : public Request {
 public:
  static constexpr double AuthTimeout = 10.0;
  static constexpr double AuthCheckInterval = 2.0;

  Engine::HttpRequest GetWebRequest(const std::string& url) override;
  UniversalCoroutine::Routine GetCoro(const std::string& url, CompleteCallback onComplete,
                                      FailureCallback onFailure, ProgressCallback onProgress) override;

 private:
  static Engine::Task<> AuthorizedRoutine(AuthorizedRequest* self, std::string url,
                                          CompleteCallback onComplete, FailureCallback onFailure,
                                          ProgressCallback onProgress);
  /// True once a token is valid; false after reporting "Timed out authing".
  static Engine::Task<bool> WaitForAuth(AuthorizedRequest* self, FailureCallback onFailure);
};

/// Owns the requests in flight and the HTTP client they share.
class Requester : public MonoSingleton<Requester> {
 public:
  /// Null when the network is unreachable (then onFailure got "No net").
  template <class T = Request>
  T* StartRequest(const std::string& url, CompleteCallback onComplete, FailureCallback onFailure,
                  ProgressCallback onProgress = {}) {
    if (!IsNetworkReachable()) {
      if (onFailure) onFailure("No net");
      return nullptr;
    }
    Engine::Node& child = GetNode().CreateChild(Engine::FullTypeName(typeid(T)) + std::to_string(lastId));
    ++lastId;
    T& request = child.AddComponent<T>();
    activeRequests.push_back(Engine::Ref<Request>(request));
    Engine::Ref<Request> ref(request);
    request.Get(
        url, [this, ref, onComplete](const std::string& text) { Completed(ref, onComplete, text); },
        [this, ref, onFailure](const std::string& reason) { Completed(ref, onFailure, reason); },
        std::move(onProgress));
    return &request;
  }

  std::size_t ActiveRequestCount() const { return activeRequests.size(); }
  Engine::HttpClient& Client() { return client; }

  void OnFrame() override { client.Poll(); }

 private:
  void Completed(const Engine::Ref<Request>& request, const std::function<void(const std::string&)>& callback,
                 const std::string& text);

  Engine::HttpClient client;
  std::vector<Engine::Ref<Request>> activeRequests;
  std::uint32_t lastId = 0;
};

}  // namespace Ulvex::GoogleDriveAccess::Internal
