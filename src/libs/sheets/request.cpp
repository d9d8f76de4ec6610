#include "libs/sheets/request.h"

#include "libs/sheets/auth_manager.h"

namespace Ulvex::GoogleDriveAccess::Internal {
namespace {
Engine::AppStatic<bool> logsEnabled{false};
}

bool& Request::LogsEnabled() {
  return logsEnabled.Get();
}

void Request::Get(const std::string& url, CompleteCallback onComplete, FailureCallback onFailure,
                  ProgressCallback onProgress) {
  if (getCoro && getCoro->IsRunning()) {
    Stop();
    Engine::Log::Error(GetTag() + "Reusing active request");
  }
  getCoro = UniversalCoroutine::Start(
      *this, GetCoro(url, std::move(onComplete), std::move(onFailure), std::move(onProgress)));
}

Engine::HttpRequest Request::GetWebRequest(const std::string& url) {
  const SheetsSettings& settings = ActiveSheetsSettings();
  Engine::HttpRequest request;
  request.url = url;
  request.timeout = std::chrono::seconds(settings.timeoutSeconds);
  request.maxResponseBytes = static_cast<std::size_t>(settings.maxSheetBytes);
  return request;
}

UniversalCoroutine::Routine Request::GetCoro(const std::string& url, CompleteCallback onComplete,
                                             FailureCallback onFailure, ProgressCallback onProgress) {
  return [this, url, onComplete, onFailure, onProgress] {
    return BaseRoutine(this, url, onComplete, onFailure, onProgress);
  };
}

Engine::Task<> Request::BaseRoutine(Request* self, std::string url, CompleteCallback onComplete,
                                    FailureCallback onFailure, ProgressCallback onProgress) {
  Engine::HttpRequest request = self->GetWebRequest(url);
  Engine::HttpClient::ProgressCallback bytes;
  if (onProgress) bytes = [onProgress](std::uint64_t received) { onProgress(static_cast<float>(received)); };
  auto exchange = Requester::Instance()->Client().Fetch(std::move(request), std::move(bytes));
  Engine::HttpResponse response = co_await exchange;
  if (onProgress) onProgress(1);
  if (response.ok) {
    if (LogsEnabled()) {
      Engine::Log::Info(GetTag() + "Success");
      Engine::Log::Info(GetTag() + response.body);
    }
    if (onComplete) onComplete(response.body);
  } else {
    if (LogsEnabled()) Engine::Log::Warning(GetTag() + "Get error: " + response.error);
    if (onFailure) onFailure(response.error);
  }
  self->Finish();
}

void Request::Finish() {
  if (!getCoro) return;
  std::shared_ptr<UniversalCoroutine> handle = std::move(getCoro);
  handle->RunFinishAction();
  handle->Stop();
}

void Request::Stop() {
  if (!getCoro) return;
  std::shared_ptr<UniversalCoroutine> handle = std::move(getCoro);
  handle->Stop();
}

Engine::HttpRequest AuthorizedRequest::GetWebRequest(const std::string& url) {
  Engine::HttpRequest request = Request::GetWebRequest(url);
  const AuthManager* auth = AuthManager::Instance();
  if (auth && auth->AccessToken()) request.bearerToken = auth->AccessToken()->Token();
  return request;
}

UniversalCoroutine::Routine AuthorizedRequest::GetCoro(const std::string& url, CompleteCallback onComplete,
                                                       FailureCallback onFailure,
                                                       ProgressCallback onProgress) {
  return [this, url, onComplete, onFailure, onProgress] {
    return AuthorizedRoutine(this, url, onComplete, onFailure, onProgress);
  };
}

Engine::Task<> AuthorizedRequest::AuthorizedRoutine(AuthorizedRequest* self, std::string url,
                                                    CompleteCallback onComplete, FailureCallback onFailure,
                                                    ProgressCallback onProgress) {
  auto frame = Engine::NextFrame();
  co_await frame;
  auto wait = WaitForAuth(self, onFailure);
  const bool authorized = co_await wait;
  if (!authorized) co_return;
  auto rest =
      BaseRoutine(self, std::move(url), std::move(onComplete), std::move(onFailure), std::move(onProgress));
  co_await rest;
}

Engine::Task<bool> AuthorizedRequest::WaitForAuth(AuthorizedRequest* self, FailureCallback onFailure) {
  AuthManager* auth = AuthManager::Instance();
  if (auth->IsTokenValid()) co_return true;
  if (auth->Status() != AuthManager::AuthStatus::Authing && IsNetworkReachable()) auth->RequestAuth();
  double spent = 0;
  while (true) {
    auto interval = Engine::Delay(AuthCheckInterval, true);
    co_await interval;
    spent += AuthCheckInterval;
    auth = AuthManager::Instance();
    if (spent > AuthTimeout) {
      if (onFailure) onFailure("Timed out authing");
      self->Stop();
      co_return false;
    }
    if (auth->IsTokenValid()) co_return true;
    if (auth->Status() != AuthManager::AuthStatus::Authing && IsNetworkReachable()) auth->RequestAuth();
  }
}

void Requester::Completed(const Engine::Ref<Request>& request,
                          const std::function<void(const std::string&)>& callback, const std::string& text) {
  std::erase(activeRequests, request);
  if (Request* live = request.Get()) Engine::Application::Current().GetWorld().Destroy(live->GetNode());
  const std::function<void(const std::string&)> call = callback;
  if (call) call(text);
}

}  // namespace Ulvex::GoogleDriveAccess::Internal
