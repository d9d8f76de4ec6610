/*
 * Counts won missions and runs the store review as a chain of coroutines. `TriggerRaterCounter`
 * raises the counter and `TryLaunchInAppReview` tests it, so a win must be counted before the
 * launch is tried. `StartAppReviewCore` then awaits the request step and the launch step in turn.
 * The two steps share `reviewManager`, which `StartAppReviewCore` sets, and `reviewInfo`, which
 * carries the ticket from the request to the launch.
 */
#include "state/review/rater_controller.h"

#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "foundation/preferences/prefs_manager.h"
#include "foundation/singletons/creation_helper.h"
#include "services/review/local_review_service.h"
#include "state/review/top_view_checker.h"
#include "state/save/save_manager.h"

namespace Ulvex::RaterRedux {

using State::Core::Save::PrefsManager;
using State::Core::Save::SaveManager;

namespace {
std::string Tagged(const std::string& text) {
  return RaterController::LogTag + text;
}
const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}
}  // namespace

RaterController& RaterController::Instance() {
  Engine::Ref<RaterController>& stored = instance.Get();
  if (!stored) {
    auto& made =
        Utility::General::CreationHelper::SpawnScriptInstance<RaterController>(nullptr, "RaterController");
    Engine::Application::Current().GetWorld().KeepAcrossLoads(made.GetNode());
    stored = Engine::Ref<RaterController>(made);
  }
  return *stored;
}

// Takes effect when the next flow starts; a running flow keeps the service it copied into
// `reviewManager`.
void RaterController::SetService(std::shared_ptr<Services::IReviewService> reviewService) {
  service.Get() = std::move(reviewService);
}

void RaterController::TriggerRaterCounter() {
  if (SaveManager::Instance()->state->raterShown) return;
  PrefsManager::SetInt(CounterKey, PrefsManager::GetInt(CounterKey, 0) + 1);
}

void RaterController::TryLaunchInAppReview() {
  auto& document = *SaveManager::Instance()->state;
  // The counter starts at 0, so after the fourth win it holds 4, and 4 < 4 no longer returns here.
  if (document.raterShown || PrefsManager::GetInt(CounterKey, 0) < kWinsNeeded) return;
  // Written with the next save that something else requests (the win popup's collect makes one).
  document.raterShown = true;
  StartAppReview();
}

Engine::Task<> RaterController::StartAppReview() {
  return StartRoutine(&StartAppReviewCore, Engine::Ref<RaterController>(this));
}
Engine::Task<> RaterController::RequestFlowOperation() {
  return StartRoutine(&RequestFlowCore, Engine::Ref<RaterController>(this));
}
Engine::Task<> RaterController::LaunchFlowOperation() {
  return StartRoutine(&LaunchFlowCore, Engine::Ref<RaterController>(this));
}

Engine::Task<> RaterController::StartAppReviewCore(Engine::Ref<RaterController> self) {
  if (!service.Get()) service.Get() = std::make_shared<Services::LocalReviewService>();
  self->reviewManager = service.Get();
  Engine::Log::Info(Tagged("StartAppReview"));
  // The check spans both steps, because `LaunchFlowCore` asks it for its answer before and after
  // the dialog.
  TopViewChecker::StartTopViewCheck();
  auto request = self->RequestFlowOperation();
  co_await request;
  auto launch = self->LaunchFlowOperation();
  co_await launch;
  // The steps log a review error and simply return, so the check is stopped and the event raised
  // after an error as well.
  TopViewChecker::StopTopViewCheck();
  EventReviewDone->Invoke();
}

Engine::Task<> RaterController::RequestFlowCore(Engine::Ref<RaterController> self) {
  Engine::Log::Info(Tagged("RequestFlowOperation"));
  auto request = self->reviewManager->RequestFlow();
  Services::ReviewRequest result = co_await request;
  if (result.error != Services::ReviewError::NoError) {
    Engine::Log::Error(Tagged(Services::ReviewErrorName(result.error)));
    co_return;
  }
  // Stored only on success; an error leaves `reviewInfo` as it was.
  self->reviewInfo = result.ticket;
}

Engine::Task<> RaterController::LaunchFlowCore(Engine::Ref<RaterController> self) {
  Engine::Log::Info(Tagged("LaunchFlowOperation"));
  // Logged once before the launch and once after it, so that the two lines together show whether a
  // view appeared in between. The second line is left out when the launch reports an error.
  Engine::Log::Info(
      Tagged(std::string("appReviewFound : 1 : ") + TrueFalse(TopViewChecker::AppReviewFound())));
  auto launch = self->reviewManager->LaunchFlow(self->reviewInfo);
  Services::ReviewError error = co_await launch;
  // The ticket serves one launch and is dropped whatever the result, so another flow has to
  // request its own.
  self->reviewInfo.reset();
  if (error != Services::ReviewError::NoError) {
    Engine::Log::Error(Tagged(Services::ReviewErrorName(error)));
    co_return;
  }
  Engine::Log::Info(
      Tagged(std::string("appReviewFound : 2 : ") + TrueFalse(TopViewChecker::AppReviewFound())));
}

}  // namespace Ulvex::RaterRedux
