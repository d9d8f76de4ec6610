#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/task.h"

namespace Engine {

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  /// Only http and https addresses are fetched, also after a redirect.
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  /// Sent with Post.
  std::string body;
  /// Sent as "Authorization: Bearer ..." to the host of `url` only: a redirect to another host, port or
  /// scheme goes on without it.
  std::string bearerToken;
  std::chrono::milliseconds connectTimeout{10'000};
  /// The whole exchange, redirects included.
  std::chrono::milliseconds timeout{30'000};
  /// A longer answer is cut off and fails.
  std::size_t maxResponseBytes = 16u << 20;
};

struct HttpResponse {
  /// The value of the first header called `name` (compared without case), or empty.
  std::string Header(std::string_view name) const;

  /// The exchange completed with a 2xx status.
  bool ok = false;
  /// 0 when no answer arrived.
  long status = 0;
  std::string body;
  /// The answer's header lines of the final response (after redirects), names as sent.
  std::vector<std::pair<std::string, std::string>> headers;
  /// Why it failed, for people; empty when ok. An error status reads "HTTP status " + status.
  std::string error;
};

/// Runs HTTP exchanges on a worker thread and hands the results back on the thread that calls Poll.
///
/// Send, Cancel and Poll belong to one thread (the frame loop's); callbacks run inside Poll. Destroying the
/// client drops whatever is in flight without waiting for it and without calling back.
class HttpClient {
 public:
  using Id = std::uint64_t;
  using DoneCallback = std::function<void(const HttpResponse&)>;
  /// Bytes of the answer received so far.
  using ProgressCallback = std::function<void(std::uint64_t)>;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  Id Send(HttpRequest request, DoneCallback onDone, ProgressCallback onProgress = {});
  /// The awaitable form: ends with the response once Poll delivers it. Not cancelled by Cancel; a client
  /// destroyed first leaves it unfinished.
  Task<HttpResponse> Fetch(HttpRequest request, ProgressCallback onProgress = {});
  /// Its callbacks will not run. Unknown or finished ids are ignored.
  void Cancel(Id id);
  /// Delivers progress and finished exchanges; returns how many finished.
  std::size_t Poll();
  /// Exchanges sent and not yet delivered or cancelled.
  std::size_t InFlight() const { return callbacks.size(); }

  struct Shared;

 private:
  struct Callbacks {
    DoneCallback onDone;
    ProgressCallback onProgress;
    std::uint64_t reportedBytes = 0;
  };

  std::shared_ptr<Shared> shared;
  std::unordered_map<Id, Callbacks> callbacks;
  Id nextId = 1;
};

}  // namespace Engine
