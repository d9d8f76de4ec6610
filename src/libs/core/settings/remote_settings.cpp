/*
 * Fetches a JSON document, reads it over a target object and reports how the target then compares
 * with the source asset. The public loads all end in `LoadInto` and differ in the target, which is
 * the asset itself or a fresh object of its type. The form that reports a bool keeps the result in
 * shared storage, which `ReportBool` reads once the load is over.
 */
#include "libs/core/settings/remote_settings.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"

namespace Ulvex {

namespace {
Engine::AppStatic<std::shared_ptr<Engine::HttpClient>> sharedClient;

bool Succeeded(JsonRemoteSettings::FetchResult result) {
  return result == JsonRemoteSettings::FetchResult::NewVersion ||
         result == JsonRemoteSettings::FetchResult::Latest;
}

// Routine bodies take their state as parameters (see the coroutine notes in the engine's task header).
Engine::Task<> ReportBool(Engine::Task<> load, std::shared_ptr<JsonRemoteSettings::FetchResult> result,
                          std::function<void(bool)> callback) {
  // `load` writes `result` through its callback, so the value is meaningful only after this wait.
  co_await load;
  if (callback) callback(Succeeded(*result));
}
}  // namespace

Engine::HttpClient& JsonRemoteSettings::HttpClient() {
  std::shared_ptr<Engine::HttpClient>& client = sharedClient.Get();
  if (!client) client = std::make_shared<Engine::HttpClient>();
  return *client;
}

std::shared_ptr<JsonRemoteSettings> JsonRemoteSettings::Self() {
  std::weak_ptr<SettingsAsset> weak = weak_from_this();
  if (auto owned = weak.lock()) return std::static_pointer_cast<JsonRemoteSettings>(owned);
  // An object that no shared pointer owns gets a deleter that does nothing, so its owner must keep
  // it alive until the task ends.
  return std::shared_ptr<JsonRemoteSettings>(this, [](JsonRemoteSettings*) {});
}

Engine::Task<> JsonRemoteSettings::LoadFromRemoteCoroutine(std::function<void(bool)> callback) {
  // Starts as a failure, so a load that ends without reporting counts as false.
  auto result = std::make_shared<FetchResult>(FetchResult::ConnectionProblem);
  auto load = LoadInto(Self(), Self(), [result](FetchResult r) { *result = r; });
  return ReportBool(load, result, std::move(callback));
}

Engine::Task<> JsonRemoteSettings::LoadFromRemoteCoroutine(std::function<void(FetchResult)> callback) {
  return LoadInto(Self(), Self(), std::move(callback));
}

Engine::Task<> JsonRemoteSettings::FetchCoroutine(std::function<void(FetchResult)> callback) {
  return LoadInto(Self(), MakeFresh(), std::move(callback));
}

Engine::Task<> JsonRemoteSettings::LoadInto(std::shared_ptr<JsonRemoteSettings> source,
                                            std::shared_ptr<JsonRemoteSettings> target,
                                            std::function<void(FetchResult)> callback) {
  // Copied because source and target may be the same object, whose address the document can
  // overwrite.
  const std::string sourceUrl = source->remoteJsonUrl;
  Engine::HttpRequest request;
  request.url = sourceUrl;
  Engine::HttpClient& client = HttpClient();
  auto fetch = client.Fetch(std::move(request));
  while (!fetch.IsDone()) {
    client.Poll();
    // Checked again after the poll, so a request that has just finished does not cost another
    // frame.
    if (fetch.IsDone()) break;
    auto wait = Engine::NextFrame();
    co_await wait;
  }
  const Engine::HttpResponse& response = fetch.Result();
  FetchResult result;
  if (!response.ok) {
    Engine::Log::Error("Remote data fetch failed. [" + source->Name() + "]");
    result = FetchResult::ConnectionProblem;
  } else if (auto failure = target->ReadJson(response.body)) {
    // The document does not fit the type: the target keeps every value it had.
    Engine::Log::Error(*failure);
    result = FetchResult::InvalidJson;
  } else {
    // A document without an address would otherwise make a fresh target differ from the source by
    // that field alone.
    if (target->remoteJsonUrl.empty()) target->remoteJsonUrl = sourceUrl;
    // Compares the written JSON of both. When they are one object the texts match; a fresh target
    // with one changed field gives NewVersion.
    result = target->WriteJson() == source->WriteJson() ? FetchResult::Latest : FetchResult::NewVersion;
  }
  if (callback) callback(result);
}

}  // namespace Ulvex
