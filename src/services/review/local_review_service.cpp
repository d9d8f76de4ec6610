/*
 * Grants every review request and reports success for any launch that carries a ticket, showing
 * nothing and only logging. The ticket from RequestFlow has to be handed to LaunchFlow; the
 * overlay checker keeps no state, so its calls may come in any order.
 */
#include "services/review/local_review_service.h"

#include "engine/core/log.h"

namespace Services {

const char* ReviewErrorName(ReviewError error) {
  switch (error) {
    case ReviewError::NoError:
      return "NoError";
    case ReviewError::Unavailable:
      return "Unavailable";
    case ReviewError::NoFlow:
      return "NoFlow";
    case ReviewError::Failed:
      return "Failed";
  }
  // Reached only by a number cast to the enum outside its four values.
  return "Unknown";
}

Engine::Task<ReviewRequest> LocalReviewService::RequestFlow() {
  Engine::Log::Info(
      "Review flow requested: the desktop game has no store review, so it grants a flow that shows nothing");
  co_return ReviewRequest{ReviewError::NoError, std::make_shared<ReviewTicket>(ReviewTicket{"local"})};
}

Engine::Task<ReviewError> LocalReviewService::LaunchFlow(std::shared_ptr<ReviewTicket> ticket) {
  // A null ticket means no flow was granted, for example after a failed request.
  if (!ticket) co_return ReviewError::NoFlow;
  Engine::Log::Info("Review flow launched: nothing is shown on the desktop");
  co_return ReviewError::NoError;
}

void LocalOverlayChecker::Bind(const std::string& className) {
  Engine::Log::Info("Overlay checker " + className + ": the desktop stand-in, which never sees an overlay");
}

void LocalOverlayChecker::StartCheck() {
  Engine::Log::Info("Overlay check started");
}

void LocalOverlayChecker::StopCheck() {
  Engine::Log::Info("Overlay check stopped");
}

}  // namespace Services
