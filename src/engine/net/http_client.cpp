/*
 * Runs HTTP exchanges with curl's multi interface on one worker thread per client and delivers the
 * results on the thread that polls. Send queues a transfer and starts the worker if there is none
 * yet; the worker prepares it, drives it and puts the response in a shared list, which Poll
 * empties into the callbacks. The callbacks stay in the client and are never touched by the
 * worker, so cancelling is a matter of erasing them and telling the worker to stop the transfer.
 * The client and the worker both hold the shared state, which lets the worker outlive the client.
 * One mutex guards the lists and flags they exchange, and it is not held while curl does network
 * work.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>

namespace Engine {
namespace {

// How long quitting waits for the worker to tidy up before leaving it to finish alone (a name look-up
// in progress can hold it).
constexpr auto kShutdownGrace = std::chrono::milliseconds(250);

// The initialisation is process-wide, so all clients share this flag.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// One exchange and everything curl points into while it runs: the request strings, the error
// buffer and the header list. It must stay at one address until its handle is gone, so it is
// passed around by unique_ptr.
struct Transfer {
  HttpClient::Id id = 0;
  HttpRequest request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  std::vector<std::pair<std::string, std::string>> responseHeaders;
  bool tooLarge = false;
  std::atomic<std::uint64_t> received{0};
  char errorBuffer[CURL_ERROR_SIZE] = {};

  // The easy handle goes first because it still refers to the header list. By then it must have
  // left the multi handle.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    if (headers) curl_slist_free_all(headers);
  }
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // Checked before appending, so the body never grows past the limit: with a limit of 10 and 8
  // bytes held, a chunk of 2 fits and a chunk of 3 ends the transfer.
  if (transfer->body.size() + n > transfer->request.maxResponseBytes) {
    transfer->tooLarge = true;
    return 0;  // makes curl stop with a write error
  }
  transfer->body.append(data, n);
  transfer->received.store(transfer->body.size());
  return n;
}

// One header line of the answer; a new status line (a redirect, "100 Continue") starts the list anew.
std::size_t WriteHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  std::string_view line(data, n);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    transfer->responseHeaders.clear();
    return n;
  }
  // "Content-Type: text/html" is stored as "Content-Type" and "text/html". The blank line that
  // ends the headers has no colon and is skipped, but n is still returned, since any other count
  // makes curl abort.
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos) return n;
  std::string_view value = line.substr(colon + 1);
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
  transfer->responseHeaders.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  return n;
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
  // Folds ASCII letters only, so the result does not depend on the locale.
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (const auto& [key, value] : headers) {
    if (key.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < key.size() && same; ++i) same = lower(key[i]) == lower(name[i]);
    if (same) return value;
  }
  return {};
}

// State shared by the client and its worker. The mutex guards the lists and both flags; the
// transfers in progress are local to Run and need no lock.
struct HttpClient::Shared {
  std::mutex mutex;
  std::condition_variable finishedCondition;
  CURLM* multi = nullptr;
  std::deque<std::unique_ptr<Transfer>> pending;  // sent, not yet picked up by the worker
  std::vector<Id> cancelled;
  std::vector<std::pair<Id, HttpResponse>> done;
  std::vector<std::pair<Id, std::uint64_t>> progress;
  bool stopping = false;
  bool workerFinished = false;
  std::thread worker;

  // curl_multi_wakeup may be called from another thread; it ends the worker's poll early, so new
  // work does not wait out the interval.
  void Wake() {
    if (multi) curl_multi_wakeup(multi);
  }
  void Run();
};

namespace {

// Sets up the curl handle for a queued transfer. When no handle can be made, it returns null with
// a reason in `setupError`, and the transfer is destroyed.
std::unique_ptr<Transfer> Prepare(std::unique_ptr<Transfer> transfer, std::string& setupError) {
  CURL* easy = curl_easy_init();
  if (!easy) {
    setupError = "Could not create a transfer";
    return nullptr;
  }
  transfer->easy = easy;
  const HttpRequest& request = transfer->request;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_UNRESTRICTED_AUTH, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps curl from using signals for timeouts, which do not work well with several threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  // Lets curl refuse an answer whose announced size is over the limit; WriteBody catches the ones
  // that announce none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, WriteHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  // Run gets from a finished handle back to its Transfer through this pointer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
  if (request.method == HttpRequest::Method::Post) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // With an explicit size the body may contain zero bytes. curl does not copy the body, so the
    // request must outlive the transfer.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.c_str());
  }
  if (!request.bearerToken.empty()) {
    // As a credential curl keeps it to the original host, port and scheme across redirects.
    curl_easy_setopt(easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BEARER));
    curl_easy_setopt(easy, CURLOPT_XOAUTH2_BEARER, request.bearerToken.c_str());
  }
  for (const auto& [name, value] : request.headers) {
    const std::string line = name + ": " + value;
    // curl copies the line, so the local string may go; the list itself must live as long as the
    // handle.
    transfer->headers = curl_slist_append(transfer->headers, line.c_str());
  }
  if (transfer->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  return transfer;
}

// Turns a finished transfer into a response, moving the body and headers out of it. Status and
// body are filled in on failure too, so a caller can read the text of a 404.
HttpResponse Finish(Transfer& transfer, CURLcode code) {
  HttpResponse response;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
  response.body = std::move(transfer.body);
  response.headers = std::move(transfer.responseHeaders);
  // Tested first because a stop by WriteBody reaches here as a plain write error, which would hide
  // the real reason.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    response.error = fmt::format("Answer larger than {} bytes", transfer.request.maxResponseBytes);
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    response.error = fmt::format("Timed out: {}",
                                 transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code));
  } else if (code != CURLE_OK) {
    response.error = transfer.errorBuffer[0] ? transfer.errorBuffer : curl_easy_strerror(code);
  } else if (response.status < 200 || response.status >= 300) {
    response.error = fmt::format("HTTP status {}", response.status);
  } else {
    response.ok = true;
  }
  return response;
}

}  // namespace

// The worker's loop: apply cancellations, start queued transfers, let curl work, collect what
// finished, publish progress, then sleep until something happens.
void HttpClient::Shared::Run() {
  std::list<std::unique_ptr<Transfer>> active;
  auto removeActive = [&](std::list<std::unique_ptr<Transfer>>::iterator it) {
    // The handle must leave the multi handle before the erase, which destroys the Transfer and
    // cleans the handle up.
    curl_multi_remove_handle(multi, (*it)->easy);
    return active.erase(it);
  };
  while (true) {
    {
      std::unique_lock lock(mutex);
      if (stopping) break;
      // Cancellations come before the queue is emptied, so a request sent and cancelled within one
      // round never starts. One that is already in `done` stays there and is dropped by Poll.
      for (Id id : cancelled) {
        for (auto it = active.begin(); it != active.end();) it = (*it)->id == id ? removeActive(it) : ++it;
        std::erase_if(pending, [id](const auto& t) { return t->id == id; });
      }
      cancelled.clear();
      while (!pending.empty()) {
        std::unique_ptr<Transfer> transfer = std::move(pending.front());
        pending.pop_front();
        const Id id = transfer->id;
        std::string setupError;
        transfer = Prepare(std::move(transfer), setupError);
        if (!transfer) {
          // A failed setup is delivered like any other result, so the callback still runs.
          done.emplace_back(id, HttpResponse{.error = setupError});
          continue;
        }
        curl_multi_add_handle(multi, transfer->easy);
        active.push_back(std::move(transfer));
      }
    }
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* finished = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &finished);
      // The message belongs to curl and becomes invalid once the handle is removed, so its result
      // is read before that.
      HttpResponse response = Finish(*finished, message->data.result);
      std::lock_guard lock(mutex);
      done.emplace_back(finished->id, std::move(response));
      for (auto it = active.begin(); it != active.end(); ++it) {
        if (it->get() == finished) {
          removeActive(it);
          break;
        }
      }
    }
    {
      std::lock_guard lock(mutex);
      // Replaced as a whole each round. Finished transfers have already left `active`, so their
      // last byte count may never be reported as progress.
      progress.clear();
      for (const auto& transfer : active) progress.emplace_back(transfer->id, transfer->received.load());
    }
    // Sleeps until there is network activity, a Wake, or 100 ms have passed.
    curl_multi_poll(multi, nullptr, 0, 100, nullptr);
  }
  // Every easy handle must be out before the multi handle is cleaned up, which the thread does
  // right after Run returns.
  for (auto it = active.begin(); it != active.end();) it = removeActive(it);
  std::lock_guard lock(mutex);
  workerFinished = true;
  finishedCondition.notify_all();
}

HttpClient::HttpClient() : shared(std::make_shared<Shared>()) {}

// Without a worker nothing was ever sent. Otherwise the wait releases the mutex, which the worker
// needs to see `stopping` and to report that it has finished.
HttpClient::~HttpClient() {
  if (!shared->worker.joinable()) return;
  std::unique_lock lock(shared->mutex);
  shared->stopping = true;
  shared->Wake();
  if (shared->finishedCondition.wait_for(lock, kShutdownGrace, [this] { return shared->workerFinished; })) {
    lock.unlock();
    shared->worker.join();
  } else {
    // The worker owns a reference to the shared state and ends on its own.
    lock.unlock();
    shared->worker.detach();
  }
}

HttpClient::Id HttpClient::Send(HttpRequest request, DoneCallback onDone, ProgressCallback onProgress) {
  InitCurlOnce();
  const Id id = nextId++;
  // Only the client's thread touches the callbacks, so this needs no lock.
  callbacks[id] = Callbacks{std::move(onDone), std::move(onProgress)};
  auto transfer = std::make_unique<Transfer>();
  transfer->id = id;
  transfer->request = std::move(request);
  std::lock_guard lock(shared->mutex);
  shared->pending.push_back(std::move(transfer));
  if (!shared->worker.joinable()) {
    // The multi handle is made before the thread that uses it. The thread captures the shared
    // pointer, not the client, so it can safely go on after a detach, and it cleans up the handle
    // itself.
    shared->multi = curl_multi_init();
    shared->worker = std::thread([state = shared] {
      state->Run();
      curl_multi_cleanup(state->multi);
    });
  }
  shared->Wake();
  return id;
}

// The callback completes the task through its own copy of the source. The id from Send is dropped,
// so the caller has nothing to pass to Cancel.
Task<HttpResponse> HttpClient::Fetch(HttpRequest request, ProgressCallback onProgress) {
  TaskSource<HttpResponse> source;
  Send(
      std::move(request), [source](const HttpResponse& response) mutable { source.SetResult(response); },
      std::move(onProgress));
  return source.GetTask();
}

void HttpClient::Cancel(Id id) {
  // Once the callbacks are gone Poll cannot deliver the result, even if the worker has already
  // finished it.
  if (callbacks.erase(id) == 0) return;
  std::lock_guard lock(shared->mutex);
  shared->cancelled.push_back(id);
  shared->Wake();
}

std::size_t HttpClient::Poll() {
  std::vector<std::pair<Id, HttpResponse>> done;
  std::vector<std::pair<Id, std::uint64_t>> progress;
  {
    // The lock covers only the hand-over, so callbacks run without it and may call Send or Cancel.
    // Results are taken out, while progress is copied and may be the same on the next call.
    std::lock_guard lock(shared->mutex);
    done.swap(shared->done);
    progress = shared->progress;
  }
  for (const auto& [id, bytes] : progress) {
    auto it = callbacks.find(id);
    // An unchanged count is not reported again: if two polls both see 4096 bytes, the callback
    // runs once.
    if (it == callbacks.end() || bytes == it->second.reportedBytes) continue;
    it->second.reportedBytes = bytes;
    if (it->second.onProgress) {
      // Called through a copy, because the callback may cancel its own id and so destroy the
      // stored function while it runs.
      ProgressCallback onProgress = it->second.onProgress;
      onProgress(bytes);
    }
  }
  std::size_t delivered = 0;
  for (auto& [id, response] : done) {
    auto it = callbacks.find(id);
    if (it == callbacks.end()) continue;  // cancelled meanwhile
    // Taken out and erased before the call, so the callback may send new requests, and InFlight no
    // longer counts this one.
    DoneCallback onDone = std::move(it->second.onDone);
    callbacks.erase(it);
    ++delivered;
    if (onDone) onDone(response);
  }
  return delivered;
}

}  // namespace Engine
