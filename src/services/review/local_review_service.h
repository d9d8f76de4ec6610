#pragma once
/// The desktop game's review flow and overlay checker: there is no store to rate in, so both answer at
/// once and say so in the log.

#include "services/review/review_service.h"

namespace Services {

class LocalReviewService : public IReviewService {
 public:
  Engine::Task<ReviewRequest> RequestFlow() override;
  Engine::Task<ReviewError> LaunchFlow(std::shared_ptr<ReviewTicket> ticket) override;
};

class LocalOverlayChecker : public IOverlayChecker {
 public:
  void Bind(const std::string& className) override;
  void StartCheck() override;
  void StopCheck() override;
  /// No review view is ever shown here.
  bool ReviewViewFound() override { return false; }
};

}  // namespace Services
