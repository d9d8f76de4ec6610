#pragma once
/// Asks the store's review flow to show its rating dialog once per installation, after the fourth won
/// mission. Won missions are counted in the preference "rater_counter"; the save document's `raterShown`
/// marks that the flow was started (counting stops then).

#include <memory>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "services/review/review_service.h"

namespace Ulvex::RaterRedux {

class RaterController : public Engine::Component {
 public:
  static constexpr const char* LogTag = "[Rater] ";
  static constexpr const char* CounterKey = "rater_counter";
  /// Won missions before the flow may start.
  static constexpr int kWinsNeeded = 4;

  /// The review flow ended, however it went.
  inline static Engine::AppStatic<Engine::Event<>> EventReviewDone;

  /// Made on first use on a node "RaterController" kept across scene loads.
  static RaterController& Instance();
  /// The review service to use; the local stand-in unless set.
  static void SetService(std::shared_ptr<Services::IReviewService> service);

  /// A won mission: counts it while the review has not been started.
  void TriggerRaterCounter();
  /// Starts the flow once enough missions were won, unless it was started before.
  void TryLaunchInAppReview();

  Engine::Task<> StartAppReview();
  Engine::Task<> RequestFlowOperation();
  Engine::Task<> LaunchFlowOperation();

 private:
  static Engine::Task<> StartAppReviewCore(Engine::Ref<RaterController> self);
  static Engine::Task<> RequestFlowCore(Engine::Ref<RaterController> self);
  static Engine::Task<> LaunchFlowCore(Engine::Ref<RaterController> self);

  inline static Engine::AppStatic<Engine::Ref<RaterController>> instance;
  inline static Engine::AppStatic<std::shared_ptr<Services::IReviewService>> service;
  std::shared_ptr<Services::IReviewService> reviewManager;
  std::shared_ptr<Services::ReviewTicket> reviewInfo;
};

}  // namespace Ulvex::RaterRedux
